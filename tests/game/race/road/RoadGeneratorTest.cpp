// Road generation: tiles laid end to end, hand-made roads chosen by the level counter, random
// roads seeded by it, the road event, and failures that leave the previous road alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/race/road/RoadGenerator.h"
#include "tests/game/race/road/RoadTestSupport.h"

namespace road_test {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Builds roads from small test tiles and checks which tiles are laid, where they lie, and what is
// raised or logged. A test joins JSON fragments into a scene, sets the level counter with Visit,
// calls GenerateRoad and then reads the generated array, the generator's children, the log and the
// recorded events. Visit has to come before GenerateRoad wherever the level matters, since it also
// leaves the random draws seeded with that level. Scenes, tiles and counter are shared by the
// tests through the fixture, so loops over several cases clear logs or objects between them.
class RaceRoadGeneratorTest : public RoadTest {
protected:
    RaceRoadGeneratorTest() {
        AddTile({"Right", {5, 0, 10}, 90.0f});
        AddTile({"Left", {-5, 0, 10}, -90.0f});
        AddTile({"UTurn", {6, 0, 0}, 180.0f, true});
        // The three roads have one, two and three tiles in different orders, so the names of a
        // finished road are enough to tell which of them was chosen.
        AddAsset("roads/A", R"({"type": "RoadDefinition", "fields": {"tiles": [)" +
                                TileRef("Straight") + "]}}");
        AddAsset("roads/B", R"({"type": "RoadDefinition", "fields": {"tiles": [)" +
                                TileRef("Right") + ", " + TileRef("Straight") + "]}}");
        AddAsset("roads/C", R"({"type": "RoadDefinition", "fields": {"tiles": [)" +
                                TileRef("Straight") + ", " + TileRef("Left") + ", " +
                                TileRef("Straight") + "]}}");
    }

    // Gives bare fields without braces or a trailing comma; callers join the pieces with ", "
    // themselves.
    static std::string Ends() {
        return R"("startingTileTemplate": )" + TileRef("Start") + R"(, "endingTileTemplate": )" +
               TileRef("End");
    }
    static std::string ThreeRoads() {
        return R"("predefinedLevels": [{"asset": "roads/A"}, {"asset": "roads/B"},
                                       {"asset": "roads/C"}])";
    }
};

TEST_F(RaceRoadGeneratorTest, LaysEachTileAtTheExitOfTheOneBefore) {
    BuildRoadScene(Ends() + ", " + ThreeRoads());
    // Level 1 picks roads/B. Start ends at (0, 0, 10), Right adds its exit of (5, 0, 10) to reach
    // (5, 0, 20) facing +x, and the 20 units of Straight then lead to (25, 0, 20).
    Visit(1);
    Generator().GenerateRoad();

    const RoadTileArray& road = Generator().generatedRoad();
    ASSERT_EQ(Names(road), (std::vector<std::string>{"Start", "Right", "Straight", "End"}));
    EXPECT_EQ(ChildNames(), Names(road));
    // Starts at 1 because the starting tile has no tile before it.
    for (std::size_t i = 1; i < road.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Transform& exit = *road[i - 1]->ConnectionPoint();
        const engine::Transform& entry = road[i]->transform();
        EXPECT_LT(Vector3::Distance(entry.position(), exit.position()), 1e-4f);
        // A dot product of 0.9999 leaves room for about 1.6 degrees between the two rotations.
        EXPECT_GT(engine::Quaternion::Dot(entry.rotation(), exit.rotation()), 0.9999f);
    }
    // After the right turn the road heads along +x: the straight tile ends 20 further along x.
    EXPECT_LT(Vector3::Distance(road[2]->ConnectionPoint()->position(), Vector3(25, 0, 20)), 1e-3f);
}

