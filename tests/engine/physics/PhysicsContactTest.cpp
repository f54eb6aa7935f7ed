// Contact and trigger messages: who hears them, what they carry, and when they come.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using testing::ContactRecorder;
using testing::PhysicsTest;

// Sets up pairs of objects, puts a recorder on one or both sides, steps the world and then reads
// what was written down. The recorder keeps collisions and trigger entries in one list, told apart
// by a flag, so a test can check both that the right kind came and that the other did not. The
// later tests swap in handlers that destroy, throw or enable themselves, to show how delivery goes
// on around them. Where a test indexes into the list, it asserts the number of entries first.
class PhysicsContactTest : public PhysicsTest {};

TEST_F(PhysicsContactTest, CollisionMessageCarriesTheImpactSpeedToBothSides) {
    GameObject& ground = Ground();
    ContactRecorder& groundLog = ground.AddComponent<ContactRecorder>();
    GameObject& ball = Ball("Ball", Vector3(0, 1.5f, 0));
    ContactRecorder& ballLog = ball.AddComponent<ContactRecorder>();
    Rigidbody& body = BodyOf(ball);
    // Without gravity the ball still has exactly speed 5 when it has crossed the gap of 1 after
    // about 0.2 s, so the reported speed can be compared closely.
    body.SetUseGravity(false);
    body.SetVelocity(Vector3(0, -5, 0));
    Steps(50);
    ASSERT_EQ(ballLog.entries.size(), 1u);
    ASSERT_EQ(groundLog.entries.size(), 1u);
    const auto& b = ballLog.entries[0];
    EXPECT_FALSE(b.trigger);
    EXPECT_EQ(b.other, "Ground");
    // The ground has a collider but no Rigidbody, so the message carries a null body.
    EXPECT_EQ(b.otherBody, nullptr);
    // The other side's velocity relative to this one.
    EXPECT_NEAR(b.relativeVelocity.y, 5.0f, 1e-3f);
    EXPECT_NEAR(b.relativeVelocity.magnitude(), 5.0f, 1e-3f);
    EXPECT_GE(b.contactCount, 1);
    EXPECT_NEAR(b.normal.y, 1.0f, 1e-3f);  // away from the ground, toward the ball
    const auto& g = groundLog.entries[0];
    EXPECT_EQ(g.other, "Ball");
    EXPECT_EQ(g.otherBody, &body);
    EXPECT_NEAR(g.relativeVelocity.y, -5.0f, 1e-3f);
    EXPECT_NEAR(g.normal.y, -1.0f, 1e-3f);
}

TEST_F(PhysicsContactTest, RestingContactEntersOnceAndAgainAfterABounce) {
    Ground();
    GameObject& crate = BoxBody("Crate", Vector3(0, 1.0f, 0));
    ContactRecorder& log = crate.AddComponent<ContactRecorder>();
    Steps(100);
    // The crate lies on the ground for most of these two seconds, but only the first touch counts
    // as an entry.
    EXPECT_EQ(log.Count(false), 1);
    // At speed 4 the crate rises about 0.8 and is back after roughly 0.8 s, well within the next
    // 100 steps. Leaving the ground ends the contact, so landing is a new entry.
    BodyOf(crate).SetVelocity(Vector3(0, 4, 0));
    Steps(100);
    EXPECT_EQ(log.Count(false), 2);
}

// The cart owns the Rigidbody and the wheel owns the only collider. One touch is heard once by
// each of the two objects.
TEST_F(PhysicsContactTest, MessagesReachTheBodyObjectAndTheChildColliderObject) {
    Ground();
    GameObject& cart = Make("Cart");
    cart.transform().SetPosition(Vector3(0, 1.0f, 0));
    cart.AddComponent<Rigidbody>();
    ContactRecorder& cartLog = cart.AddComponent<ContactRecorder>();
    GameObject& wheel = Make("Wheel", &cart.transform());
    wheel.AddComponent<SphereCollider>();
    ContactRecorder& wheelLog = wheel.AddComponent<ContactRecorder>();
    Steps(50);
    EXPECT_EQ(cartLog.Count(false), 1);
    EXPECT_EQ(wheelLog.Count(false), 1);
}

