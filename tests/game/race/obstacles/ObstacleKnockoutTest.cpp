// The player's side of the race: turning a control moves its obstacle, and a hard enough push
// knocks a runner out.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/race/hazards/Damager.h"
#include "game/race/hazards/Life.h"
#include "tests/game/race/obstacles/ObstaclesFixture.h"

namespace race_testing {
namespace {

struct KnockCase {
    const char* name;
    float velocityThreshold;
    bool knockedOut;
};

void PrintTo(const KnockCase& c, std::ostream* os) {
    *os << c.name;
}

class RaceObstacleKnockoutTest : public RaceObstaclesTest,
                                 public ::testing::WithParamInterface<KnockCase> {
protected:
    // A pusher that slides along x from 0 (value 0) to 4 (value 1), and a floating capsule
    // runner in its way whose Life, when it ends, takes the runner off the road.
    engine::Scene Course(float velocityThreshold) {
        return BuildScene(R"({"objects": [
            {"id": "pusher", "name": "pusher", "components": [
                {"type": "Rigidbody", "fields": {"useGravity": false, "mass": 5}},
                {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}},
                {"type": "MovingBlock", "fields": {
                    "control": {"asset": "controls/Knob"},
                    "root": {"object": "pusher", "component": "Rigidbody"},
                    "axis": "X", "limits": [0, 4],
                    "pidController": {"kP": 30, "kI": 0, "kD": 11, "clampOutput": true,
                                      "minAndMaxOutput": [-60, 60]}}},
                {"type": "Damager", "fields": {"velocityThreshold": )" +
                          std::to_string(velocityThreshold) + R"(}}]},
            {"id": "runner", "name": "runner", "tag": "Player",
             "transform": {"position": [2.5, 0, 0]}, "components": [
                {"type": "Rigidbody", "fields": {"useGravity": false}},
                {"type": "CapsuleCollider", "fields": {"radius": 0.5, "height": 2}},
                {"type": "Life", "fields": {"maxHP": 1, "Died": {"calls": [
                    {"target": {"object": "runner"}, "method": "SetActive", "arg": false}]}}}]}
        ]})");
    }
};

TEST_P(RaceObstacleKnockoutTest, TurningTheControlPushesTheObstacleIntoTheRunner) {
    const KnockCase& c = GetParam();
    Control& knob = AddControl("Knob", 0.0f);
    engine::Scene scene = Course(c.velocityThreshold);
    engine::GameObject& runner = *FindInScene(scene, "runner");
    engine::Transform& pusher = FindInScene(scene, "pusher")->transform();
    Life& life = *runner.GetComponent<Life>();

    // Left alone, the obstacle holds its place and the runner is safe.
    Steps(100);
    EXPECT_NEAR(pusher.position().x, 0.0f, 1e-3f);
    EXPECT_TRUE(runner.activeSelf());

    // The player turns the knob all the way, as the on-screen knob writes it.
    knob.value = 1.0f;
    Steps(150);
    EXPECT_EQ(life.isDead, c.knockedOut);
    EXPECT_EQ(runner.activeSelf(), !c.knockedOut);
    EXPECT_GT(pusher.position().x, 1.0f);
    if (!c.knockedOut) {
        EXPECT_GT(runner.transform().position().x, 2.6f) << "pushed aside, still running";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RaceObstacleKnockoutTest,
                         ::testing::Values(KnockCase{"HardPushKnocksOut", 2.0f, true},
                                           KnockCase{"ThresholdAboveThePushSpeed", 500.0f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace race_testing
