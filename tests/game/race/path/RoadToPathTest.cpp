// The road path: welded from the built road's tiles when the road event is raised, published in
// the shared vertex path, announced once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/path/PathCreator.h"
#include "game/race/path/RoadToPath.h"
#include "game/race/path/VertexPathVariable.h"
#include "tests/game/race/road/RoadTestSupport.h"

namespace road_test {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Follows a road from generation to its published path. Generating the road raises the road event,
// a listener on the Path object calls GeneratePath, and the welder joins the tiles' path pieces,
// stores the result in the shared variable and raises the path event. A recorder on the Heard
// object counts that last event. Each test builds the scene first, then calls GenerateRoad() and
// checks the component, the shared variable, the event count or the log. Templates and assets must
// be registered before the scene that refers to them is built.
class RacePathRoadToPathTest : public RoadTest {
protected:
    RacePathRoadToPathTest() {
        AddTile({"Right", {5, 0, 10}, 90.0f});
        AddAsset("variables/RoadPath", R"({"type": "VertexPathVariable"})");
        AddAsset("events/PathGenerated", R"({"type": "GameEvent"})");
        // This level has three tiles; with the start and end tiles from the scene the road has
        // five, which is where the point counts and tile indices below come from.
        AddAsset("roads/Turn", R"({"type": "RoadDefinition", "fields": {"tiles": [)" +
                                   TileRef("Straight") + ", " + TileRef("Right") + ", " +
                                   TileRef("Straight") + "]}}");
    }

    // The road scene plus the welder answering the road event, and a counter of path events.
    void BuildPathScene(const std::string& welderFields = R"("sharedVertexPath": {"asset":
            "variables/RoadPath"}, "pathGeneratedEvent": {"asset": "events/PathGenerated"})") {
        // The road goes in as the first argument and two extra objects as the second. Path holds
        // both the listener and the welder it calls, while Heard holds a listener and a recorder,
        // so path events are counted apart from the welder. The welder's fields are a parameter so
        // that a test can leave a reference out.
        BuildRoadScene(R"("startingTileTemplate": )" + TileRef("Start") +
                           R"(, "endingTileTemplate": )" + TileRef("End") +
                           R"(, "predefinedLevels": [{"asset": "roads/Turn"}])",
                       R"({"id": "path", "name": "Path", "components": [
                          {"type": "RoadGameEventListener", "fields": {
                              "gameEvent": {"asset": "events/Road"},
                              "response": {"calls": [{"target": {"object": "path",
                                  "component": "RoadToPath"}, "method": "GeneratePath"}]}}},
                          {"type": "RoadToPath", "fields": {)" +
                           welderFields + R"(}}]},
                        {"id": "heard", "name": "Heard", "components": [
                          {"type": "GameEventListener", "fields": {
                              "gameEvent": {"asset": "events/PathGenerated"},
                              "response": {"calls": [{"target": {"object": "heard",
                                  "component": "RoadTestRecorder"}, "method": "Count"}]}}},
                          {"type": "RoadTestRecorder"}]})");
    }

    RoadToPath& Welder() { return *FindInScene(scene_, "Path")->GetComponent<RoadToPath>(); }
    int PathEvents() {
        return FindInScene(scene_, "Heard")->GetComponent<RoadTestRecorder>()->counted;
    }
    // Reads the value through the asset path the welder's field names, so a test sees what any
    // other user of that asset would see.
    VertexPathVariable& Shared() { return *LoadAsset<VertexPathVariable>("variables/RoadPath"); }
};

TEST_F(RacePathRoadToPathTest, BuiltRoadIsWeldedPublishedAndAnnouncedOnce) {
    BuildPathScene();
    // Nothing is published by building the scene alone, so the value checked later must come from
    // GenerateRoad().
    EXPECT_EQ(Shared().value, nullptr);
    Generator().GenerateRoad();

    EXPECT_EQ(PathEvents(), 1);
    engine::PathCreator* component = Welder().pathComponent();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component, Welder().GetComponent<engine::PathCreator>());
    ASSERT_NE(Shared().value, nullptr);
    // Pointer equality: the variable shares the component's own path and does not hold a second
    // one.
    EXPECT_EQ(Shared().value, component->path());

    // Five tiles of 4 points each: 5 x 3 + 1 points, one anchor per tile plus the last.
    EXPECT_EQ(component->bezierPath.NumPoints(), 16);
    EXPECT_EQ(component->bezierPath.NumAnchorPoints(), 6);
    const engine::VertexPath& path = *Shared().value;
    const RoadTileArray& road = Generator().generatedRoad();
    // The ends are checked against the tiles in the world: the path starts at the first tile's
    // position and finishes at the last tile's connection point.
    EXPECT_LT(Vector3::Distance(path.points().front(), road.front()->transform().position()),
              1e-4f);
    EXPECT_LT(Vector3::Distance(path.points().back(), road.back()->ConnectionPoint()->position()),
              1e-4f);
    // Each tile's entry is an anchor of the road path: the pieces meet.
    for (std::size_t i = 0; i < road.size(); ++i) {
        // Anchor i belongs to the entry of tile i, which covers anchors 0 to 4. The sixth is the
        // exit of the last tile, covered by the end check above.
        EXPECT_LT(Vector3::Distance(component->bezierPath.GetAnchorPoint(static_cast<int>(i)),
                                    road[i]->transform().position()),
                  1e-4f);
    }
}

