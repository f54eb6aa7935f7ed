// PlayersSpawner: how many runners a spawn creates and where, bounded redraws, respawning, and
// missing templates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/race/participants/PlayersSpawner.h"
#include "tests/game/race/runner/RunnerTestSupport.h"

namespace race::testing {
namespace {

using engine::Vector3;

// Builds a spawner from scene JSON, calls Spawn() and inspects the runners through the spawned
// list, the spawner's children and the log. The fixture registers two bare templates whose names
// tell the player from an opponent, and each test varies the spawner's fields or leaves a template
// out. Placement is random, so tests check bounds and distances, or seed the generator when they
// need exact positions. This position is away from the world origin, which lets a runner left at
// the origin be told from one that was placed.
const Vector3 kSpawnerAt(10.0f, 2.0f, -4.0f);

class RaceParticipantsSpawnerTest : public RunnerTest {
protected:
    RaceParticipantsSpawnerTest() {
        AddTemplate("test/Player", R"({"name": "Player", "tag": "Player"})");
        AddTemplate("test/Opponent", R"({"name": "Opponent"})");
    }

    // A spawner at kSpawnerAt with the given extra fields (a JSON fragment ending in a comma).
    PlayersSpawner& Spawner(const std::string& fields = "",
                            const std::string& templates =
                                R"("playerTemplate": {"template": "test/Player"},
                                   "characterTemplate": {"template": "test/Opponent"})") {
        // The position repeats kSpawnerAt, so both must change together. The fields go in front of
        // the template entries, which is why a non-empty fragment needs its trailing comma.
        const std::string json = R"({"objects": [{"name": "Spawner",
            "transform": {"position": [10, 2, -4]},
            "components": [{"type": "PlayersSpawner", "fields": {)" +
                                 fields + templates + "}}]}]}";
        engine::Scene scene = BuildScene(json);
        return *FindInScene(scene, "Spawner")->GetComponent<PlayersSpawner>();
    }

    // Returns the positions by value, so a result stays usable after a later Spawn() has replaced
    // the runners.
    static std::vector<Vector3> Positions(const PlayersSpawner& spawner) {
        std::vector<Vector3> positions;
        for (const auto& t : spawner.spawnedPlayers()) {
            positions.push_back(t->position());
        }
        return positions;
    }
};

TEST_F(RaceParticipantsSpawnerTest, DefaultFieldWithAmpleRoom) {
    PlayersSpawner& spawner = Spawner();
    spawner.Spawn();

    const auto& spawned = spawner.spawnedPlayers();
    // Seven is the default count, with the player included: one player and six opponents. The
    // assertion stops the test here because the code below indexes into the list.
    ASSERT_EQ(spawned.size(), 7u);
    EXPECT_EQ(spawner.transform().childCount(), 7);
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Spawned 7 players"));

    // The player is created first, so index 0 is the player and the rest are opponents; other
    // tests rely on this order.
    EXPECT_EQ(spawned[0]->gameObject().name(), "Player");
    for (std::size_t i = 1; i < spawned.size(); ++i) {
        EXPECT_EQ(spawned[i]->gameObject().name(), "Opponent");
    }
    const std::vector<Vector3> at = Positions(spawner);
    const Vector3 offset = at[0] - kSpawnerAt;
    // The player is held to a tighter circle than the field, 2.5 against 5 around the spawner.
    // Height is left out of the distance because it is compared on its own below.
    EXPECT_LE(std::sqrt(offset.x * offset.x + offset.z * offset.z), 2.5f);
    for (std::size_t i = 0; i < at.size(); ++i) {
        EXPECT_FLOAT_EQ(at[i].y, kSpawnerAt.y) << "runner " << i;
        const Vector3 d = at[i] - kSpawnerAt;
        EXPECT_LE(std::sqrt(d.x * d.x + d.z * d.z), 5.0f) << "runner " << i;
        EXPECT_EQ(spawned[i]->rotation(), engine::Quaternion::identity());
        EXPECT_EQ(spawned[i]->parent(), &spawner.transform());
        // Comparing each runner with the earlier ones covers every pair once, 21 pairs for seven
        // runners.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_GE(Vector3::Distance(at[i], at[j]), 1.0f) << i << " and " << j;
        }
    }
}

// One row of the count table. The fields text is a JSON fragment with its trailing comma, and the
// expected number includes the player.
struct CountCase {
    const char* name;
    const char* fields;
    std::size_t expected;
    bool playerAtWorldOrigin;
};

class RaceParticipantsSpawnCountTest : public RaceParticipantsSpawnerTest,
                                       public ::testing::WithParamInterface<CountCase> {};

TEST_P(RaceParticipantsSpawnCountTest, CountsTheRunnersItReallyCreated) {
    const CountCase& c = GetParam();
    PlayersSpawner& spawner = Spawner(c.fields);
    spawner.Spawn();

    // Also guards the read of element 0 below. The table expects at least 1 in every row, since
    // the player is created even when the count is 0 or negative or the tries run out.
    ASSERT_EQ(spawner.spawnedPlayers().size(), c.expected);
    EXPECT_EQ(spawner.transform().childCount(), static_cast<int>(c.expected));
    EXPECT_TRUE(
        HasLog(engine::LogLevel::Info, "Spawned " + std::to_string(c.expected) + " players"));
    const Vector3 player = spawner.spawnedPlayers()[0]->position();
    // Exact comparison with zero is enough to tell the cases apart: a placed runner takes the
    // spawner's height of 2, so it can't equal the origin even when a radius of 20 reaches over
    // it.
    if (c.playerAtWorldOrigin) {
        EXPECT_EQ(player, Vector3::zero());
    } else {
        EXPECT_NE(player, Vector3::zero());
    }
}

// In the row without room, two points within a radius of 0.1 are at most 0.2 apart, which can't
// meet the minimum distance of 1, so the player stays alone whatever is drawn. The row with twelve
// runners shows the opposite: a radius of 20 leaves room for the full count.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaceParticipantsSpawnCountTest,
    ::testing::Values(
        CountCase{"OnePlayerCount", R"("playerCount": 1,)", 1, false},
        CountCase{"ZeroPlayerCount", R"("playerCount": 0,)", 1, false},
        CountCase{"NegativePlayerCount", R"("playerCount": -3,)", 1, false},
        // The player's only call fails at once: its runner stands at the world origin, not at
        // the spawner, and every opponent is skipped.
        CountCase{"OneTry", R"("maxTryCount": 1,)", 1, true},
        CountCase{"NoTries", R"("maxTryCount": 0,)", 1, true},
        // After the player, every opponent fails its nine draws.
        CountCase{"NoRoom", R"("spawnRadius": 0.1, "minDistanceBetweenPlayers": 1,)", 1, false},
        CountCase{"TwelveInALargeArea", R"("playerCount": 12, "spawnRadius": 20,)", 12, false}),
    CaseName());

TEST_F(RaceParticipantsSpawnerTest, SecondSpawnLeavesOnlyItsOwnRunners) {
    PlayersSpawner& spawner = Spawner();
    spawner.Spawn();
    // The references are copied because the next Spawn() rewrites the spawner's own list. They
    // turn false once their objects are gone, which the loop below relies on.
    const std::vector<engine::Ref<engine::Transform>> first = spawner.spawnedPlayers();
    spawner.Spawn();

    for (const auto& t : first) {
        EXPECT_FALSE(t) << "a runner of the first spawn is still there";
    }
    // No step runs between the spawn and this check, so the old runners must be gone by the time
    // Spawn() returns, not at the end of a frame.
    EXPECT_EQ(spawner.transform().childCount(), 7);
    ASSERT_EQ(spawner.spawnedPlayers().size(), 7u);
    // Children and list must agree in order as well as in number, so no leftover child can hide
    // among the new ones.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(&spawner.transform().GetChild(i), spawner.spawnedPlayers()[i].get());
    }
    EXPECT_EQ(CountLogs(engine::LogLevel::Info, "Spawned 7 players"), 2);
}

