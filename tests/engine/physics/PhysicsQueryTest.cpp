// Ray and sphere casts: layer masks, triggers, overlaps at the start, children of compound bodies
// and bad input.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using testing::PhysicsTest;

// Places box and sphere colliders in small scenes and casts rays and swept spheres at them
// straight away, with no simulation step in between. The two layer numbers let a mask such as 1 <<
// kRoad admit the ground and the trigger while shutting out the prop. Expected distances and
// points are worked out from each object's centre and half size, and failed queries are checked
// down to what they log.
constexpr int kRoad = 8;
constexpr int kProps = 9;

class PhysicsQueryTest : public PhysicsTest {
protected:
    // Ground on the road layer (top at 0), a prop box on another layer floating above it
    // (y 1.5..2.5), and a trigger on the road layer above both (y 4..5).
    void BuildStack() {
        // The trigger shares the ground's layer, so a road-only cast that counted triggers would
        // stop at y 5 instead of reaching the ground. Both boxes keep the default size of 1, which
        // puts their faces half a unit above and below the centre.
        Ground("Ground", 0.0f, kRoad);
        GameObject& prop = Make("Prop");
        prop.SetLayer(kProps);
        prop.transform().SetPosition(Vector3(0.0f, 2.0f, 0.0f));
        prop.AddComponent<BoxCollider>();
        GameObject& trigger = Make("Trigger");
        trigger.SetLayer(kRoad);
        trigger.transform().SetPosition(Vector3(0.0f, 4.5f, 0.0f));
        trigger.AddComponent<BoxCollider>().SetIsTrigger(true);
    }
};

TEST_F(PhysicsQueryTest, SphereCastHonoursLayerMaskAndIgnoresTriggers) {
    BuildStack();
    struct Case {
        const char* label;
        Vector3 origin;
        int mask;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // Each distance is how far the sphere's centre travels, not the gap to the surface. For the
    // prop that is 8 - 2.5 (its top) - 0.5 (the radius) = 5. A cast that starts inside the prop
    // passes through it and travels 2 - 0.5 = 1.5 to the ground.
    const Case cases[] = {
        {"road only: through prop and trigger", {0, 8, 0}, 1 << kRoad, "Ground", 8.0f - 0.5f},
        {"props only", {0, 8, 0}, 1 << kProps, "Prop", 8.0f - 2.5f - 0.5f},
        {"all layers: the nearest solid", {0, 8, 0}, Physics::AllLayers, "Prop", 8.0f - 3.0f},
        {"no layers", {0, 8, 0}, 0, nullptr, 0.0f},
        {"starting inside the prop", {0, 2, 0}, Physics::AllLayers, "Ground", 2.0f - 0.5f},
        {"starting inside the trigger", {0, 4.5f, 0}, 1 << kProps, "Prop", 4.5f - 3.0f},
        {"beside everything", {30, 8, 30}, Physics::AllLayers, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RaycastHit hit;
        const bool found = Physics::SphereCast(c.origin, 0.5f, Vector3::down(), hit, 20.0f, c.mask);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) {
            EXPECT_EQ(hit.collider(), nullptr);
            continue;
        }
        EXPECT_EQ(hit.collider()->gameObject().name(), c.expected);
        EXPECT_NEAR(hit.distance(), c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal().y, 1.0f, 1e-3f);
        // The contact point lies one radius below the stopped centre: for the prop 8 - 5 - 0.5 =
        // 2.5, its top face.
        EXPECT_NEAR(hit.point().y, c.origin.y - c.distance - 0.5f, 1e-3f);
    }
}

TEST_F(PhysicsQueryTest, SphereCastStopsShortOfTheMaximumDistance) {
    Ground("Ground", 0.0f, kRoad);
    RaycastHit hit;
    // The sphere's bottom starts 1 above the ground.
    EXPECT_FALSE(Physics::SphereCast(Vector3(0, 1.5f, 0), 0.5f, Vector3::down(), hit, 0.99f));
    // 0.99 and 1.01 bracket the free distance of 1.5 - 0.5 = 1, so the test doesn't depend on how
    // an exact tie is settled.
    EXPECT_TRUE(Physics::SphereCast(Vector3(0, 1.5f, 0), 0.5f, Vector3::down(), hit, 1.01f));
    EXPECT_NEAR(hit.distance(), 1.0f, 1e-3f);
    // A sphere already resting on the ground overlaps it: no hit.
    EXPECT_FALSE(Physics::SphereCast(Vector3(0, 0.4f, 0), 0.5f, Vector3::down(), hit, 1.0f));
}

TEST_F(PhysicsQueryTest, RaycastHitsFirstSolidAndSkipsWhatContainsItsOrigin) {
    BuildStack();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 8, 0), Vector3::down(), hit));
    EXPECT_EQ(hit.collider()->gameObject().name(), "Prop");
    EXPECT_NEAR(hit.distance(), 8.0f - 2.5f, 1e-4f);
    EXPECT_NEAR(hit.point().y, 2.5f, 1e-4f);
    // The origin is the prop's centre, so the ray has to leave that box and report the ground
    // below it.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 2, 0), Vector3::down(), hit));
    EXPECT_EQ(hit.collider()->gameObject().name(), "Ground");
    EXPECT_EQ(hit.rigidbody(), nullptr);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 8, 0), Vector3::up()));
    // The "Ignore Raycast" layer is left out unless asked for.
    GameObject& hidden = Make("Hidden");
    // This box spans y 5.5 to 6.5, nearer to the origin than the prop, so the default cast returns
    // the prop only if it filters out layer 2.
    hidden.SetLayer(2);
    hidden.transform().SetPosition(Vector3(0, 6, 0));
    hidden.AddComponent<BoxCollider>();
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 8, 0), Vector3::down(), hit));
    EXPECT_EQ(hit.collider()->gameObject().name(), "Prop");
    ASSERT_TRUE(
        Physics::Raycast(Vector3(0, 8, 0), Vector3::down(), hit, 100.0f, Physics::AllLayers));
    EXPECT_EQ(hit.collider()->gameObject().name(), "Hidden");
}

