// The shipped levels raced from their scene files, with nobody at the controls: the road is built
// at the first frame, welded into the road path, the field is spawned on it and started a moment
// later, and every runner races to the finish line, which decides the race once.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/path/EndOfPathInstruction.h"
#include "engine/physics/Rigidbody.h"
#include "game/race/controls/Control.h"
#include "game/race/hazards/Damager.h"
#include "game/shared_assets/variables/FloatVariable.h"
#include "tests/game/race/integration/LevelRace.h"

namespace race_integration {
namespace {

struct LevelCase {
    const char* scene;
    // The road's tiles in road order; empty for a random road (then `randomLength` middle tiles
    // drawn from `pool`).
    std::vector<std::string> tiles;
    int randomLength = 0;
};

const std::vector<std::string> kPool = {"Straight",  "SBend",     "Ramp",  "Pusher",
                                        "Turnstile", "Propeller", "Spikes"};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.scene;
}

std::vector<std::string> TileNames(const RoadGenerator& road) {
    std::vector<std::string> names;
    for (const auto& tile : road.generatedRoad()) {
        names.push_back(tile ? tile->gameObject().name() : "(gone)");
    }
    return names;
}

int CountOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

class RaceIntegrationLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(RaceIntegrationLevelTest, RacesFromStartToFinishWithNobodyAtTheControls) {
    const LevelCase& c = GetParam();
    LevelRace race(c.scene);

    // The first frame builds the road and the path and spawns the field; nobody runs yet.
    race.Step(2);
    ASSERT_FALSE(race.loadFailed());
    ASSERT_NE(race.Road(), nullptr);
    const std::vector<std::string> tiles = TileNames(*race.Road());
    if (c.randomLength == 0) {
        EXPECT_EQ(tiles, c.tiles);
    } else {
        ASSERT_EQ(tiles.size(), static_cast<std::size_t>(c.randomLength + 2));
        EXPECT_EQ(tiles.front(), "Start");
        EXPECT_EQ(tiles.back(), "End");
        for (std::size_t i = 1; i + 1 < tiles.size(); ++i) {
            EXPECT_EQ(CountOf(kPool, tiles[i]), 1) << tiles[i] << " is no pool tile";
        }
    }
    // Every obstacle of the road follows its control; none of the trial copies of a random
    // road stayed linked.
    EXPECT_EQ(race.assets().Load<Control>("controls/Blue")->LinkedObstacleCount(),
              CountOf(tiles, "Pusher"));
    EXPECT_EQ(race.assets().Load<Control>("controls/Red")->LinkedObstacleCount(),
              CountOf(tiles, "Turnstile") + CountOf(tiles, "Propeller"));

    EXPECT_EQ(race.Heard("RoadRequested"), 1);
    EXPECT_EQ(race.Heard("PathGenerated"), 1);
    EXPECT_EQ(race.Heard("RaceStarted"), 0);
    const std::vector<engine::GameObject*> field = race.Runners();
    ASSERT_EQ(field.size(), 7u);
    EXPECT_TRUE(field.front()->CompareTag("Player"));
    for (engine::GameObject* runner : field) {
        EXPECT_FALSE(runner->GetComponent<PathFollower>()->Following()) << runner->name();
    }

    // The race starts a moment later and every runner makes headway.
    ASSERT_TRUE(race.StepUntil([&] { return race.Heard("RaceStarted") == 1; }, 3.0f));
    EXPECT_GE(race.FirstHeard("RaceStarted") - race.FirstHeard("PathGenerated"), 30)
        << "the field gets a moment to settle";
    race.StepSeconds(1.0f);
    std::vector<float> earlier;
    for (engine::GameObject* runner : field) {
        earlier.push_back(runner->GetComponent<PathFollower>()->NormalizePathPosition());
    }
    race.StepSeconds(4.0f);
    for (std::size_t i = 0; i < field.size(); ++i) {
        const PathFollower& follower = *field[i]->GetComponent<PathFollower>();
        EXPECT_TRUE(follower.Following()) << i;
        EXPECT_GT(follower.NormalizePathPosition(), earlier[i] + 0.05f) << "runner " << i;
    }