TEST_F(PhysicsContactTest, EachChildColliderOfABodyMakesItsOwnContact) {
    GameObject& ground = Ground();
    ContactRecorder& groundLog = ground.AddComponent<ContactRecorder>();
    GameObject& cart = Make("Cart");
    cart.transform().SetPosition(Vector3(0, 1.0f, 0));
    Rigidbody& body = cart.AddComponent<Rigidbody>();
    for (float x : {-1.0f, 1.0f}) {
        GameObject& wheel = Make(x < 0 ? "Left" : "Right", &cart.transform());
        wheel.transform().SetLocalPosition(Vector3(x, 0, 0));
        wheel.AddComponent<SphereCollider>();
    }
    Steps(50);
    ASSERT_EQ(groundLog.entries.size(), 2u);
    std::vector<std::string> names{groundLog.entries[0].other, groundLog.entries[1].other};
    // The two wheels land together and the order of their messages is not part of the test, so the
    // names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Left", "Right"}));
    // The entry names the child that holds the collider, while the body is the one on the parent.
    EXPECT_EQ(groundLog.entries[0].otherBody, &body);
}

// The ball falls from 5 through the gate at 2, with nothing beneath to catch it. Both sides hear
// one trigger entry and no collision.
TEST_F(PhysicsContactTest, TriggerReportsEntriesToBothSidesAndDoesNotBlock) {
    GameObject& gate = Make("Gate");
    gate.transform().SetPosition(Vector3(0, 2, 0));
    gate.AddComponent<BoxCollider>().SetIsTrigger(true);
    ContactRecorder& gateLog = gate.AddComponent<ContactRecorder>();
    GameObject& ball = Ball("Ball", Vector3(0, 5, 0));
    ContactRecorder& ballLog = ball.AddComponent<ContactRecorder>();
    Steps(100);
    ASSERT_EQ(gateLog.Count(true), 1);
    ASSERT_EQ(ballLog.Count(true), 1);
    EXPECT_EQ(gateLog.entries[0].other, "Ball");
    EXPECT_EQ(ballLog.entries[0].other, "Gate");
    EXPECT_TRUE(ballLog.entries[0].otherCollider->isTrigger());
    EXPECT_EQ(gateLog.Count(false) + ballLog.Count(false), 0);
    EXPECT_LT(ball.transform().position().y, 0.0f);  // fell straight through
}

TEST_F(PhysicsContactTest, KinematicBodyEnteringAStaticTriggerFires) {
    GameObject& gate = Make("Gate");
    gate.transform().SetPosition(Vector3(5, 0, 0));
    gate.AddComponent<BoxCollider>().SetIsTrigger(true);
    ContactRecorder& gateLog = gate.AddComponent<ContactRecorder>();
    GameObject& mover = BoxBody("Mover", Vector3(0, 0, 0));
    Rigidbody& body = BodyOf(mover);
    body.SetIsKinematic(true);
    ContactRecorder& moverLog = mover.AddComponent<ContactRecorder>();
    for (int i = 0; i < 60; ++i) {
        // Each target is built from the position reached so far, so a step has to follow every
        // call. Sixty moves of 0.2 make 12 units, taking the mover right through the gate at x = 5
        // and out again, which must still count as one entry.
        body.MovePosition(body.position() + Vector3(0.2f, 0, 0));
        Steps(1);
    }
    EXPECT_EQ(gateLog.Count(true), 1);
    EXPECT_EQ(moverLog.Count(true), 1);
}

// Here the trigger is the moving side and the wall is solid and has no body. At speed 5 the sensor
// covers 10 units in two seconds, so ending beyond z = 6 shows that the wall at 5 did not stop it.
TEST_F(PhysicsContactTest, TriggerCarriedByABodyFiresAgainstStaticColliders) {
    GameObject& wall = Make("Wall");
    wall.transform().SetPosition(Vector3(0, 0, 5));
    wall.AddComponent<BoxCollider>();
    ContactRecorder& wallLog = wall.AddComponent<ContactRecorder>();
    GameObject& sensor = Make("Sensor");
    sensor.AddComponent<SphereCollider>().SetIsTrigger(true);
    Rigidbody& body = sensor.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity(Vector3(0, 0, 5));
    ContactRecorder& sensorLog = sensor.AddComponent<ContactRecorder>();
    Steps(100);
    EXPECT_EQ(wallLog.Count(true), 1);
    EXPECT_EQ(sensorLog.Count(true), 1);
    EXPECT_GT(sensor.transform().position().z, 6.0f);  // a trigger passes through
}

// Both other boxes overlap the wall from the start, one without a body and one kinematic. Neither
// pair contains a dynamic body or a trigger, so the wall hears nothing.
TEST_F(PhysicsContactTest, StaticAndKinematicPairsStaySilent) {
    GameObject& wall = Make("Wall");
    wall.AddComponent<BoxCollider>();
    ContactRecorder& wallLog = wall.AddComponent<ContactRecorder>();
    GameObject& overlapping = Make("Overlapping");
    overlapping.transform().SetPosition(Vector3(0.5f, 0, 0));
    overlapping.AddComponent<BoxCollider>();
    GameObject& ghost = BoxBody("Ghost", Vector3(-0.5f, 0, 0));
    BodyOf(ghost).SetIsKinematic(true);
    Steps(10);
    EXPECT_TRUE(wallLog.entries.empty());
}