TEST_F(PhysicsQueryTest, CastsTellTheChildrenOfABodyApart) {
    GameObject& cart = Make("Cart");
    cart.transform().SetPosition(Vector3(0, 1, 0));
    Rigidbody& body = cart.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    GameObject& near = Make("Near", &cart.transform());
    near.SetLayer(kProps);
    near.transform().SetLocalPosition(Vector3(0, 0, -2));
    near.AddComponent<BoxCollider>();
    GameObject& far = Make("Far", &cart.transform());
    far.SetLayer(kRoad);
    far.transform().SetLocalPosition(Vector3(0, 0, 2));
    far.AddComponent<SphereCollider>();

    RaycastHit hit;
    // The road mask lets the ray pass the nearer child, whose front is at z -2.5, and reach the
    // sphere's front at 2 - 0.5 = 1.5. From z -10 that is 11.5.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 1, -10), Vector3::forward(), hit, 50.0f, 1 << kRoad));
    EXPECT_EQ(hit.collider()->gameObject().name(), "Far");
    EXPECT_EQ(hit.rigidbody(), &body);
    // The collider names the child that was hit, while the rigidbody and the transform belong to
    // the parent that carries the body.
    EXPECT_EQ(hit.transform(), &cart.transform());
    EXPECT_NEAR(hit.distance(), 10.0f + 2.0f - 0.5f, 1e-3f);
    ASSERT_TRUE(Physics::SphereCast(Vector3(0, 1, -10), 0.25f, Vector3::forward(), hit, 50.0f));
    EXPECT_EQ(hit.collider()->gameObject().name(), "Near");
}

TEST_F(PhysicsQueryTest, QueriesSeeTransformChangesAtOnce) {
    GameObject& ground = Ground("Ground", 0.0f, kRoad);
    RaycastHit hit;
    ground.transform().SetPosition(Vector3(0, 4.5f, 0));  // top now at 5
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3::down(), hit));
    EXPECT_NEAR(hit.distance(), 5.0f, 1e-4f);
    ground.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 10, 0), Vector3::down(), hit));
}

TEST_F(PhysicsQueryTest, BadInputFindsNothingAndSaysWhy) {
    Ground();
    const float nan = std::nanf("");
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(nan, 5, 0), Vector3::down(), hit));
    EXPECT_FALSE(Physics::SphereCast(Vector3(0, 5, 0), nan, Vector3::down(), hit));
    EXPECT_FALSE(Physics::SphereCast(Vector3(0, 5, 0), -1.0f, Vector3::down(), hit));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down(), hit, nan));
    EXPECT_EQ(CountLogs(LogLevel::Error), 4);
    EXPECT_TRUE(HasLog(LogLevel::Error, "Physics.Raycast"));
    EXPECT_TRUE(HasLog(LogLevel::Error, "Physics.SphereCast"));
    // Without this the log checked at the end would still hold the four errors above.
    ClearLogs();
    // Degenerate but harmless: no hit, no message.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3::zero(), hit));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3::down(), hit, -1.0f));
    // Unlike -1, a radius of 0 is valid: the sphere shrinks to a point and still hits the ground.
    EXPECT_TRUE(Physics::SphereCast(Vector3(0, 5, 0), 0.0f, Vector3::down(), hit));
    EXPECT_TRUE(logs().empty());
}

}  // namespace
}  // namespace engine