    // Where the road bends (every level has an S-bend), each runner faces the way it runs.
    const auto roadHeading = [](const PathFollower& follower) {
        return follower.followedPath()->GetDirectionAtTime(follower.NormalizePathPosition(),
                                                           engine::EndOfPathInstruction::Loop);
    };
    const PathFollower& lead = *field.front()->GetComponent<PathFollower>();
    ASSERT_TRUE(race.StepUntil(
        [&] {
            return engine::Vector3::Angle(roadHeading(lead), engine::Vector3::forward()) > 8.0f;
        },
        60.0f));
    for (engine::GameObject* runner : field) {
        const PathFollower& follower = *runner->GetComponent<PathFollower>();
        engine::Vector3 heading = roadHeading(follower);
        heading.y = 0.0f;
        EXPECT_LT(engine::Vector3::Angle(runner->transform().forward(), heading), 5.0f)
            << runner->name();
    }

    // The first runner through the line decides the race, once.
    ASSERT_TRUE(race.RunUntilFinish(120.0f)) << "nobody finished within 120 s";
    EXPECT_LT(race.seconds(), 60.0f) << "a race takes well under a minute";
    race.StepSeconds(2.5f);  // others come through the line too
    EXPECT_EQ(race.Heard("FinishLineCrossed"), 1);
    EXPECT_EQ(race.Heard("PlayerWon") + race.Heard("PlayerLost"), 1);
    const long crossed = race.FirstHeard("FinishLineCrossed");
    EXPECT_EQ(std::max(race.FirstHeard("PlayerWon"), race.FirstHeard("PlayerLost")), crossed);
    // The level manager turned the outcome into its result screen, which asks the main scene to
    // go on (after a win) or to play the level again (after a loss).
    EXPECT_EQ(race.Heard("LevelContinue"), race.Heard("PlayerWon"));
    EXPECT_EQ(race.Heard("LevelRetry"), race.Heard("PlayerLost"));