TEST_F(RacePathRoadToPathTest, NextRoadReplacesThePublishedPathAndReusesTheComponent) {
    BuildPathScene();
    Generator().GenerateRoad();
    // Holding the shared pointer keeps the first path alive after it is replaced. Without it,
    // reading its length later would be invalid, and a new path could reuse the old address and
    // make the inequality below meaningless.
    const std::shared_ptr<const engine::VertexPath> first = Shared().value;
    const float firstLength = first->length();
    engine::PathCreator* component = Welder().pathComponent();

    Generator().GenerateRoad();
    EXPECT_EQ(PathEvents(), 2);
    EXPECT_EQ(Welder().pathComponent(), component);
    std::vector<engine::PathCreator*> creators;
    // Counting the components catches a welder that adds a new PathCreator for each road, which
    // the pointer comparison alone could miss.
    Welder().gameObject().GetComponents(creators);
    EXPECT_EQ(creators.size(), 1u);
    // A second road must give a new path object. Rewriting the old one in place would change the
    // road under anyone who already holds it.
    EXPECT_NE(Shared().value, first);
    EXPECT_EQ(first->length(), firstLength);  // a path already taken stays as it was
}

TEST_F(RacePathRoadToPathTest, TileWithoutItsPathPieceIsReportedAndNothingIsPublished) {
    // Registers the end tile again, now without a path piece, and does so before the scene is
    // built. The connection point stays, so the road itself can still be completed and only the
    // welding fails.
    AddTemplate("tiles/End", R"({"id": "tile", "name": "End",
        "components": [{"type": "RoadTile", "fields": {"connectionPoint": {"object": "exit"}}}],
        "children": [{"id": "exit", "name": "Exit", "transform": {"position": [0, 0, 5]}}]})");
    BuildPathScene();
    Generator().GenerateRoad();
    // Tiles are numbered from 0: the start tile is 0, the level's three tiles are 1 to 3 and the
    // end tile is 4.
    EXPECT_TRUE(HasLog(LogLevel::Error, "tile 4 of the road (\"End\") has no path piece"));
    // One bad tile stops the whole result: no partial path is stored and no event is raised, so
    // listeners are not told of a road that can't be followed.
    EXPECT_EQ(Shared().value, nullptr);
    EXPECT_EQ(PathEvents(), 0);
}

TEST_F(RacePathRoadToPathTest, MissingAssetsAreReportedAndTheRestGoesOn) {
    // The replacement fields name the event but no shared variable. That costs an error and the
    // publishing step, while the path is still welded and announced.
    BuildPathScene(R"("pathGeneratedEvent": {"asset": "events/PathGenerated"})");
    Generator().GenerateRoad();
    EXPECT_TRUE(HasLog(LogLevel::Error, "no sharedVertexPath"));
    EXPECT_EQ(PathEvents(), 1);
    ASSERT_NE(Welder().pathComponent(), nullptr);
    // The component holds the full path, 5 x 3 + 1 points, just as when the variable is set.
    EXPECT_EQ(Welder().pathComponent()->bezierPath.NumPoints(), 16);
}

TEST_F(RacePathRoadToPathTest, PathEventWithoutListenersWarnsAndThePathIsPublished) {
    BuildPathScene();
    // Heard carries the one listener for the path event, so switching it off leaves the event with
    // nobody to call.
    FindInScene(scene_, "Heard")->SetActive(false);
    Generator().GenerateRoad();
    EXPECT_TRUE(HasLog(LogLevel::Warning, "nobody is listening"));
    // The lack of listeners is a warning only and must not keep the path out of the shared
    // variable, where it can still be read directly.
    EXPECT_NE(Shared().value, nullptr);
}

}  // namespace
}  // namespace road_test