TEST_F(RaceParticipantsSpawnerTest, SameSeedSameField) {
    PlayersSpawner& spawner = Spawner();
    // The seed is set directly before each spawn, so both start from the same generator state. An
    // extra draw in between would shift the sequence and break the exact comparison.
    engine::Random::InitState(42);
    spawner.Spawn();
    const std::vector<Vector3> first = Positions(spawner);
    engine::Random::InitState(42);
    spawner.Spawn();
    EXPECT_EQ(Positions(spawner), first);
    // A different seed must move the field, which shows that the equality above comes from the
    // seed and not from fixed positions.
    engine::Random::InitState(43);
    spawner.Spawn();
    EXPECT_NE(Positions(spawner), first);
}

TEST_F(RaceParticipantsSpawnerTest, SpawnFollowsTheSpawnerWhereverItIsNow) {
    PlayersSpawner& spawner = Spawner(R"("playerCount": 1,)");
    // The move comes after the scene is built and before the spawn, so a position cached at load
    // time would fail the checks.
    spawner.transform().SetPosition(Vector3(-50.0f, 7.0f, 30.0f));
    spawner.Spawn();
    const Vector3 p = spawner.spawnedPlayers()[0]->position();
    EXPECT_FLOAT_EQ(p.y, 7.0f);
    EXPECT_LE(Vector3::Distance(p, Vector3(-50.0f, 7.0f, 30.0f)), 2.5f);
}

