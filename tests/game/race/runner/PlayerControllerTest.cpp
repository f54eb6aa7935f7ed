// PlayerController: the move force, the speed curve's input, the ground probe, the airborne cap,
// the look direction and the values that must stay finite.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "tests/game/race/runner/RunnerTestSupport.h"

namespace race::testing {
namespace {

using engine::Vector3;

// Checks the forces a PlayerController puts on its body by setting up a runner, stepping physics
// and reading the velocity back. Most cases run a single step from a known velocity, so the
// expected result can be worked out by hand from force, mass and step length. Runners are
// weightless unless a test asks for gravity, and they count as airborne until a ground box is
// built and its layer is in groundMask. Tests that study one effect raise or zero the limits that
// would otherwise hide it.
class RaceRunnerControllerTest : public RunnerTest {};

// The body starts at rest, weightless and airborne; one physics step of 0.02 s later its
// velocity is the force times the step over the mass.
struct ForceCase {
    const char* name;
    float mass;
    float moveForceModifier;
    float speedCoefficient;
    float expectedSpeed;  // along +x after one step
};

class RaceRunnerMoveForceTest : public RaceRunnerControllerTest,
                                public ::testing::WithParamInterface<ForceCase> {};

// The force is what brings the body to the desired speed within one step, times the modifier, then
// limited in length. At mass 1 the force in units is the speed change divided by 0.02.
TEST_P(RaceRunnerMoveForceTest, ReachesTheDesiredSpeedInOneStepUnlessCapped) {
    const ForceCase& c = GetParam();
    engine::GameObject& runner = Runner("Runner", {.mass = c.mass});
    PlayerController& controller = ControllerOf(runner);
    controller.SetMoveForceModifer(c.moveForceModifier);
    controller.SetSpeedCoefficient(c.speedCoefficient);
    controller.MoveTo(Vector3(10.0f, 0.0f, 0.0f));

    Steps(1);

    const Vector3 v = BodyOf(runner).velocity();
    EXPECT_NEAR(v.x, c.expectedSpeed, 1e-3f);
    // Stays at zero because the runner is weightless and the target lies level with it.
    EXPECT_NEAR(v.y, 0.0f, 1e-5f);
    EXPECT_NEAR(v.z, 0.0f, 1e-5f);
}

// Modifier and coefficient both end at 2.5 by different routes: the first halves a force of 250,
// the second halves the desired speed to 2.5, which needs 125. A zero coefficient asks for no
// speed, and a body at rest then gets no force.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaceRunnerMoveForceTest,
    ::testing::Values(
        // 5 / 0.02 * 1 = 250 units of force: under the cap of 500.
        ForceCase{"Mass1GetsTheFullForce", 1.0f, 1.0f, 1.0f, 5.0f},
        // It would need 750; the cap gives 500 along the same direction: 500 / 3 * 0.02.
        ForceCase{"Mass3IsCappedAt500", 3.0f, 1.0f, 1.0f, 500.0f / 3.0f * 0.02f},
        ForceCase{"ModifierScalesTheForce", 1.0f, 0.5f, 1.0f, 2.5f},
        ForceCase{"CoefficientScalesTheSpeed", 1.0f, 1.0f, 0.5f, 2.5f},
        ForceCase{"ZeroCoefficientStandsStill", 1.0f, 1.0f, 0.0f, 0.0f}),
    CaseName());

// A speed curve that returns its input shows where it was read: the speed after one step is
// moveSpeed (5) times the curve input.
struct CurveInputCase {
    const char* name;
    float distance;
    // Half the distance, held at 1.75 at most.
    float expectedInput;
};

class RaceRunnerCurveInputTest : public RaceRunnerControllerTest,
                                 public ::testing::WithParamInterface<CurveInputCase> {};

TEST_P(RaceRunnerCurveInputTest, ScaledDistanceIsHeldAtOneAndThreeQuarters) {
    const CurveInputCase& c = GetParam();
    engine::GameObject& runner = Runner("Runner");
    PlayerController& controller = ControllerOf(runner);
    // Returns its input up to 10, so the hold at 1.75 has to come from the controller and not from
    // the curve running out of keys.
    controller.velocityToTargetDistance = Curve(engine::AnimationCurve::Linear(0, 0, 10, 10));
    // If the hold failed, 10 units would ask for speed 25 and a force of 1250; the usual cap of
    // 500 would then distort the reading.
    controller.maxMoveForce = 10000.0f;
    // The fastest case reaches 5 * 1.75 = 8.75, which the usual air cap of 5 would cut.
    controller.airMaxVelocity = 100.0f;
    controller.MoveTo(Vector3(0.0f, 0.0f, c.distance));

    Steps(1);

    EXPECT_NEAR(BodyOf(runner).velocity().z, 5.0f * c.expectedInput, 1e-3f);
}

// 3.5 / 2 lands exactly on the limit, while 10 / 2 = 5 lies well past it; both must read 1.75.
INSTANTIATE_TEST_SUITE_P(Cases, RaceRunnerCurveInputTest,
                         ::testing::Values(CurveInputCase{"OneUnit", 1.0f, 0.5f},
                                           CurveInputCase{"TwoUnits", 2.0f, 1.0f},
                                           CurveInputCase{"ThreeAndAHalf", 3.5f, 1.75f},
                                           CurveInputCase{"TenUnits", 10.0f, 1.75f}),
                         CaseName());

// With no horizontal distance to the target the desired speed is 0, so the force cancels the
// sideways 2 and must not touch the upward 3. The starting speed is about 3.6, under the air cap,
// so the cap plays no part.
TEST_F(RaceRunnerControllerTest, TargetStraightAboveOnlyBrakesAndLeavesVerticalMotionAlone) {
    engine::GameObject& runner = Runner("Runner");
    BodyOf(runner).SetVelocity(Vector3(2.0f, 3.0f, 0.0f));
    ControllerOf(runner).MoveTo(Vector3(0.0f, 10.0f, 0.0f));

    Steps(1);

    const Vector3 v = BodyOf(runner).velocity();
    EXPECT_NEAR(v.x, 0.0f, 1e-4f);
    EXPECT_NEAR(v.z, 0.0f, 1e-4f);
    EXPECT_NEAR(v.y, 3.0f, 1e-4f);
}

// MoveTo is not called, so no move force takes part and the change from 8 to 5 is the air cap's
// work alone.
TEST_F(RaceRunnerControllerTest, AirborneFallIsSlowedToTheAirCap) {
    engine::GameObject& runner = Runner("Runner");
    BodyOf(runner).SetVelocity(Vector3(0.0f, -8.0f, 0.0f));

    Steps(1);

    EXPECT_FALSE(ControllerOf(runner).Grounded());
    EXPECT_NEAR(BodyOf(runner).velocity().y, -5.0f, 1e-4f);
}

TEST_F(RaceRunnerControllerTest, SlowAirborneBodyKeepsItsVelocity) {
    engine::GameObject& runner = Runner("Runner");
    // The 3-4-5 triangle makes the speed exactly 5. There is no target either, so the sideways 3
    // is not braked.
    BodyOf(runner).SetVelocity(Vector3(3.0f, -4.0f, 0.0f));  // exactly 5: not above the cap

    Steps(1);

    const Vector3 v = BodyOf(runner).velocity();
    EXPECT_NEAR(v.x, 3.0f, 1e-4f);
    EXPECT_NEAR(v.y, -4.0f, 1e-4f);
}

struct GroundCase {
    const char* name;
    int groundMask;
    bool expectGrounded;
};

class RaceRunnerGroundTest : public RaceRunnerControllerTest,
                             public ::testing::WithParamInterface<GroundCase> {};

// Standing and being grounded are separate: collision holds the runner up in all three cases,
// while Grounded depends on whether the mask lets the probe see the box.
TEST_P(RaceRunnerGroundTest, ProbeSeesOnlyTheMaskedLayers) {
    Ground();
    engine::GameObject& runner = Runner("Runner", {.gravity = true});
    ControllerOf(runner).groundMask = GetParam().groundMask;

    // Several steps, so the runner has settled on the box before its height is read.
    Steps(10);

    EXPECT_EQ(ControllerOf(runner).Grounded(), GetParam().expectGrounded);
    EXPECT_NEAR(runner.transform().position().y, 0.0f, 0.05f) << "the runner stands on the box";
}

INSTANTIATE_TEST_SUITE_P(Cases, RaceRunnerGroundTest,
                         ::testing::Values(GroundCase{"RoadLayer", 1 << kRoadLayer, true},
                                           GroundCase{"EmptyMask", 0, false},
                                           GroundCase{"OtherLayer", 1 << 4, false}),
                         CaseName());

// The probe starts at the feet plus the capsule radius plus a small lift: 2 + 0.5 + 0.05 = 2.55.
// The runner is weightless, so its height is still 2 after the step.
TEST_F(RaceRunnerControllerTest, ProbeOriginSitsAboveTheFeetByRadiusAndLift) {
    engine::GameObject& runner = Runner("Runner", {.position = Vector3(1.0f, 2.0f, 3.0f)});
    Steps(1);
    const PlayerController& controller = ControllerOf(runner);
    EXPECT_NEAR(controller.feetPosition().y, 2.0f, 1e-5f);
    EXPECT_NEAR(controller.capsuleBottomCenterPosition().y, 2.0f + 0.5f + 0.05f, 1e-5f);
}

TEST_F(RaceRunnerControllerTest, GroundedRunnerIsPressedDownAtItsFeet) {
    // The probe sees the ground, but the body passes through it, so the push-down force shows
    // in full in the velocity: 250 * 0.02 / 1 per step.
    Ground();
    // This switches off contacts between the two layers but not queries, so the probe still finds
    // the box.
    engine::Physics::IgnoreLayerCollision(kRunnerLayer, kRoadLayer);
    engine::GameObject& runner = Runner("Runner");
    ControllerOf(runner).groundMask = 1 << kRoadLayer;

    Steps(1);

    EXPECT_TRUE(ControllerOf(runner).Grounded());
    EXPECT_NEAR(BodyOf(runner).velocity().y, -5.0f, 1e-3f);
    EXPECT_NEAR(BodyOf(runner).angularVelocity().magnitude(), 0.0f, 1e-5f)
        << "pressed at the pivot straight below the centre of mass";
}

// The counterpart of AirborneFallIsSlowedToTheAirCap: the same fall of 8 is left alone once the
// probe reports ground.
TEST_F(RaceRunnerControllerTest, GroundedRunnerIsNotCappedLikeAnAirborneOne) {
    Ground();
    // A contact with the box would stop the fall and hide whether the cap was applied.
    engine::Physics::IgnoreLayerCollision(kRunnerLayer, kRoadLayer);
    engine::GameObject& runner = Runner("Runner");
    ControllerOf(runner).groundMask = 1 << kRoadLayer;
    // The push-down force would add 5 to the fall in one step, so it is turned off to leave -8
    // untouched.
    ControllerOf(runner).pushDownForce = 0.0f;
    BodyOf(runner).SetVelocity(Vector3(0.0f, -8.0f, 0.0f));

    Steps(1);

    EXPECT_TRUE(ControllerOf(runner).Grounded());
    EXPECT_NEAR(BodyOf(runner).velocity().y, -8.0f, 1e-3f);
}

struct LookCase {
    const char* name;
    Vector3 given;
    Vector3 stored;
};

class RaceRunnerLookDirectionTest : public RaceRunnerControllerTest,
                                    public ::testing::WithParamInterface<LookCase> {};

// The stored vector is flattened but not normalised: (3, 7, 4) becomes (3, 0, 4), with length 5.
// Later code must not take it for a unit vector.
TEST_P(RaceRunnerLookDirectionTest, KeepsOnlyTheHorizontalPart) {
    PlayerController& controller = ControllerOf(Runner("Runner"));
    controller.SetLookDirection(GetParam().given);
    EXPECT_EQ(controller.lookDirection, GetParam().stored);
}

// A vertical direction leaves the zero vector, which stands for no direction to turn to.
INSTANTIATE_TEST_SUITE_P(Cases, RaceRunnerLookDirectionTest,
                         ::testing::Values(LookCase{"Slanted", Vector3(3, 7, 4), Vector3(3, 0, 4)},
                                           LookCase{"StraightUp", Vector3(0, 5, 0),
                                                    Vector3(0, 0, 0)}),
                         CaseName());

TEST_F(RaceRunnerControllerTest, TurningDampsTheSpinAndNoDirectionLeavesItAlone) {
    // The two runners are set 10 apart so that they cannot touch and disturb each other's spin.
    engine::GameObject& turning = Runner("Turning", {.position = Vector3(-5, 0, 0)});
    engine::GameObject& still = Runner("Still", {.position = Vector3(5, 0, 0)});
    for (engine::GameObject* runner : {&turning, &still}) {
        BodyOf(*runner).SetAngularVelocity(Vector3(0.0f, 2.0f, 0.0f));
        // Each one's target is its own position, so no sideways push mixes with the turning.
        ControllerOf(*runner).MoveTo(runner->transform().position());
    }
    ControllerOf(turning).SetLookDirection(Vector3(1.0f, 0.0f, 0.0f));
    // Flattens to zero, so this runner has no direction although one was set.
    ControllerOf(still).SetLookDirection(Vector3(0.0f, 5.0f, 0.0f));

    Steps(1);

    // Turning takes a tenth of the spin away in one step, 2 to 1.8; without a direction it stays
    // at 2.
    EXPECT_NEAR(BodyOf(turning).angularVelocity().y, 2.0f * 0.9f, 1e-3f);
    EXPECT_NEAR(BodyOf(still).angularVelocity().y, 2.0f, 1e-3f);
}

// Two readings are needed: the early one shows that the turn is gradual, the late one that it
// settles on the direction and does not swing past it for good.
TEST_F(RaceRunnerControllerTest, TurnsTowardTheLookDirectionOverTime) {
    engine::GameObject& runner = Runner("Runner");
    PlayerController& controller = ControllerOf(runner);
    controller.lookDirectionTime = 0.1f;
    controller.MoveTo(Vector3::zero());
    controller.SetLookDirection(Vector3(1.0f, 0.0f, 0.0f));

    Steps(1);
    const Vector3 early = runner.transform().forward();
    // 100 steps of 0.02 s are 2 s, twenty times the look time of 0.1 s, which leaves ample time to
    // settle.
    Steps(100);
    const Vector3 late = runner.transform().forward();

    EXPECT_GT(early.x, 0.0f) << "it started turning right";
    EXPECT_LT(early.x, 0.99f) << "but not at once";
    EXPECT_NEAR(late.x, 1.0f, 1e-3f);
    EXPECT_NEAR(late.y, 0.0f, 1e-3f);
}

// The look direction is the offset to the target with the height removed, so (-3, 8, 0) seen from
// the origin gives (-3, 0, 0). Its length is kept.
TEST_F(RaceRunnerControllerTest, LookAtTargetFacesTheTarget) {
    engine::GameObject& runner = Runner("Runner");
    PlayerController& controller = ControllerOf(runner);
    controller.SetLookAtTarget(true);
    controller.MoveTo(Vector3(-3.0f, 8.0f, 0.0f));
    Steps(1);
    EXPECT_NEAR(controller.lookDirection.x, -3.0f, 1e-4f);
    EXPECT_EQ(controller.lookDirection.y, 0.0f);
    EXPECT_NEAR(controller.lookDirection.z, 0.0f, 1e-4f);
}

TEST_F(RaceRunnerControllerTest, ResetTargetKeepsMovingAndBrakesWhereItStood) {
    engine::GameObject& runner = Runner("Runner");
    PlayerController& controller = ControllerOf(runner);
    controller.MoveTo(Vector3(0.0f, 0.0f, 50.0f));
    Steps(5);
    const Vector3 before = runner.transform().position();
    // Makes sure the runner is really moving, as the braking below would otherwise prove nothing.
    ASSERT_GT(BodyOf(runner).velocity().z, 4.0f);

    controller.ResetTarget();
    // Still moving, because the braking comes from the move force toward the new target.
    EXPECT_TRUE(controller.moving);
    // The comparison can be exact because no step runs between reading the position and resetting
    // the target.
    EXPECT_EQ(controller.targetPosition, before);
    Steps(30);

    EXPECT_NEAR(BodyOf(runner).velocity().z, 0.0f, 0.05f);
    // The body needs some distance to stop, so it may end a little away from the new target.
    EXPECT_NEAR(runner.transform().position().z, before.z, 0.5f);
}

// No step runs between the two calls, so the body has gained no speed and its velocity must be
// exactly zero.
TEST_F(RaceRunnerControllerTest, StopMovingKeepsTheTargetAndGivesNoMoreForce) {
    engine::GameObject& runner = Runner("Runner");
    PlayerController& controller = ControllerOf(runner);
    controller.MoveTo(Vector3(7.0f, 0.0f, 0.0f));
    controller.StopMoving();
    Steps(3);
    EXPECT_FALSE(controller.moving);
    EXPECT_EQ(controller.targetPosition, Vector3(7.0f, 0.0f, 0.0f));
    EXPECT_EQ(BodyOf(runner).velocity(), Vector3::zero());
}

// A position away from the origin tells a target taken from the object apart from a zero default.
TEST_F(RaceRunnerControllerTest, TargetStartsAtTheOwnPosition) {
    engine::GameObject& runner = Runner("Runner", {.position = Vector3(4.0f, 1.0f, -2.0f)});
    EXPECT_EQ(ControllerOf(runner).targetPosition, Vector3(4.0f, 1.0f, -2.0f));
    EXPECT_FALSE(ControllerOf(runner).moving);
}

// A zero distanceForMaxMoveSpeed divides by zero; at the target that is 0 / 0. Neither may give
// the physics world a NaN (which it would refuse with an error).
struct FiniteCase {
    const char* name;
    float distanceForMaxMoveSpeed;
    Vector3 target;
    float expectedSpeed;
};

class RaceRunnerFiniteTest : public RaceRunnerControllerTest,
                             public ::testing::WithParamInterface<FiniteCase> {};

TEST_P(RaceRunnerFiniteTest, DegenerateSettingsGiveFiniteForces) {
    const FiniteCase& c = GetParam();
    engine::GameObject& runner = Runner("Runner");
    PlayerController& controller = ControllerOf(runner);
    // Returns its input up to 2, which covers the 1.75 limit.
    controller.velocityToTargetDistance = Curve(engine::AnimationCurve::Linear(0, 0, 2, 2));
    controller.maxMoveForce = 10000.0f;
    controller.airMaxVelocity = 100.0f;
    controller.distanceForMaxMoveSpeed = c.distanceForMaxMoveSpeed;
    controller.MoveTo(c.target);

    Steps(1);

    EXPECT_EQ(NonFiniteRefusals(), 0);
    const Vector3 v = BodyOf(runner).velocity();
    // Checked apart from the refusals, so the velocity itself is shown to be finite too.
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_NEAR(v.magnitude(), c.expectedSpeed, 1e-3f);
}

// 0 / 0 must count as no speed. 3 / 0 is infinite and is held at 1.75, giving 8.75. 3 / -2 is
// -1.5, which must give 0 and not a run away from the target.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaceRunnerFiniteTest,
    ::testing::Values(FiniteCase{"ZeroSettingAtTheTarget", 0.0f, Vector3::zero(), 0.0f},
                      FiniteCase{"ZeroSettingAway", 0.0f, Vector3(0, 0, 3), 5.0f * 1.75f},
                      FiniteCase{"NegativeSettingAway", -2.0f, Vector3(0, 0, 3), 0.0f}),
    CaseName());

