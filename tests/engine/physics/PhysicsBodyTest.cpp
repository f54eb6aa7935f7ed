// Rigid body motion: falling and resting, forces in each mode and frame, the centre of mass,
// freezes, drag, kinematic moves and the sync between transforms and bodies.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using testing::PhysicsTest;

// False if a component is NaN or infinite in either direction.
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class PhysicsBodyTest : public PhysicsTest {};

TEST_F(PhysicsBodyTest, BoxFallsOntoBoxAndRests) {
    Ground();
    GameObject& crate = BoxBody("Crate", Vector3(0.0f, 3.0f, 0.0f));
    // 150 steps of 0.02 s are 3 s. The fall of 2.5 units takes about 0.7 s, which leaves the rest
    // for the crate to settle.
    Steps(150);
    const Rigidbody& body = BodyOf(crate);
    // At rest the centre is half a box above the ground's surface at y = 0.
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(body.position().y, crate.transform().position().y, 1e-5f);
    EXPECT_LT(body.velocity().magnitude(), 0.05f);
    EXPECT_NEAR(crate.transform().position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(crate.transform().position().z, 0.0f, 1e-3f);
}

TEST_F(PhysicsBodyTest, FallFollowsGravityUntilContact) {
    GameObject& ball = Ball("Ball", Vector3(0.0f, 100.0f, 0.0f));
    Steps(50);  // one second
    // Semi-implicit Euler: v = g t exactly, the drop a little over g t^2 / 2.
    EXPECT_NEAR(BodyOf(ball).velocity().y, -9.81f, 1e-3f);
    // Each step moves by the already updated speed, so 50 steps add up to 9.81 * 0.02^2 * (50 * 51
    // / 2) = 5.003 units against 4.905 from the formula. The tolerance covers that gap of about
    // 0.1.
    EXPECT_NEAR(ball.transform().position().y, 100.0f - 0.5f * 9.81f, 0.15f);
}

TEST_F(PhysicsBodyTest, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float expectedAfterStep;  // along z, mass 2, vector (0, 0, 4), one step of 0.02 s
        float expectedAtOnce;
    };
    // Force divides by the mass and spreads over the step: 4 / 2 * 0.02 = 0.04. Acceleration
    // leaves out the mass: 4 * 0.02 = 0.08. Impulse divides by the mass but not by time: 4 / 2 =
    // 2. VelocityChange is added as it is: 4.
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2.0f * kStep, 0.0f},
        {ForceMode::Acceleration, 4.0f * kStep, 0.0f},
        {ForceMode::Impulse, 2.0f, 2.0f},
        {ForceMode::VelocityChange, 4.0f, 4.0f},
    };
    int i = 0;
    for (const Case& c : cases) {
        // Puts the mode's number into a failure message, since all cases share the same checks.
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Earlier bodies stay in the world and drift along z, so each new one starts 10 units
        // further along x, clear of them.
        GameObject& object =
            BoxBody("Body" + std::to_string(i), Vector3(10.0f * static_cast<float>(i), 5.0f, 0.0f),
                    Vector3::one(), 2.0f);
        ++i;
        Rigidbody& body = BodyOf(object);
        body.SetUseGravity(false);
        body.AddForce(Vector3(0.0f, 0.0f, 4.0f), c.mode);
        // Read before any step: impulses and velocity changes show at once, while continuous
        // forces wait for the step.
        EXPECT_NEAR(body.velocity().z, c.expectedAtOnce, 1e-5f);
        Steps(1);
        EXPECT_NEAR(body.velocity().z, c.expectedAfterStep, 1e-5f);
        // A continuous force lasts one step only.
        Steps(1);
        EXPECT_NEAR(body.velocity().z, c.expectedAfterStep, 1e-5f);
    }
}