TEST_F(PhysicsContactTest, IgnoredLayerPairsPassThroughEachOther) {
    Ground("Ground", 0.0f, 8);
    GameObject& ghost = Ball("Ghost", Vector3(0, 2, 0));
    ghost.SetLayer(9);
    ContactRecorder& log = ghost.AddComponent<ContactRecorder>();
    Physics::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and asked as (9, 8): the matrix is symmetric.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Steps(50);
    EXPECT_LT(ghost.transform().position().y, -1.0f);
    EXPECT_TRUE(log.entries.empty());
    // Colliding again once the matrix allows it, also for a body already on its way.
    Physics::IgnoreLayerCollision(8, 9, false);
    // Placed at x = 3, away from the ghost, which has by now fallen below the ground at x = 0.
    GameObject& ball = Ball("Ball", Vector3(3, 2, 0));
    ball.SetLayer(9);
    Steps(100);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsContactTest, ChangingAnObjectsLayerRefiltersItsPairs) {
    Ground("Ground", 0.0f, 8);
    Physics::IgnoreLayerCollision(8, 9);
    GameObject& ball = Ball("Ball", Vector3(0, 0.5f, 0));
    Steps(50);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
    // The matrix has ignored this pair of layers from the start, and only the ball's layer changes
    // now. The contact it is resting on must be filtered again, or the ball would stay at 0.5.
    ball.SetLayer(9);
    Steps(50);
    EXPECT_LT(ball.transform().position().y, -1.0f);
}

// Destroys the other object from inside the message about it. The collision must not be used after
// that call, and the handler returns without touching it again.
class Destroyer : public Component {
    ENGINE_COMPONENT(Destroyer)
protected:
    void OnCollisionEnter(const Collision& collision) override {
        if (collision.gameObject().name() == "Doomed") {
            Object::DestroyImmediate(&collision.gameObject());
        }
    }
};

class Thrower : public Component {
    ENGINE_COMPONENT(Thrower)
protected:
    void OnCollisionEnter(const Collision&) override { throw std::runtime_error("kaboom"); }
};

TEST_F(PhysicsContactTest, HandlersMayDestroyTheOtherSideOrThrow) {
    GameObject& ground = Ground();
    // The order of these components matters: the destroyer hears first, so for the doomed ball
    // neither the thrower nor the recorder behind it gets a turn.
    ground.AddComponent<Destroyer>();
    ground.AddComponent<Thrower>();
    ContactRecorder& groundLog = ground.AddComponent<ContactRecorder>();
    // Held through a Ref, which tests false once its object is destroyed. A plain reference would
    // dangle by the time it is checked.
    Ref<GameObject> doomed = &Ball("Doomed", Vector3(0, 1, 0));
    doomed->AddComponent<ContactRecorder>();
    GameObject& survivor = Ball("Survivor", Vector3(5, 1, 0));
    survivor.AddComponent<Thrower>();
    Steps(50);
    // The first hearer destroyed one ball: what was left of that message (the ground's other
    // hearers, the ball's own side) was dropped. Exceptions were logged and the step went on.
    EXPECT_FALSE(doomed);
    ASSERT_EQ(groundLog.entries.size(), 1u);
    EXPECT_EQ(groundLog.entries[0].other, "Survivor");
    // Both come from the survivor's landing, one from the thrower on each side. The doomed ball
    // adds none, and the ground's recorder still heard the survivor although the thrower before it
    // had thrown.
    EXPECT_EQ(CountLogs(LogLevel::Error, "kaboom"), 2);
    EXPECT_NEAR(survivor.transform().position().y, 0.5f, 0.02f);
}

class Switcher : public Component {
    ENGINE_COMPONENT(Switcher)
public:
    int heard = 0;

protected:
    void OnCollisionEnter(const Collision&) override {
        // Counted before enabling, so the number includes the message that arrived while the
        // component was still disabled.
        ++heard;
        SetEnabled(true);
    }
};

TEST_F(PhysicsContactTest, DisabledComponentsStillHearSoTheyCanSwitchOn) {
    Ground();
    GameObject& ball = Ball("Ball", Vector3(0, 1, 0));
    Switcher& switcher = ball.AddComponent<Switcher>();
    switcher.SetEnabled(false);
    Steps(50);
    EXPECT_EQ(switcher.heard, 1);
    EXPECT_TRUE(switcher.enabled());
}

}  // namespace
}  // namespace engine