    // Left alone, nobody falls off the road or hits anything.
    EXPECT_EQ(race.Heard("PlayerEliminated"), 0);
    for (engine::GameObject* runner : field) {
        EXPECT_FALSE(runner->GetComponent<Life>()->isDead) << runner->name();
    }
    for (const engine::LogEntry& problem : race.problems()) {
        ADD_FAILURE() << problem.Format();
    }
}

// The finish line knows the player's runner by its tag: with every opponent knocked out on the
// way, the player's runner comes through first and the player wins.
TEST(RaceIntegrationOutcomeTest, ThePlayerThroughFirstWins) {
    LevelRace race("Level01");
    ASSERT_TRUE(race.StepUntil([&] { return race.Heard("RaceStarted") == 1; }, 3.0f));
    race.StepSeconds(3.0f);
    const std::vector<engine::GameObject*> field = race.Runners();
    ASSERT_EQ(field.size(), 7u);
    for (std::size_t i = 1; i < field.size(); ++i) {
        field[i]->GetComponent<Life>()->Damage(Damager::HIT_DAMAGE);
        EXPECT_FALSE(field[i]->GetComponent<PathFollower>()->Following()) << i;
    }
    ASSERT_TRUE(race.RunUntilFinish(120.0f));
    EXPECT_EQ(race.Heard("PlayerWon"), 1);
    EXPECT_EQ(race.Heard("PlayerLost"), 0);
    EXPECT_EQ(race.Heard("PlayerEliminated"), 0);
    EXPECT_TRUE(LevelRace::InRace(*field.front()));
    race.StepSeconds(1.5f);
    EXPECT_EQ(race.Heard("LevelContinue"), 1);
    EXPECT_EQ(race.Heard("LevelRetry"), 0);
}

// A hit or a fall ends the race for that runner: it stops following the road. For the player's
// runner the level fails there, once: the opponent who later comes through the line first
// changes nothing.
struct EliminationCase {
    const char* name;
    std::function<void(engine::GameObject&)> eliminate;
};

void PrintTo(const EliminationCase& c, std::ostream* os) {
    *os << c.name;
}

class RaceIntegrationEliminationTest : public ::testing::TestWithParam<EliminationCase> {};

TEST_P(RaceIntegrationEliminationTest, TheRunnerStopsAndThePlayerFailsTheLevelOnce) {
    LevelRace race("Level01");
    ASSERT_TRUE(race.StepUntil([&] { return race.Heard("RaceStarted") == 1; }, 3.0f));
    race.StepSeconds(3.0f);
    engine::GameObject& player = *race.Runners().front();
    engine::GameObject& opponent = *race.Runners().back();

    GetParam().eliminate(opponent);
    race.Step(2);
    EXPECT_FALSE(opponent.GetComponent<PathFollower>()->Following());
    EXPECT_EQ(race.Heard("PlayerEliminated"), 0) << "an opponent is no concern of the level's";

    GetParam().eliminate(player);
    race.Step(2);
    EXPECT_FALSE(player.GetComponent<PathFollower>()->Following());
    EXPECT_EQ(race.Heard("PlayerEliminated"), 1) << "once, though the runner stays out";
    race.StepSeconds(1.5f);
    EXPECT_EQ(race.Heard("LevelRetry"), 1);

    ASSERT_TRUE(race.RunUntilFinish(120.0f));
    race.StepSeconds(1.5f);
    EXPECT_EQ(race.Heard("PlayerLost"), 1);
    EXPECT_EQ(race.Heard("PlayerEliminated"), 1);
    EXPECT_EQ(race.Heard("LevelRetry"), 1) << "only the first outcome counts";
    EXPECT_EQ(race.Heard("LevelContinue"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RaceIntegrationEliminationTest,
    ::testing::Values(
        EliminationCase{"Hit",
                        [](engine::GameObject& runner) {
                            runner.GetComponent<Life>()->Damage(Damager::HIT_DAMAGE);
                        }},
        // Thrown beside the road, past its edge: it is off the road at once and then falls.
        EliminationCase{"Fall",
                        [](engine::GameObject& runner) {
                            auto& body = *runner.GetComponent<engine::Rigidbody>();
                            body.SetPosition(body.position() + engine::Vector3(9.0f, 0.0f, 0.0f));
                        }}),
    [](const auto& param) { return std::string(param.param.name); });

// A retry unloads the level and loads it again in the same run: the shared assets still hold
// the last race (the road path, the player's progress, the obstacles' links), and the new
// instance must race from the start all the same.
TEST(RaceIntegrationReplayTest, ALevelLoadedAgainRacesAgain) {
    LevelRace race("Level01");
    ASSERT_TRUE(race.RunUntilFinish(120.0f));
    auto* progress = race.assets().Load<Brenvale::SharedAssets::Variables::FloatVariable>(
        "variables/PlayerProgress");
    ASSERT_NE(progress, nullptr);
    EXPECT_GT(progress->Value(), 0.8f);

    race.world().scenes().UnloadSceneAsync("Level01");
    race.Step();
    EXPECT_EQ(race.Road(), nullptr);
    EXPECT_EQ(race.assets().Load<Control>("controls/Blue")->LinkedObstacleCount(), 0);
    race.world().scenes().LoadSceneAsync("Level01", engine::LoadSceneMode::Additive);
    race.Step(2);
    EXPECT_EQ(race.Heard("PathGenerated"), 2);
    EXPECT_EQ(race.Runners().size(), 7u);
    EXPECT_EQ(progress->Value(), 0.0f) << "the new player's runner starts the progress afresh";
    EXPECT_EQ(race.assets().Load<Control>("controls/Blue")->LinkedObstacleCount(), 1);
    EXPECT_EQ(race.assets().Load<Control>("controls/Red")->LinkedObstacleCount(), 1);

    ASSERT_TRUE(race.StepUntil([&] { return race.Heard("FinishLineCrossed") == 2; },
                               race.seconds() + 120.0f));
    EXPECT_EQ(race.Heard("RaceStarted"), 2);
    EXPECT_EQ(race.Heard("PlayerWon") + race.Heard("PlayerLost"), 2);
    EXPECT_EQ(race.Heard("PlayerEliminated"), 0);
    for (const engine::LogEntry& problem : race.problems()) {
        ADD_FAILURE() << problem.Format();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, RaceIntegrationLevelTest,
                         ::testing::Values(LevelCase{"Level01",
                                                     {"Start", "Straight", "Pusher", "SBend",
                                                      "Turnstile", "End"}},
                                           LevelCase{"Level02",
                                                     {"Start", "Straight", "Ramp", "Propeller",
                                                      "SBend", "Spikes", "Pusher", "End"}},
                                           LevelCase{"Level03", {}, 6}),
                         [](const auto& param) { return std::string(param.param.scene); });

}  // namespace
}  // namespace race_integration