TEST_F(PhysicsBodyTest, RelativeForcePushesAlongTheBodysOwnAxis) {
    GameObject& object = BoxBody("Turned", Vector3(0.0f, 5.0f, 0.0f));
    object.transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));  // forward is +X
    Rigidbody& body = BodyOf(object);
    body.SetUseGravity(false);
    body.AddRelativeForce(Vector3(0.0f, 0.0f, 10.0f));
    Steps(1);
    // The local push (0, 0, 10) becomes (10, 0, 0) in the world, and one step of 0.02 s gives 0.2.
    EXPECT_NEAR(body.velocity().x, 10.0f * kStep, 1e-5f);
    EXPECT_NEAR(body.velocity().z, 0.0f, 1e-5f);
    // The world-frame force goes where it says.
    body.AddForce(Vector3(0.0f, 0.0f, 10.0f));
    Steps(1);
    // Adding the force along z leaves the earlier speed along x alone, so z shows just the second
    // push.
    EXPECT_NEAR(body.velocity().z, 10.0f * kStep, 1e-5f);
}

TEST_F(PhysicsBodyTest, RelativeTorqueTurnsAboutTheBodysOwnAxis) {
    GameObject& object = BoxBody("Spinner", Vector3(0.0f, 5.0f, 0.0f));
    object.transform().SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));  // local up is world +Z
    Rigidbody& body = BodyOf(object);
    body.SetUseGravity(false);
    // VelocityChange takes effect at once and ignores inertia, so the spin can be read back
    // without a step.
    body.AddRelativeTorque(Vector3(0.0f, 1.0f, 0.0f), ForceMode::VelocityChange);
    const Vector3 w = body.angularVelocity();
    EXPECT_NEAR(w.z, 1.0f, 1e-5f);
    EXPECT_NEAR(w.y, 0.0f, 1e-5f);
}

TEST_F(PhysicsBodyTest, CentreOfMassAtTheOriginMakesTheBodyTurnAboutIt) {
    // Builds an arm whose box sits 2 units along +x from its pivot. Angular drag is switched off
    // so that the spin stays constant and the angle turned can be computed.
    auto makeArm = [&](const std::string& name, float x) -> Rigidbody& {
        GameObject& arm = Make(name);
        arm.transform().SetPosition(Vector3(x, 5.0f, 0.0f));
        arm.AddComponent<BoxCollider>().SetCenter(Vector3(2.0f, 0.0f, 0.0f));
        Rigidbody& body = arm.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetAngularDrag(0.0f);
        return body;
    };
    Rigidbody& automatic = makeArm("Automatic", 0.0f);
    Rigidbody& pinned = makeArm("Pinned", 20.0f);
    EXPECT_NEAR(automatic.centerOfMass().x, 2.0f, 1e-5f);
    // Setting a centre also switches off the automatic one, which would otherwise follow the
    // collider.
    pinned.SetCenterOfMass(Vector3::zero());
    EXPECT_FALSE(pinned.automaticCenterOfMass());
    EXPECT_NEAR(pinned.worldCenterOfMass().x, 20.0f, 1e-5f);
    // The arm's far end weighs more about the new point.
    EXPECT_GT(pinned.inertiaTensor().y, automatic.inertiaTensor().y);

    automatic.SetAngularVelocity(Vector3(0.0f, 2.0f, 0.0f));
    pinned.SetAngularVelocity(Vector3(0.0f, 2.0f, 0.0f));
    // 25 steps of 0.02 s at 2 radians per second turn 1 radian, or 57.3 degrees.
    Steps(25);
    const Transform& pinnedT = pinned.transform();
    // The body turns about its centre of mass, which now coincides with the pivot, so the
    // transform's position must not move.
    EXPECT_NEAR(pinnedT.position().x, 20.0f, 1e-3f);
    EXPECT_NEAR(pinnedT.position().z, 0.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), pinnedT.rotation()), 57.3f, 0.5f);
    // Turning about its box's centre instead, the other arm's pivot swings round.
    EXPECT_GT(Vector3::Distance(automatic.transform().position(), Vector3(0.0f, 5.0f, 0.0f)), 1.0f);

    // Going back to automatic must work the centre out again from the collider, not keep the value
    // that was set.
    pinned.ResetCenterOfMass();
    EXPECT_NEAR(pinned.centerOfMass().x, 2.0f, 1e-4f);
}

