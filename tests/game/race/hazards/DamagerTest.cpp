// Damager: a hard enough collision or any trigger entry knocks out the Life of the other side.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/math/Vector.h"
#include "game/race/hazards/Damager.h"
#include "game/race/hazards/Life.h"
#include "tests/game/race/hazards/HazardsFixture.h"

namespace race_testing {
namespace {

using engine::Vector3;

// A floating capsule runner at `z` whose Life notes "died".
std::string Runner(const std::string& id, float z, const std::string& extra = {}) {
    // `id` is the object's id, its name and the text noted on death, so Notes() tells who died.
    // `extra` continues the component list after Life and must therefore begin with a comma.
    return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "transform": {"position": [0, 0, )" +
           std::to_string(z) +
           R"(]}, "components": [
               {"type": "Rigidbody", "fields": {"useGravity": false}},
               {"type": "CapsuleCollider", "fields": {"radius": 0.5, "height": 2}},
               {"type": "Life", "fields": {"Died": {"calls": [{"target": {"object": "log",
                   "component": "RaceHazardRecorder"}, "method": "Note", "arg": ")" +
           id + R"("}]}}})" + extra + "]}";
}

// A static wall across the runners' way at z = 5.
std::string Wall(float threshold, bool trigger) {
    // The box is 1 deep and centred on z = 5, so its near face is at 4.5. A capsule of radius 0.5
    // starting at z = 0 touches it after 4 metres.
    return R"({"id": "wall", "name": "wall", "transform": {"position": [0, 0, 5]},
               "components": [
               {"type": "BoxCollider", "fields": {"size": [4, 4, 1], "isTrigger": )" +
           std::string(trigger ? "true" : "false") + R"(}},
               {"type": "Damager", "fields": {"velocityThreshold": )" +
           std::to_string(threshold) + "}}]}";
}

// One launch at the wall: `trigger` makes the wall a trigger instead of a solid box, and `dies` is
// the expected outcome.
struct ImpactCase {
    const char* name;
    float threshold;
    float speed;
    bool trigger;
    bool dies;
};

// GoogleTest finds this by argument type and prints the case name in messages instead of the
// struct's raw bytes.
void PrintTo(const ImpactCase& c, std::ostream* os) {
    *os << c.name;
}

// Serves both TEST_P and TEST_F. Only the TEST_P bodies have a parameter, so a TEST_F on this
// fixture must not call GetParam.
class RaceDamagerTest : public RaceHazardsTest, public ::testing::WithParamInterface<ImpactCase> {
protected:
    void Launch(const std::string& name, float speed) {
        ComponentOf<engine::Rigidbody>(name).SetVelocity(Vector3(0, 0, speed));
    }
};

TEST_P(RaceDamagerTest, KnocksOutFromTheThresholdSpeedOrOnAnyTriggerEntry) {
    const ImpactCase& c = GetParam();
    Build(Wall(c.threshold, c.trigger) + "," + Runner("runner", 0.0f));
    // The number of steps below grows as the speed falls: at 0.5 the way to the wall takes about 4
    // / 0.5 / 0.02 = 400 steps, at 8 about 25, with 50 more added in either case.
    Launch("runner", c.speed);
    // Four metres to the wall, then some time to settle.
    Steps(static_cast<int>(4.0f / c.speed / kStep) + 50);
    // The exact count also fails if one hit reports the death twice.
    EXPECT_EQ(Notes().size(), c.dies ? 1u : 0u);
    EXPECT_EQ(ComponentOf<Life>("runner").isDead, c.dies);
}

// The threshold is inclusive: 2.9 against 3 spares the runner, 3.0 against 3 does not. The trigger
// case enters at 0.5 against a threshold of 100 and still kills, so speed plays no part there.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaceDamagerTest,
    ::testing::Values(ImpactCase{"JustBelowThreshold", 3.0f, 2.9f, false, false},
                      ImpactCase{"AtThreshold", 3.0f, 3.0f, false, true},
                      ImpactCase{"WellAboveThreshold", 3.0f, 8.0f, false, true},
                      ImpactCase{"DefaultThresholdCountsEveryHit", 0.0f, 0.5f, false, true},
                      ImpactCase{"TriggerWhateverTheSpeed", 100.0f, 0.5f, true, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RaceDamagerTest, FindsTheLifeOnTheNearestAncestorOfTheColliderHit) {
    // The only collider of the runner is on "shin", while Life is two levels up on "body" and
    // "hips" has none. The search has to climb past a parent without a Life to find it.
    Build(Wall(0.0f, false) + R"(,
        {"id": "body", "name": "body", "components": [
            {"type": "Rigidbody", "fields": {"useGravity": false}},
            {"type": "Life", "fields": {"Died": {"calls": [)" +
          NoteCall("body") + R"(]}}}],
         "children": [{"id": "hips", "name": "hips", "children": [
            {"id": "shin", "name": "shin", "components": [{"type": "SphereCollider"}]}]}]})");
    Launch("body", 4.0f);
    // 150 steps are 3 seconds, enough for 12 metres at speed 4, well past the wall's distance.
    Steps(150);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"body"}));
}

TEST_F(RaceDamagerTest, MovingHazardEnteringATriggerKnocksOutItsOwner) {
    // The trigger sphere reaches 1.5 around the runner, so the ram of radius 0.25 enters it at a
    // distance of 1.75, long before it could touch the capsule at 0.75. With a threshold of 100, a
    // slow solid hit would not explain the death.
    Build(Runner("runner", 0.0f, R"(,
              {"type": "SphereCollider", "fields": {"radius": 1.5, "isTrigger": true}})") +
          R"(, {"id": "ram", "name": "ram", "transform": {"position": [0, 0, 6]},
               "components": [{"type": "Rigidbody", "fields": {"useGravity": false,
               "isKinematic": true}}, {"type": "SphereCollider", "fields": {"radius": 0.25}},
               {"type": "Damager", "fields": {"velocityThreshold": 100}}]})");
    engine::Rigidbody& ram = ComponentOf<engine::Rigidbody>("ram");
    // Starting 6 away and moving 0.1 a step, the ram enters after some 43 steps. The loop ends at
    // the first note, before the ram reaches the capsule, and the limit of 80 keeps a failure from
    // looping forever.
    for (int i = 0; i < 80 && Notes().empty(); ++i) {
        // A kinematic body is moved by the physics step that follows MovePosition, so each move
        // gets a step of its own.
        ram.MovePosition(ram.position() - Vector3(0, 0, 0.1f));
        Steps(1);
    }
    EXPECT_EQ(Notes(), (std::vector<std::string>{"runner"}));
}

TEST_F(RaceDamagerTest, HitsOnThingsWithoutLifeDoNothing) {
    // The Life sits on a child of the object that is hit. A search that went down the hierarchy,
    // or through the whole body, would find it and fail the test.
    Build(Wall(0.0f, false) + R"(,
        {"id": "crate", "name": "crate", "components": [
            {"type": "Rigidbody", "fields": {"useGravity": false}}, {"type": "BoxCollider"}],
         "children": [{"id": "below", "name": "below",
            "components": [{"type": "Life", "fields": {"Died": {"calls": [)" +
          NoteCall("below") + "]}}}]}]}");
    Launch("crate", 6.0f);
    Steps(150);
    EXPECT_TRUE(Notes().empty()) << "a Life below the collider hit is not the other side's";
    EXPECT_EQ(CountLogs(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace race_testing
