/*
 * Checks the force a damped spring puts on its end A: stiffness times stretch along the line to B,
 * plus damping times the velocity of B relative to A. Velocities come from the positions kept from
 * the previous call, so Init or an earlier Update decides them.
 */
#include "game/common_tools/physics/Spring.h"

#include <gtest/gtest.h>

namespace Brenvale::Physics {
namespace {

using engine::Vector3;

TEST(ToolsPhysicsSpringTest, ForceOnAPullsPushesAndDamps) {
    struct Case {
        const char* name;
        Vector3 a, b;
        float deltaTime, scale;
        Vector3 expected;
    };
    // Each case: stifness 2, damping 0.5, Init((0,0,0), (0,0,2)) for a rest length of 2.
    const Case cases[] = {
        {"stretched and B moving away", {0, 0, 0}, {0, 0, 3}, 1, 1, {0, 0, 2.5f}},
        {"at rest", {0, 0, 0}, {0, 0, 2}, 1, 1, {0, 0, 0}},
        {"compressed by a doubled rest length", {0, 0, 0}, {0, 0, 2}, 1, 2, {0, 0, -4}},
        {"points together: damping only", {1, 0, 0}, {1, 0, 0}, 0.5f, 1, {0, 0, -2}},
        {"no time step: no damping", {0, 0, 0}, {0, 0, 3}, 0, 1, {0, 0, 2}},
    };
    // Stretched case: 2 * (3 - 2) = 2, plus 0.5 * 1 for B moving 1 in 1 s, gives 2.5. With the
    // points together there is no direction to pull in, and damping alone gives 0.5 * (-2 / 0.5) =
    // -2.
    for (const Case& c : cases) {
        Spring spring(2.0f, 0.5f);
        spring.Init({0, 0, 0}, {0, 0, 2});
        EXPECT_EQ(spring.equilibriumDistance, 2.0f);
        const Vector3 force = spring.Update(c.a, c.b, c.deltaTime, c.scale);
        EXPECT_NEAR(force.x, c.expected.x, 1e-5f) << c.name;
        EXPECT_NEAR(force.y, c.expected.y, 1e-5f) << c.name;
        EXPECT_NEAR(force.z, c.expected.z, 1e-5f) << c.name;
        EXPECT_EQ(spring.a, c.a) << c.name;
        EXPECT_EQ(spring.b, c.b) << c.name;
    }
}

// The stored points start at the origin, so A seems to move at 1 and damping alone pulls it back.
TEST(ToolsPhysicsSpringTest, FirstUpdateWithoutInitMeasuresFromTheOrigin) {
    Spring spring(0.0f, 1.0f);
    const Vector3 force = spring.Update({1, 0, 0}, {0, 0, 0}, 1.0f, 1.0f);
    EXPECT_EQ(force, Vector3(-1, 0, 0));
    EXPECT_EQ(spring.equilibriumDistance, 0.0f);
}

}  // namespace
}  // namespace Brenvale::Physics