// A missing curve counts as a desired speed of 0, even with a target 10 units away.
TEST_F(RaceRunnerControllerTest, NoSpeedCurveStandsStill) {
    engine::GameObject& runner = Runner("Runner");
    PlayerController& controller = ControllerOf(runner);
    controller.velocityToTargetDistance = nullptr;
    controller.MoveTo(Vector3(0.0f, 0.0f, 10.0f));
    Steps(3);
    EXPECT_EQ(BodyOf(runner).velocity(), Vector3::zero());
    EXPECT_EQ(NonFiniteRefusals(), 0);
}

TEST_F(RaceRunnerControllerTest, MissingCapsuleIsReportedAtCreation) {
    engine::GameObject& object = Make("Capsuleless");
    // Gravity is off so that the body stays put while the controller runs without a capsule.
    object.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    object.AddComponent<PlayerController>();
    // Checked before any step, so the report has to come from adding the component.
    EXPECT_TRUE(HasLog(engine::LogLevel::Error, "has no CapsuleCollider"));
    // Stepping must still work without a capsule, and the runner then never counts as grounded.
    Steps(2);
    EXPECT_FALSE(object.GetComponent<PlayerController>()->Grounded());
}

TEST_F(RaceRunnerControllerTest, AddingTheControllerAddsABody) {
    engine::GameObject& object = Make("Bare");
    // Added first, since the controller looks for its capsule as it is created; the body is the
    // part it supplies itself.
    object.AddComponent<engine::CapsuleCollider>();
    object.AddComponent<PlayerController>();
    EXPECT_NE(object.GetComponent<engine::Rigidbody>(), nullptr);
}

}  // namespace
}  // namespace race::testing