TEST_F(RaceParticipantsSpawnerTest, OtherChildrenAreClearedToo) {
    PlayersSpawner& spawner = Spawner(R"("playerCount": 2,)");
    // This child was not created by Spawn(), yet it must go too: clearing covers all children, not
    // just the runners in the list. Anything parented to the spawner is lost at the next spawn.
    engine::Ref<engine::GameObject> stray(Make("Stray", &spawner.transform()));
    spawner.Spawn();
    EXPECT_FALSE(stray);
    EXPECT_EQ(spawner.transform().childCount(), 2);
}

TEST_F(RaceParticipantsSpawnerTest, MissingPlayerTemplateSpawnsNothing) {
    // The second argument replaces both default template entries, so playerTemplate is absent
    // here.
    PlayersSpawner& spawner = Spawner("", R"("characterTemplate": {"template": "test/Opponent"})");
    engine::Ref<engine::GameObject> earlier(Make("Earlier", &spawner.transform()));
    spawner.Spawn();
    EXPECT_TRUE(HasLog(engine::LogLevel::Error, "no playerTemplate"));
    // The template check has to come before the clearing; in the other order a failed spawn would
    // still destroy the existing children.
    EXPECT_TRUE(earlier) << "nothing is cleared either";
    EXPECT_FALSE(HasLog(engine::LogLevel::Info, "Spawned"));
}

TEST_F(RaceParticipantsSpawnerTest, MissingCharacterTemplateSpawnsThePlayerAlone) {
    // The count stays at its default of seven, so opponents are wanted but can't be made. The
    // player is still created, and the log reports the real number, 1.
    PlayersSpawner& spawner = Spawner("", R"("playerTemplate": {"template": "test/Player"})");
    spawner.Spawn();
    EXPECT_TRUE(HasLog(engine::LogLevel::Error, "no characterTemplate"));
    EXPECT_EQ(spawner.transform().childCount(), 1);
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Spawned 1 players"));
}

// With a count of 1 no opponent is needed, so the absent characterTemplate must not be reported,
// unlike in the test above.
TEST_F(RaceParticipantsSpawnerTest, PlayerAloneNeedsNoCharacterTemplate) {
    PlayersSpawner& spawner =
        Spawner(R"("playerCount": 1,)", R"("playerTemplate": {"template": "test/Player"})");
    spawner.Spawn();
    EXPECT_EQ(CountLogs(engine::LogLevel::Error), 0);
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Spawned 1 players"));
}

}  // namespace
}  // namespace race::testing