TEST_F(PhysicsBodyTest, ForceAtThePivotOfAnOffsetBodyAlsoTurnsIt) {
    GameObject& object = Make("Lever");
    object.transform().SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    object.AddComponent<BoxCollider>().SetCenter(Vector3(1.0f, 0.0f, 0.0f));
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    // body.position() is the pivot, not the centre of mass, which lies 1 unit to its right. The
    // lever (-1, 0, 0) crossed with (0, -10, 0) gives a torque of (0, 0, 10).
    body.AddForceAtPosition(Vector3(0.0f, -10.0f, 0.0f), body.position());
    Steps(1);
    // The linear effect does not depend on where the force acts; the offset adds spin on top.
    EXPECT_NEAR(body.velocity().y, -10.0f * kStep, 1e-4f);
    // Pushing the pivot (left of the centre of mass) down turns the body about +Z.
    EXPECT_GT(body.angularVelocity().z, 0.1f);
}

TEST_F(PhysicsBodyTest, FrozenAxesStayPut) {
    GameObject& object = BoxBody("Rail", Vector3(0.0f, 5.0f, 0.0f));
    Rigidbody& body = BodyOf(object);
    // The speed along z is given before the freeze, so freezing must also stop motion already
    // under way. Gravity stays on to test the frozen y axis.
    body.SetVelocity(Vector3(1.0f, 0.0f, 1.0f));
    body.SetConstraints(RigidbodyConstraints::FreezePositionY |
                        RigidbodyConstraints::FreezePositionZ |
                        RigidbodyConstraints::FreezeRotation);
    // Applied after the freeze, so new spin must be held back too.
    body.AddTorque(Vector3(5.0f, 5.0f, 5.0f), ForceMode::VelocityChange);
    Steps(20);
    EXPECT_FLOAT_EQ(object.transform().position().y, 5.0f);
    EXPECT_FLOAT_EQ(object.transform().position().z, 0.0f);
    // x is the one free axis: 1 unit per second over 20 steps of 0.02 s is 0.4.
    EXPECT_NEAR(object.transform().position().x, 20.0f * kStep, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), object.transform().rotation()), 0.0f,
                1e-3f);

    // "Free all" lets gravity act again.
    body.SetConstraints(RigidbodyConstraints::None);
    Steps(5);
    EXPECT_LT(object.transform().position().y, 5.0f);
}

TEST_F(PhysicsBodyTest, DragScalesVelocityEachStep) {
    GameObject& object = BoxBody("Dragged", Vector3(0.0f, 5.0f, 0.0f));
    Rigidbody& body = BodyOf(object);
    body.SetUseGravity(false);
    body.SetDrag(5.0f);
    body.SetVelocity(Vector3(10.0f, 0.0f, 0.0f));
    Steps(1);
    // One step keeps 1 - 5 * 0.02 = 0.9 of the speed, so 10 becomes 9.
    EXPECT_NEAR(body.velocity().x, 10.0f * (1.0f - 5.0f * kStep), 1e-3f);
    // Drag enough to stop a body in one step stops it, never reverses it.
    body.SetDrag(100.0f);
    Steps(1);
    // Here the factor would be 1 - 100 * 0.02 = -1, which would send the body backwards, so it has
    // to stop at 0.
    EXPECT_NEAR(body.velocity().x, 0.0f, 1e-5f);
}