TEST_F(RaceRoadGeneratorTest, StartingTileKeepsItsOwnPoseRelativeToTheGenerator) {
    // Takes the place of the fixture's Start template, and does so before the scene that refers to
    // it is built.
    AddTemplate("tiles/Start", R"({"id": "tile", "name": "Start",
        "transform": {"position": [0, 1, -2]},
        "components": [{"type": "RoadTile", "fields": {"connectionPoint": {"object": "exit"}}}],
        "children": [{"id": "exit", "name": "Exit", "transform": {"position": [0, 0, 10]}}]})");
    BuildRoadScene(Ends() + ", " + ThreeRoads());
    // Moved after the scene is built but before the road is, so the poses must follow the
    // generator as it stands at the call: (10, 0, 0) plus (0, 1, -2) gives (10, 1, -2), and the
    // exit 10 further on puts the next tile at z = 8.
    Generator().transform().SetPosition(Vector3(10, 0, 0));
    Generator().GenerateRoad();
    const RoadTileArray& road = Generator().generatedRoad();
    EXPECT_LT(Vector3::Distance(road[0]->transform().position(), Vector3(10, 1, -2)), 1e-5f);
    EXPECT_LT(Vector3::Distance(road[1]->transform().position(), Vector3(10, 1, 8)), 1e-5f);
}

TEST_F(RaceRoadGeneratorTest, LevelCounterChoosesTheRoad) {
    // Repeats the expected choice with a generator of its own: seed with the level, then take one
    // draw out of three. This agrees with the road only as long as the choice is the first draw
    // after seeding; another draw before it would shift the result.
    const auto handMadePick = [](int level) {
        engine::RandomGenerator draws;
        draws.InitState(level);
        return draws.Range(0, 3);
    };
    const std::vector<std::vector<std::string>> handMade = {
        {"Start", "Straight", "End"},
        {"Start", "Right", "Straight", "End"},
        {"Start", "Straight", "Left", "Straight", "End"},
    };
    struct Case {
        int level;
        bool autoGenerate;
        std::vector<std::string> expected;  // empty: one of the hand-made roads, drawn
        bool negativeReported = false;
    };
    // Levels 0 to 2 index the hand-made roads, whether or not random roads are allowed. Past them
    // the flag decides: level 3 with it gives roadLength = 2 tiles from a pool of Straight alone,
    // without it one of the three roads is drawn. Level -1 logs an error and still builds road 0.
    const Case cases[] = {
        {0, false, handMade[0]},
        {1, true, handMade[1]},
        {2, false, handMade[2]},
        {3, true, {"Start", "Straight", "Straight", "End"}},
        {3, false, {}},
        {7, false, {}},
        {-1, false, handMade[0], true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) +
                     (c.autoGenerate ? ", random past the hand-made roads" : ""));
        // Without this, an error about a negative level logged by one case would count for the
        // next.
        ClearLogs();
        BuildRoadScene(Ends() + ", " + ThreeRoads() + R"(, "roadLength": 2,
            "availableTileTemplates": [)" +
                       TileRef("Straight") + "]" +
                       (c.autoGenerate ? R"(, "autoGenerateRoadIfNoPredefinedLevels": true)" : ""));
        Visit(c.level);
        Generator().GenerateRoad();
        const std::vector<std::string> expected =
            c.expected.empty() ? handMade[static_cast<std::size_t>(handMadePick(c.level))]
                               : c.expected;
        EXPECT_EQ(Names(Generator().generatedRoad()), expected);
        EXPECT_EQ(HasLog(LogLevel::Error, "negative"), c.negativeReported);
    }
}

TEST_F(RaceRoadGeneratorTest, SameLevelBuildsTheSameRandomRoadOnEveryVisit) {
    BuildRoadScene(Ends() + R"(, "roadLength": 12, "availableTileTemplates": [)" +
                   TileRef("Straight") + ", " + TileRef("Right") + ", " + TileRef("Left") + "]");
    Visit(4);
    Generator().GenerateRoad();
    const std::vector<std::string> first = Names(Generator().generatedRoad());
    // Twelve middle tiles plus start and end.
    ASSERT_EQ(first.size(), 14u);

    // Building for another level in between moves the global draws on, so the match after
    // returning to level 4 must come from seeding again, not from leftover state.
    Visit(5);
    Generator().GenerateRoad();
    const std::vector<std::string> other = Names(Generator().generatedRoad());

    Visit(4);
    Generator().GenerateRoad();
    EXPECT_EQ(Names(Generator().generatedRoad()), first);
    EXPECT_NE(other, first);  // these two levels happen to draw different roads

    // Without a new seeding the draws go on, and the next road is another one.
    Generator().GenerateRoad();
    EXPECT_NE(Names(Generator().generatedRoad()), first);
}

