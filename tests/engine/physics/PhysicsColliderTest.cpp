// Colliders joining and leaving the world: enable flags, object activation, geometry, scale and
// parent changes, triggers switched on and off, and surface materials.

#include <gtest/gtest.h>

#include "engine/physics/PhysicMaterial.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using testing::ContactRecorder;
using testing::PhysicsTest;

// Builds small scenes, changes a collider while the world is running, then steps on and reads the
// effect from body heights, ray hits and the physics world's own counts. The scene helpers and the
// stepping come from the shared fixture, whose step is 0.02 s, so 50 steps are one second. Most
// tests first let a body come to rest, because the later change only means something when measured
// from a settled pose. Expected heights follow from the geometry: a body resting on ground whose
// top is at 0 has its centre at half its own height.
class PhysicsColliderTest : public PhysicsTest {
protected:
    // Casts from y = 10 down to y = -10 at z = 0, on all layers. It reports a hit on whatever lies
    // in that column, so callers pick an x where only the collider in question can answer.
    bool HitsAt(float x) {
        return Physics::Raycast(Vector3(x, 10, 0), Vector3::down(), 20.0f, Physics::AllLayers);
    }
};

TEST_F(PhysicsColliderTest, DisablingAColliderRemovesItAndEnablingAddsItBack) {
    // The lambdas capture nothing, so they convert to plain function pointers and each row can
    // carry its own way of switching off and on.
    struct Case {
        const char* label;
        void (*off)(GameObject& ground);
        void (*on)(GameObject& ground);
    };
    const Case cases[] = {
        {"component", [](GameObject& g) { g.GetComponent<BoxCollider>()->SetEnabled(false); },
         [](GameObject& g) { g.GetComponent<BoxCollider>()->SetEnabled(true); }},
        {"object", [](GameObject& g) { g.SetActive(false); },
         [](GameObject& g) { g.SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject& ground = Ground(std::string("Ground ") + c.label);
        GameObject& resting = Ball("Resting", Vector3(0, 0.5f, 0));
        Steps(10);
        EXPECT_NEAR(resting.transform().position().y, 0.5f, 0.02f);
        c.off(ground);
        EXPECT_FALSE(ground.GetComponent<BoxCollider>()->inPhysicsWorld());
        // x = 10 is well away from the ball at x = 0, so only the ground could answer this ray.
        EXPECT_FALSE(HitsAt(10.0f));
        // Half a second of free fall is about 1.2 units at 9.81, which takes the ball from 0.5 to
        // roughly -0.7, past the limit below.
        Steps(25);
        EXPECT_LT(resting.transform().position().y, -0.5f);  // fell through where it stood
        c.on(ground);
        EXPECT_TRUE(ground.GetComponent<BoxCollider>()->inPhysicsWorld());
        EXPECT_TRUE(HitsAt(10.0f));
        // Dropped at x = 3 to stay clear of the first ball, which has sunk at x = 0.
        GameObject& next = Ball("Next", Vector3(3, 1, 0));
        Steps(50);
        EXPECT_NEAR(next.transform().position().y, 0.5f, 0.02f);
        // Clearing the scene gives the second case an empty world, and the zero counts below show
        // that switching off and on left no collider or body behind.
        Object::DestroyImmediate(&ground);
        Object::DestroyImmediate(&resting);
        Object::DestroyImmediate(&next);
        EXPECT_EQ(physics().colliderCount(), 0);
        EXPECT_EQ(physics().bodyCount(), 0);
    }
}

// The cart's body owns two boxes, its own and one on a child a unit lower. The low box reaches
// from 1.5 to 0.5 below the cart's origin, so the cart stands at 1.5 with it and at 0.5 without
// it.
TEST_F(PhysicsColliderTest, DisablingABodysColliderLeavesTheRestOfTheBody) {
    Ground();
    GameObject& cart = Make("Cart");
    cart.transform().SetPosition(Vector3(0, 3, 0));
    cart.AddComponent<Rigidbody>();
    GameObject& low = Make("Low", &cart.transform());
    low.transform().SetLocalPosition(Vector3(0, -1, 0));
    BoxCollider& lowBox = low.AddComponent<BoxCollider>();
    cart.AddComponent<BoxCollider>();
    Steps(100);
    EXPECT_NEAR(cart.transform().position().y, 1.5f, 0.03f);  // standing on the low box
    lowBox.SetEnabled(false);
    Steps(100);
    EXPECT_NEAR(cart.transform().position().y, 0.5f, 0.03f);  // now on its own box
}

TEST_F(PhysicsColliderTest, GeometryChangesTakeEffect) {
    Ground();
    GameObject& crate = BoxBody("Crate", Vector3(0, 0.5f, 0));
    Steps(20);
    // The crate's centre is at 0.5 when its half height becomes 1.5, so the box suddenly reaches
    // down to -1 and the solver has to push it up to 1.5.
    crate.GetComponent<BoxCollider>()->SetSize(Vector3(3, 3, 3));
    Steps(100);
    EXPECT_NEAR(crate.transform().position().y, 1.5f, 0.03f);
    // A scaled object scales its colliders.
    crate.transform().SetLocalScale(Vector3(1, 2, 1));
    // The size of 3 times the y scale of 2 gives a height of 6, so the centre should settle at 3.
    Steps(100);
    EXPECT_NEAR(crate.transform().position().y, 3.0f, 0.03f);
}

TEST_F(PhysicsColliderTest, MovingAStaticColliderWakesWhatSleepsOnIt) {
    GameObject& platform = Ground("Platform");
    GameObject& crate = BoxBody("Crate", Vector3(0, 0.5f, 0));
    Steps(200);
    // Asserted rather than expected, since the rest of the test proves nothing unless the crate is
    // really asleep.
    ASSERT_TRUE(BodyOf(crate).IsSleeping());
    // The top face drops from 0 to -2, so a woken crate lands with its centre at -1.5. One left
    // asleep would hang at 0.5.
    platform.transform().SetPosition(platform.transform().position() + Vector3(0, -2, 0));
    Steps(50);
    EXPECT_NEAR(crate.transform().position().y, -1.5f, 0.03f);
}

// With height 4 and radius 0.5 the tip lies 2 from the centre, so a ray starting 10 out travels 8.
// Along a wrong axis it would meet the capsule's side at 0.5 and report 9.5 instead.
TEST_F(PhysicsColliderTest, CapsuleLiesAlongItsDirection) {
    struct Case {
        int direction;
        Vector3 probe;  // a point inside the capsule's far cap only along its axis
    };
    const Case cases[] = {{0, {1.7f, 0, 0}}, {1, {0, 1.7f, 0}}, {2, {0, 0, 1.7f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        GameObject& pill = Make("Pill" + std::to_string(c.direction));
        CapsuleCollider& capsule = pill.AddComponent<CapsuleCollider>();
        capsule.SetHeight(4.0f);
        capsule.SetRadius(0.5f);
        capsule.SetDirection(c.direction);
        RaycastHit hit;
        // A ray from far out along the axis meets the cap's tip at 2.
        const Vector3 out = c.probe.normalized() * 10.0f;
        ASSERT_TRUE(Physics::Raycast(out, -out, hit));
        EXPECT_NEAR(hit.distance(), 8.0f, 1e-3f);
        Object::DestroyImmediate(&pill);
    }
    GameObject& pill = Make("Pill");
    // Directions 0, 1 and 2 are the x, y and z axes. The next number is rejected with an
    // exception, not clamped.
    EXPECT_THROW(pill.AddComponent<CapsuleCollider>().SetDirection(3), ArgumentOutOfRangeError);
}

// The cart has no collider of its own, so the sphere alone decides its centre of mass. The rock
// keeps its world position when parented, 2 along x from the cart, and the centre of mass moves
// there. Gravity is off so that the cart does not fall in between.
TEST_F(PhysicsColliderTest, ReparentingAColliderMovesItBetweenBodies) {
    GameObject& cart = Make("Cart");
    cart.transform().SetPosition(Vector3(0, 5, 0));
    Rigidbody& body = cart.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    GameObject& rock = Make("Rock");
    rock.transform().SetPosition(Vector3(2, 5, 0));
    SphereCollider& sphere = rock.AddComponent<SphereCollider>();
    Steps(1);
    EXPECT_EQ(sphere.attachedRigidbody(), nullptr);
    rock.transform().SetParent(&cart.transform());
    Steps(1);
    EXPECT_EQ(sphere.attachedRigidbody(), &body);
    EXPECT_NEAR(body.centerOfMass().x, 2.0f, 1e-4f);
    rock.transform().SetParent(nullptr);
    Steps(1);
    EXPECT_EQ(sphere.attachedRigidbody(), nullptr);
}

TEST_F(PhysicsColliderTest, SwitchingATriggerOnAndOff) {
    GameObject& pad = Make("Pad");
    pad.transform().SetPosition(Vector3(0, -0.5f, 0));
    BoxCollider& box = pad.AddComponent<BoxCollider>();
    box.SetSize(Vector3(10, 1, 10));
    ContactRecorder& log = pad.AddComponent<ContactRecorder>();
    GameObject& ball = Ball("Ball", Vector3(0, 0.5f, 0));
    Steps(20);
    EXPECT_EQ(log.Count(false), 1);
    // The pair is already touching here, yet the change must be reported as a new trigger entry.
    // The ball also loses its support and sinks during the next 0.4 s.
    box.SetIsTrigger(true);
    Steps(20);
    EXPECT_EQ(log.Count(true), 1);  // the ball, now inside a trigger
    EXPECT_LT(ball.transform().position().y, 0.4f);
}

TEST_F(PhysicsColliderTest, BouncinessAndFrictionComeFromTheMaterials) {
    PhysicMaterial rubber("Rubber");
    rubber.SetBounciness(1.0f);
    // Maximum makes the pair's bounciness 1 even though the floor's default is 0. Minimum does the
    // same for ice, taking its 0 over the crate's default friction of 0.6.
    rubber.SetBounceCombine(PhysicMaterialCombine::Maximum);
    PhysicMaterial ice("Ice");
    ice.SetDynamicFriction(0.0f);
    ice.SetStaticFriction(0.0f);
    ice.SetFrictionCombine(PhysicMaterialCombine::Minimum);

    GameObject& floor = Ground();
    GameObject& bouncy = Ball("Bouncy", Vector3(0, 3, 0));
    bouncy.GetComponent<SphereCollider>()->SetSharedMaterial(&rubber);
    GameObject& dull = Ball("Dull", Vector3(5, 3, 0));
    Steps(60);
    // Tracking starts after 1.2 s, when the ball has already hit the floor once, so the starting
    // height of 3 cannot pass for a bounce.
    float highest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        highest = std::max(highest, bouncy.transform().position().y);
    }
    EXPECT_GT(highest, 1.5f);
    EXPECT_NEAR(dull.transform().position().y, 0.5f, 0.02f);

    // A sliding crate: the default surface stops it, ice lets it glide.
    floor.GetComponent<BoxCollider>()->SetSharedMaterial(&ice);
    GameObject& crate = BoxBody("Crate", Vector3(-10, 0.5f, 0));
    Steps(5);
    // Half a second at speed 5 carries the crate from x = -10 to about -7.5, still on the 40 wide
    // floor and clear of both balls.
    BodyOf(crate).SetVelocity(Vector3(5, 0, 0));
    Steps(25);
    EXPECT_NEAR(BodyOf(crate).velocity().x, 5.0f, 0.05f);
}

// Each refused value logs one error and leaves the earlier value in place, here the defaults 0,
// 0.6 and 0.6. NaN is tried as well because it is neither below nor above a limit, so a plain
// range comparison can miss it.
TEST_F(PhysicsColliderTest, MaterialValuesOutOfRangeAreRefused) {
    PhysicMaterial material("Odd");
    material.SetBounciness(1.5f);
    material.SetDynamicFriction(-1.0f);
    material.SetStaticFriction(std::nanf(""));
    EXPECT_EQ(CountLogs(LogLevel::Error), 3);
    EXPECT_FLOAT_EQ(material.bounciness(), 0.0f);
    EXPECT_FLOAT_EQ(material.dynamicFriction(), 0.6f);
    EXPECT_FLOAT_EQ(material.staticFriction(), 0.6f);
}

// When two materials disagree, the stronger mode decides, in the rising order Average, Minimum,
// Multiply, Maximum. Minimum against Multiply therefore gives 0.2 * 0.8 = 0.16, not 0.2.
TEST_F(PhysicsColliderTest, CombineModesFollowTheirPriority) {
    using C = PhysicMaterialCombine;
    struct Case {
        C a, b;
        float expected;  // of 0.2 and 0.8
    };
    const Case cases[] = {
        {C::Average, C::Average, 0.5f},   {C::Average, C::Minimum, 0.2f},
        {C::Minimum, C::Multiply, 0.16f}, {C::Multiply, C::Maximum, 0.8f},
        {C::Maximum, C::Average, 0.8f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PhysicMaterial::Combine(0.2f, c.a, 0.8f, c.b), c.expected, 1e-6f);
        // Swapping the two sides must not change the result, since the order of a pair carries no
        // meaning.
        EXPECT_NEAR(PhysicMaterial::Combine(0.8f, c.b, 0.2f, c.a), c.expected, 1e-6f);
    }
}

}  // namespace
}  // namespace engine