TEST_F(PhysicsBodyTest, MaxAngularVelocityCapsTheSpin) {
    GameObject& object = BoxBody("Top", Vector3(0.0f, 5.0f, 0.0f));
    Rigidbody& body = BodyOf(object);
    body.SetUseGravity(false);
    body.SetAngularVelocity(Vector3(0.0f, 100.0f, 0.0f));
    // The default limit of 7 already holds when the value is set, before any step.
    EXPECT_NEAR(body.angularVelocity().magnitude(), 7.0f, 1e-4f);
    // The limit has to be raised before the torque, otherwise the spin would still be held at 7.
    // The push of 1000 then goes far past the new limit of 50.
    body.SetMaxAngularVelocity(50.0f);
    body.AddTorque(Vector3(0.0f, 1000.0f, 0.0f), ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(body.angularVelocity().magnitude(), 50.0f, 1e-3f);
}

TEST_F(PhysicsBodyTest, SettingTheTransformMovesTheBodyBeforeTheNextStep) {
    Ground();
    GameObject& crate = BoxBody("Crate", Vector3(0.0f, 0.5f, 0.0f));
    Steps(10);
    crate.transform().SetPosition(Vector3(5.0f, 3.0f, 0.0f));
    // Reads see the change at once.
    EXPECT_NEAR(BodyOf(crate).position().x, 5.0f, 1e-5f);
    Steps(1);
    EXPECT_NEAR(crate.transform().position().x, 5.0f, 1e-4f);
    // One step from rest drops the crate by about 9.81 * 0.02^2 = 0.004, so it must still be near
    // 3. A lower value would mean the old resting pose had won over the new one.
    EXPECT_GT(crate.transform().position().y, 2.9f);
    // The body's own write-back leaves the flag clear.
    EXPECT_FALSE(crate.transform().hasChanged());
}

TEST_F(PhysicsBodyTest, PoseWritesThroughTheBodyReachTheTransformAfterTheStep) {
    GameObject& object = BoxBody("Placed", Vector3::zero());
    Rigidbody& body = BodyOf(object);
    body.SetUseGravity(false);
    body.SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    body.SetRotation(Quaternion::Euler(0.0f, 45.0f, 0.0f));
    // The body shows its new pose at once, while the transform keeps the old one until the step
    // writes it back. Code that reads the transform in between sees the old place.
    EXPECT_NEAR(body.position().z, 3.0f, 1e-5f);
    EXPECT_NEAR(object.transform().position().z, 0.0f, 1e-5f);
    Steps(1);
    EXPECT_NEAR(object.transform().position().z, 3.0f, 1e-5f);
    EXPECT_NEAR(object.transform().eulerAngles().y, 45.0f, 1e-3f);
}

TEST_F(PhysicsBodyTest, KinematicMovePushesDynamicBodies) {
    Ground();
    GameObject& pusher = BoxBody("Pusher", Vector3(-2.0f, 0.5f, 0.0f));
    Rigidbody& kinematic = BodyOf(pusher);
    kinematic.SetIsKinematic(true);
    // The facing sides start 1 unit apart, so at 0.05 per step contact comes after about 20 steps.
    GameObject& crate = BoxBody("Crate", Vector3(0.0f, 0.5f, 0.0f));
    Steps(5);
    for (int i = 0; i < 50; ++i) {
        // The target is built from the current position and each move is followed by one step, so
        // the moves add up: -2 + 50 * 0.05 = 0.5.
        kinematic.MovePosition(kinematic.position() + Vector3(0.05f, 0.0f, 0.0f));
        Steps(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 0.5f, 1e-4f);
    // A kinematic body gets its velocity from the move itself: 0.05 / 0.02 = 2.5 units per second.
    EXPECT_NEAR(kinematic.velocity().x, 0.05f / kStep, 1e-3f);
    // The pusher's front face ends at x = 1, so the crate's centre must be near 1.5 or beyond; 1.3
    // leaves room for solver error.
    EXPECT_GT(crate.transform().position().x, 1.3f);
    // A kinematic body ignores forces and gravity.
    kinematic.AddForce(Vector3(0.0f, 1000.0f, 0.0f));
    Steps(5);
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-5f);
}

TEST_F(PhysicsBodyTest, NonFiniteInputsAreRefusedWithAnErrorNamingTheObject) {
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        // Text that the logged message must contain: the name of the refused method, or a phrase
        // where the bad value comes in through the transform.
        const char* what;
        // A plain function pointer, which works because the lambdas capture nothing; the bad
        // values are passed in as arguments instead.
        void (*apply)(Rigidbody&, float nan, float inf);
    };
    // Some entries are finite yet still unusable: a mass of 0 and a quaternion of all zeros, which
    // has no direction to normalise.
    const Case cases[] = {
        {"AddForce", [](Rigidbody& b, float n, float) { b.AddForce(Vector3(n, 0, 0)); }},
        {"AddForce",
         [](Rigidbody& b, float, float i) { b.AddForce(Vector3(0, i, 0), ForceMode::Impulse); }},
        {"AddRelativeForce",
         [](Rigidbody& b, float n, float) { b.AddRelativeForce(Vector3(0, 0, n)); }},
        {"AddTorque", [](Rigidbody& b, float n, float) { b.AddTorque(Vector3(n, n, n)); }},
        {"AddRelativeTorque",
         [](Rigidbody& b, float, float i) { b.AddRelativeTorque(Vector3(i, 0, 0)); }},
        {"AddForceAtPosition",
         [](Rigidbody& b, float n, float) {
             // The force itself is valid here, so the position has to be checked as well.
             b.AddForceAtPosition(Vector3(0, 1, 0), Vector3(n, 0, 0));
         }},
        {"SetVelocity", [](Rigidbody& b, float n, float) { b.SetVelocity(Vector3(0, n, 0)); }},
        {"SetAngularVelocity",
         [](Rigidbody& b, float, float i) { b.SetAngularVelocity(Vector3(i, 0, 0)); }},
        {"SetPosition", [](Rigidbody& b, float n, float) { b.SetPosition(Vector3(n, 0, 0)); }},
        {"SetRotation",
         [](Rigidbody& b, float n, float) { b.SetRotation(Quaternion(n, 0, 0, 1)); }},
        {"SetRotation", [](Rigidbody& b, float, float) { b.SetRotation(Quaternion(0, 0, 0, 0)); }},
        {"MovePosition", [](Rigidbody& b, float, float i) { b.MovePosition(Vector3(0, -i, 0)); }},
        {"SetMass", [](Rigidbody& b, float n, float) { b.SetMass(n); }},
        {"SetMass", [](Rigidbody& b, float, float) { b.SetMass(0.0f); }},
        {"SetCenterOfMass",
         [](Rigidbody& b, float n, float) { b.SetCenterOfMass(Vector3(n, 0, 0)); }},
        {"not finite",
         [](Rigidbody& b, float n, float) { b.transform().SetPosition(Vector3(0, n, 0)); }},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = "Victim" + std::to_string(index);
        SCOPED_TRACE(name + " " + c.what);
        // The earlier bodies stay in the world, so each gets its own place and its own name; the
        // name shows that the log points at the right object.
        GameObject& object = BoxBody(name, Vector3(5.0f * static_cast<float>(index), 10.0f, 0.0f));
        ++index;
        Rigidbody& body = BodyOf(object);
        const float massBefore = body.mass();
        // Cleared after the body is built, so the count covers just the call under test and the
        // step that follows.
        ClearLogs();
        c.apply(body, nan, inf);
        // The step gives a bad transform write the chance to reach the body, and shows that a
        // refused value does not cause a second error while simulating.
        Steps(1);
        // Asserted, because the lines below read the first log entry and need it to exist.
        ASSERT_EQ(CountLogs(LogLevel::Error), 1);
        EXPECT_NE(logs().front().message.find(c.what), std::string::npos) << logs().front().message;
        EXPECT_NE(logs().front().message.find(name), std::string::npos);
        EXPECT_EQ(logs().front().context, name);
        EXPECT_TRUE(Finite(body.position()));
        EXPECT_TRUE(Finite(body.velocity()));
        EXPECT_TRUE(std::isfinite(body.rotation().w));
        // Compared exactly: a refused call must leave the old mass in place, not a corrected one.
        EXPECT_EQ(body.mass(), massBefore);
    }
}

