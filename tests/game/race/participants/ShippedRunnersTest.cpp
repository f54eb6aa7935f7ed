// The shipped runner templates and assets: a level-like scene spawns the field from
// runners/Player and runners/Opponent, the race-started event sets every runner on the road,
// the player's progress is published and paces the opponents.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/AssetDatabase.h"
#include "game/race/participants/OpponentSpeedAdjustment.h"
#include "game/race/participants/PlayersSpawner.h"
#include "game/race/runner/NormalizedPathPositionRegisterer.h"
#include "game/shared_assets/game_events/GameEvent.h"
#include "game/shared_assets/variables/FloatVariable.h"
#include "tests/game/race/runner/RunnerTestSupport.h"

namespace race::testing {
namespace {

using Brenvale::SharedAssets::GameEvents::GameEvent;
using Brenvale::SharedAssets::Variables::FloatVariable;
using engine::Vector3;

// Runs the shipped templates, curves, variables and events together in a small level. The fixture
// loads the shared progress, road path and race-started event, and Level() builds ground and a
// spawner using the shipped runner templates. A race needs a fixed order: set the road path,
// spawn, let the runners settle, then raise the event so that the followers start. From then on
// the player's progress goes into the shared variable, and the opponents' speed coefficients are
// checked against a range.
class RaceParticipantsShippedRunnersTest : public RunnerTest {
protected:
    RaceParticipantsShippedRunnersTest() {
        // The content root has to be set before the loads below, as their paths are resolved
        // against the shipped content.
        assets().SetContentRoot(engine::AssetDatabase::DefaultContentRoot());
        progress_ = LoadAsset<FloatVariable>("variables/PlayerProgress");
        road_ = LoadAsset<VertexPathVariable>("variables/RoadPath");
        raceStarted_ = LoadAsset<GameEvent<>>("events/RaceStarted");
    }

    // What a level scene holds for the runners: ground on the road layer and the spawner.
    PlayersSpawner& Level() {
        // The box is 1 high and centred at y = -0.5, so its top lies at y = 0, level with the
        // spawner. Centred at z = 100 and 260 long, it reaches from -30 to 230 and so carries the
        // 200 long road with room at both ends.
        engine::Scene scene = BuildScene(R"({"objects": [
          {"name": "Ground", "layer": 2, "transform": {"position": [0, -0.5, 100]},
           "components": [{"type": "BoxCollider", "fields": {"size": [40, 1, 260]}}]},
          {"name": "Spawner", "transform": {"position": [0, 0, 6]},
           "components": [{"type": "PlayersSpawner", "fields": {
             "playerTemplate": {"template": "runners/Player"},
             "characterTemplate": {"template": "runners/Opponent"}}}]}
        ]})");
        return *FindInScene(scene, "Spawner")->GetComponent<PlayersSpawner>();
    }

    // Null when a load fails. AssetsLoad asserts on these three pointers; the race tests use them
    // without checking.
    FloatVariable* progress_ = nullptr;
    VertexPathVariable* road_ = nullptr;
    GameEvent<>* raceStarted_ = nullptr;
};

TEST_F(RaceParticipantsShippedRunnersTest, AssetsLoad) {
    ASSERT_NE(progress_, nullptr);
    ASSERT_NE(road_, nullptr);
    ASSERT_NE(raceStarted_, nullptr);
    for (const char* curve : {"curves/RunnerSpeed", "curves/PacingSteady", "curves/PacingChaser",
                              "curves/PacingLazy"}) {
        EXPECT_NE(LoadAsset<engine::CurveAsset>(curve), nullptr) << curve;
    }
}