TEST_F(RaceRoadGeneratorTest, EnablingSeedsTheGlobalGeneratorWithTheLevel) {
    BuildRoadScene(Ends() + ", " + ThreeRoads());
    Visit(7);
    // A separate generator with the same seed shows that the visit seeds with the plain level and
    // uses up no draw itself. The wide range makes five matches by chance very unlikely.
    engine::RandomGenerator expected;
    expected.InitState(7);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(engine::Random::Range(0, 1000000), expected.Range(0, 1000000));
    }
}

TEST_F(RaceRoadGeneratorTest, RandomRoadNeverHoldsATileThatTurnsBack) {
    // Straight and right turns only: after one right turn a second would point back, so every
    // later middle tile is straight.
    BuildRoadScene(Ends() + R"(, "roadLength": 10, "availableTileTemplates": [)" +
                   TileRef("Straight") + ", " + TileRef("Right") + "]");
    // Several levels give several seeds, so the rule is tried on different sequences of draws.
    for (int level = 0; level < 6; ++level) {
        SCOPED_TRACE(level);
        Visit(level);
        Generator().GenerateRoad();
        const std::vector<std::string> names = Names(Generator().generatedRoad());
        const auto firstRight = std::find(names.begin(), names.end(), "Right");
        // A road may have drawn no right turn at all, which is fine too; the count is checked only
        // when there is one.
        if (firstRight != names.end()) {
            EXPECT_EQ(std::count(names.begin(), names.end(), "Right"), 1);
        }
        // Covers start and end as well. After one right turn the exits face +x, a dot product of 0
        // with +z; a second turn would face -z and give -1.
        for (const auto& tile : Generator().generatedRoad()) {
            EXPECT_GE(
                Vector3::Dot(Generator().transform().forward(), tile->ConnectionPoint()->forward()),
                -0.01f);
        }
    }
}

TEST_F(RaceRoadGeneratorTest, ExitsAtARightAngleOrSlightlyPastItPass) {
    struct Case {
        float exitYaw;
        bool built;
    };
    // The limit is a dot product of -0.01 with the generator's forward axis: about 90.57 degrees.
    const Case cases[] = {
        {90.0f, true}, {-90.0f, true}, {90.5f, true}, {91.0f, false}, {180.0f, false}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exitYaw);
        ClearLogs();
        // Each angle gets a template name of its own, Turn0 to Turn4, so no case can pick up the
        // tile of an earlier one.
        const std::string name = "Turn" + std::to_string(index++);
        AddTile({name.c_str(), {5, 0, 10}, c.exitYaw});
        BuildRoadScene(Ends() + R"(, "roadLength": 1, "availableTileTemplates": [)" +
                       TileRef(name) + "]");
        Generator().GenerateRoad();
        // Three tiles are start, turn and end. A refused turn leaves none, as no earlier road
        // exists here to be kept.
        EXPECT_EQ(Generator().generatedRoad().size(), c.built ? 3u : 0u);
        EXPECT_EQ(HasLog(LogLevel::Error, RoadGenerator::GENERATION_FAILED), !c.built);
        // The next case builds a Road and a Listener under the same names, so these two go first.
        engine::Object::DestroyImmediate(FindInScene(scene_, "Road"));
        engine::Object::DestroyImmediate(FindInScene(scene_, "Listener"));
    }
}

TEST_F(RaceRoadGeneratorTest, ZeroLengthRandomRoadIsTheStartFollowedByTheEnd) {
    // The pool does hold a tile, so the missing middle comes from the length of 0 and not from an
    // empty pool.
    BuildRoadScene(Ends() + R"(, "roadLength": 0, "availableTileTemplates": [)" +
                   TileRef("Straight") + "]");
    Generator().GenerateRoad();
    const RoadTileArray& road = Generator().generatedRoad();
    ASSERT_EQ(road.size(), 2u);
    EXPECT_EQ(Names(road), (std::vector<std::string>{"Start", "End"}));
    // The ending tile sits right at the exit of Start, 10 along z.
    EXPECT_LT(Vector3::Distance(road[1]->transform().position(), Vector3(0, 0, 10)), 1e-5f);
    EXPECT_EQ(ChildNames(), Names(road));
}