TEST_F(PhysicsBodyTest, DisabledBodyLeavesTheWorldAndComesBackAtRest) {
    GameObject& object = BoxBody("Flier", Vector3(0.0f, 10.0f, 0.0f));
    Rigidbody& body = BodyOf(object);
    Steps(10);
    const float heightWhenDisabled = object.transform().position().y;
    body.SetEnabled(false);
    EXPECT_FALSE(body.inPhysicsWorld());
    Steps(10);
    // While disabled the body must not fall, so the height is the one it had when it left.
    EXPECT_FLOAT_EQ(object.transform().position().y, heightWhenDisabled);
    body.SetEnabled(true);
    EXPECT_TRUE(body.inPhysicsWorld());
    // The first 10 steps had built up a fall of about 1.96 units per second; it must not carry on
    // after the body returns.
    EXPECT_FLOAT_EQ(body.velocity().y, 0.0f);
    Steps(1);
    EXPECT_LT(object.transform().position().y, heightWhenDisabled);
}

TEST_F(PhysicsBodyTest, ChildColliderJoinsItsParentsBody) {
    Ground();
    GameObject& cart = Make("Cart");
    cart.transform().SetPosition(Vector3(0.0f, 3.0f, 0.0f));
    // The body is added before any collider exists, so the children's boxes must find it on their
    // parent as they are added.
    Rigidbody& body = cart.AddComponent<Rigidbody>();
    GameObject& left = Make("Left", &cart.transform());
    left.transform().SetLocalPosition(Vector3(-1.0f, 0.0f, 0.0f));
    left.AddComponent<BoxCollider>();
    GameObject& right = Make("Right", &cart.transform());
    right.transform().SetLocalPosition(Vector3(1.0f, 0.0f, 0.0f));
    BoxCollider& rightBox = right.AddComponent<BoxCollider>();
    EXPECT_EQ(rightBox.attachedRigidbody(), &body);
    // Two equal boxes at x = -1 and x = 1 balance at 0.
    EXPECT_NEAR(body.centerOfMass().x, 0.0f, 1e-5f);
    // The ground and the two colliders do not count as bodies of their own.
    EXPECT_EQ(physics().bodyCount(), 1);
    Steps(100);
    // The two boxes rest side by side, carried by one body.
    EXPECT_NEAR(cart.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(right.transform().position().x, 1.0f, 0.01f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), cart.transform().rotation()), 0.0f, 0.5f);

    // Without its body the colliders turn static where they stand.
    Object::DestroyImmediate(&body);
    // The body is destroyed by now and its reference must not be used again, so the checks go
    // through the collider and the world.
    EXPECT_EQ(rightBox.attachedRigidbody(), nullptr);
    EXPECT_TRUE(rightBox.inPhysicsWorld());
    EXPECT_EQ(physics().bodyCount(), 0);
}

TEST_F(PhysicsBodyTest, BodyAddedLaterTakesOverStaticColliders) {
    GameObject& crate = Make("Crate");
    crate.transform().SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    BoxCollider& box = crate.AddComponent<BoxCollider>();
    // Lets the box live as a static collider for a few steps first, so that the body really has to
    // take over one already in the world.
    Steps(5);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    crate.AddComponent<Rigidbody>();
    EXPECT_NE(box.attachedRigidbody(), nullptr);
    Steps(5);
    // Falling shows that the collider moves with the new body and that no static copy of it is
    // left to hold the crate up.
    EXPECT_LT(crate.transform().position().y, 5.0f);
}

}  // namespace
}  // namespace engine