TEST_F(RaceParticipantsShippedRunnersTest, TemplatesCarryWhatTheRaceNeeds) {
    // The templates are examined directly, without being spawned, so a missing component shows up
    // here and not as odd behaviour in the race test.
    engine::GameObject* player = LoadTemplate("runners/Player");
    engine::GameObject* opponent = LoadTemplate("runners/Opponent");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(opponent, nullptr);
    EXPECT_TRUE(player->CompareTag("Player"));
    EXPECT_FALSE(opponent->CompareTag("Player"));
    for (engine::GameObject* runner : {player, opponent}) {
        EXPECT_EQ(runner->layer(), kRunnerLayer);
        EXPECT_NE(runner->GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_NE(runner->GetComponent<engine::CapsuleCollider>(), nullptr);
        EXPECT_NE(runner->GetComponent<PlayerController>(), nullptr);
        EXPECT_NE(runner->GetComponent<PathFollower>(), nullptr);
    }
    // The roles are exclusive: the player registers its progress and is not paced, while an
    // opponent is paced and does not register. An opponent with the registerer would write its own
    // progress over the player's.
    EXPECT_NE(player->GetComponent<NormalizedPathPositionRegisterer>(), nullptr);
    EXPECT_EQ(player->GetComponent<OpponentSpeedAdjustment>(), nullptr);
    EXPECT_NE(opponent->GetComponent<OpponentSpeedAdjustment>(), nullptr);
    EXPECT_EQ(opponent->GetComponent<NormalizedPathPositionRegisterer>(), nullptr);
}

TEST_F(RaceParticipantsShippedRunnersTest, SpawnedFieldRacesOnceTheRaceStarts) {
    // The path must be in the variable before the event is raised, because FollowPath reports an
    // error when it finds none.
    road_->value = StraightPath(200.0f);
    progress_->SetValue(0.7f);  // left over from an earlier level
    int notified = 0;
    // The listener is added after the stale 0.7 is written, so that write is not counted and the
    // single notification below is the reset to 0 during the spawn.
    progress_->ValueChanged.AddListener([&] { ++notified; });

    PlayersSpawner& spawner = Level();
    spawner.Spawn();
    ASSERT_EQ(spawner.spawnedPlayers().size(), 7u);
    EXPECT_EQ(progress_->Value(), 0.0f) << "the player's runner was created";
    EXPECT_EQ(notified, 1);

    Steps(25);  // settle on the ground; nobody follows yet
    for (const auto& t : spawner.spawnedPlayers()) {
        EXPECT_FALSE(t->gameObject().GetComponent<PathFollower>()->Following());
        // The spawner stands at z = 6 and runners are placed within 5 of it, so a z of 11 or more
        // would mean that someone had already run off.
        EXPECT_LT(t->position().z, 6.0f + 5.0f);
    }

    raceStarted_->Raise();
    // At 150 steps for 3 seconds a step is 0.02 seconds, so the settling phase above lasts half a
    // second.
    Steps(150);  // 3 seconds

    PathFollower& playerFollower =
        *spawner.spawnedPlayers()[0]->gameObject().GetComponent<PathFollower>();
    EXPECT_TRUE(playerFollower.Following());
    // On a road 200 long, 0.08 is 16 units, the same mark the opponents must pass below. Runners
    // start before z = 11, so standing still can't satisfy it.
    EXPECT_GT(playerFollower.NormalizePathPosition(), 0.08f);
    // The tolerance of 0.01 is 2 units of road, which leaves room for the published value to trail
    // the follower slightly.
    EXPECT_NEAR(progress_->Value(), playerFollower.NormalizePathPosition(), 0.01f);
    // The count includes the one notification from the spawn, so the race steps must add at least
    // 150, on average one per step.
    EXPECT_GT(notified, 150);
    for (std::size_t i = 1; i < spawner.spawnedPlayers().size(); ++i) {
        engine::GameObject& opponent = spawner.spawnedPlayers()[i]->gameObject();
        EXPECT_TRUE(opponent.GetComponent<PathFollower>()->Following()) << i;
        EXPECT_GT(opponent.transform().position().z, 16.0f) << i;
        const float coefficient = opponent.GetComponent<PlayerController>()->SpeedCoefficient();
        // The pattern is picked at random, so the check is a range and not a value.
        EXPECT_GE(coefficient, 0.7f) << i;
        EXPECT_LE(coefficient, 1.35f) << i;
    }
    EXPECT_EQ(NonFiniteRefusals(), 0);
    EXPECT_EQ(CountLogs(engine::LogLevel::Error), 0);
}

TEST_F(RaceParticipantsShippedRunnersTest, RaceStartedBeforeAnyRoadLeavesRunnersIdle) {
    // The variable is a shared asset, so it is cleared explicitly and not assumed to be empty.
    road_->value = nullptr;
    PlayersSpawner& spawner = Level();
    spawner.Spawn();
    raceStarted_->Raise();
    Steps(5);
    // Seven errors are one for each runner of the default field: the event reaches all of them,
    // and each fails on its own without stopping the others.
    EXPECT_EQ(CountLogs(engine::LogLevel::Error, "FollowPath found no road path"), 7);
    for (const auto& t : spawner.spawnedPlayers()) {
        EXPECT_FALSE(t->gameObject().GetComponent<PathFollower>()->Following());
    }
    EXPECT_EQ(progress_->Value(), 0.0f);
}

}  // namespace
}  // namespace race::testing