TEST_F(RaceRoadGeneratorTest, RoadEventCarriesTheCopiesOnceInRoadOrder) {
    BuildRoadScene(Ends() + ", " + ThreeRoads());
    Visit(2);
    Generator().GenerateRoad();

    // One call, one event. Level 2 picks roads/C, whose three tiles with start and end make the
    // payload of five.
    ASSERT_EQ(Recorder().received.size(), 1u);
    const RoadTileArray& payload = Recorder().received[0];
    EXPECT_EQ(payload, Generator().generatedRoad());
    ASSERT_EQ(payload.size(), 5u);
    for (const auto& tile : payload) {
        // Copies under the generator, never the templates themselves.
        EXPECT_EQ(tile->transform().parent(), &Generator().transform());
        EXPECT_TRUE(tile->gameObject().activeInHierarchy());
    }
    // LoadTemplate gives the prototype; the payload must point at its copy in the scene instead.
    EXPECT_NE(payload[0].get(), LoadTemplate("tiles/Start")->GetComponent<RoadTile>());
}

TEST_F(RaceRoadGeneratorTest, GeneratingAgainLeavesExactlyOneRoad) {
    BuildRoadScene(Ends() + ", " + ThreeRoads());
    Generator().GenerateRoad();
    // Taken by value on purpose: a reference would show the new road after the next call, and the
    // old tiles could no longer be asked whether they still exist.
    const RoadTileArray first = Generator().generatedRoad();
    Visit(2);
    Generator().GenerateRoad();

    // The children match the new road alone, so the old tiles must already be detached when
    // GenerateRoad returns.
    EXPECT_EQ(ChildNames(), Names(Generator().generatedRoad()));
    for (const auto& tile : first) {
        EXPECT_FALSE(tile);  // destroyed at once, before the new road was laid
    }
    // Both calls raised the event; replacing a road raises no extra one.
    EXPECT_EQ(Recorder().received.size(), 2u);

    Generator().Clear();
    EXPECT_EQ(Generator().transform().childCount(), 0);
}

TEST_F(RaceRoadGeneratorTest, EventWithoutListenersWarnsAndTheRoadStays) {
    BuildRoadScene(Ends() + ", " + ThreeRoads());
    // Switching the object off takes its listener away from the event while the generator stays as
    // it was.
    FindInScene(scene_, "Listener")->SetActive(false);
    Generator().GenerateRoad();
    EXPECT_TRUE(HasLog(LogLevel::Warning, "nobody is listening"));
    // Start, Straight and End: the missing listener costs a warning, not the road.
    EXPECT_EQ(Generator().generatedRoad().size(), 3u);
}

// Each failure is met after a first road was built; it must leave that road as it was.
TEST_F(RaceRoadGeneratorTest, FailuresLeaveThePreviousRoadAndRaiseNothing) {
    // The null stands after a valid tile, so the failure is met in a road that begins well.
    AddAsset("roads/Broken", R"({"type": "RoadDefinition", "fields": {"tiles": [)" +
                                 TileRef("Straight") + ", null]}}");
    // Templates that live in the scene, so a test can take them away.
    const std::string protos = R"(
      {"id": "startProto", "name": "StartProto", "active": false, "components": [
          {"type": "RoadTile", "fields": {"connectionPoint": {"object": "startExit"}}}],
       "children": [{"id": "startExit", "name": "Exit", "transform": {"position": [0, 0, 4]}}]},
      {"id": "endProto", "name": "EndProto", "active": false, "components": [
          {"type": "RoadTile", "fields": {"connectionPoint": {"object": "endExit"}}}],
       "children": [{"id": "endExit", "name": "Exit", "transform": {"position": [0, 0, 4]}}]})";
    const std::string sceneEnds =
        R"("startingTileTemplate": {"object": "startProto", "component": "RoadTile"},
           "endingTileTemplate": {"object": "endProto", "component": "RoadTile"})";
    struct Case {
        const char* what;
        std::string fields;
        int failLevel;
        const char* destroy;  // scene object taken away before the failing call, or null
    };
    // Three hand-made roads cover levels 0 to 2, which makes 3 the first level that needs a random
    // one. The broken road is second in its list and so fails at level 1.
    const Case cases[] = {
        {"ending template missing", sceneEnds + ", " + ThreeRoads(), 0, "EndProto"},
        {"starting template missing", sceneEnds + ", " + ThreeRoads(), 0, "StartProto"},
        {"random road needed with an empty pool",
         Ends() + ", " + ThreeRoads() + R"(, "autoGenerateRoadIfNoPredefinedLevels": true)", 3,
         nullptr},
        {"every pool tile turns back",
         Ends() + ", " + ThreeRoads() + R"(, "autoGenerateRoadIfNoPredefinedLevels": true,
             "roadLength": 3, "availableTileTemplates": [)" +
             TileRef("UTurn") + "]",
         3, nullptr},
        {"hand-made road with a missing tile",
         Ends() + R"(, "predefinedLevels": [{"asset": "roads/A"}, {"asset": "roads/Broken"}])", 1,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildRoadScene(c.fields, protos);
        // Found before any copy of it (which keeps its name) exists.
        engine::GameObject* taken = c.destroy != nullptr ? FindInScene(scene_, c.destroy) : nullptr;
        // Level 0 builds properly in every case, giving the road that must survive the failure.
        Visit(0);
        Generator().GenerateRoad();
        // A copy, so that the comparison after the failing call is with the old state and not with
        // the array itself.
        const RoadTileArray before = Generator().generatedRoad();
        ASSERT_FALSE(before.empty());
        const std::vector<std::string> children = ChildNames();
        // The count of errors below must cover the failing call alone.
        ClearLogs();

        if (taken != nullptr) {
            // Only the prototype goes. Its copy in the first road is an object of its own and must
            // still be there at the end.
            engine::Object::DestroyImmediate(taken);
        }
        Visit(c.failLevel);
        Generator().GenerateRoad();

        EXPECT_EQ(CountLogs(LogLevel::Error, RoadGenerator::GENERATION_FAILED), 1);
        EXPECT_EQ(Generator().generatedRoad(), before);
        EXPECT_EQ(ChildNames(), children);  // no trial copy left behind either
        for (const auto& tile : before) {
            EXPECT_TRUE(tile);
        }
        // The one event is from the first road; a failed call raises none.
        EXPECT_EQ(Recorder().received.size(), 1u);

        engine::Object::DestroyImmediate(FindInScene(scene_, "Road"));
        engine::Object::DestroyImmediate(FindInScene(scene_, "Listener"));
        for (const char* proto : {"StartProto", "EndProto"}) {
            // Cases that use template assets still have both prototypes in the scene, while others
            // have lost one to the destroy step above, hence the null check.
            if (engine::GameObject* object = FindInScene(scene_, proto)) {
                engine::Object::DestroyImmediate(object);
            }
        }
    }
}

TEST_F(RaceRoadGeneratorTest, NoTemplatesAtAllIsReportedAndBuildsNothing) {
    // Neither predefined roads nor a pool are given, so there is nothing to put between the ends.
    // With no road before it, the failure must leave the generator without children.
    BuildRoadScene(Ends());
    Generator().GenerateRoad();
    EXPECT_EQ(CountLogs(LogLevel::Error, RoadGenerator::GENERATION_FAILED), 1);
    EXPECT_EQ(Generator().transform().childCount(), 0);
    EXPECT_TRUE(Recorder().received.empty());
}

TEST_F(RaceRoadGeneratorTest, RedrawsOfOneTileStopAtTheirBound) {
    BuildRoadScene(Ends() + R"(, "roadLength": 4, "availableTileTemplates": [)" + TileRef("UTurn") +
                   "]");
    Generator().GenerateRoad();
    // Each draw makes one copy of UTurn and rejects it. The first middle tile uses up the whole
    // bound and ends the generation: had the other three been tried as well, the counter would
    // show four times as many.
    EXPECT_EQ(RoadTestCopyCounter::Count(), RoadGenerator::MAX_DRAWS_PER_TILE);
    // The rejected copies are gone, and so is the starting tile.
    EXPECT_EQ(Generator().transform().childCount(), 0);
    EXPECT_TRUE(HasLog(LogLevel::Error, "after 1000 draws"));
}

}  // namespace
}  // namespace road_test
