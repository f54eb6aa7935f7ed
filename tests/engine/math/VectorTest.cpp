/*
 * Checks vector arithmetic, signed angles and vector smoothing. The smoothing is held against the
 * scalar version in Mathf, so the two must stay in agreement when either changes. As there, the
 * velocity is passed by reference and carries over between steps.
 */
#include "engine/math/Vector.h"

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(MathVectorTest, Vector2SignedAngleIsCounterClockwisePositive) {
    struct Case {
        Vector2 from, to;
        float expected;
    };
    // Inputs need not have unit length, and a zero vector gives 0. An exactly opposite vector
    // counts as +180, while the tiny x of 1e-9 tips the turn clockwise and flips the result to
    // -180.
    const Case cases[] = {
        {{0, 1}, {0, 1}, 0},         {{0, 1}, {-1, 0}, 90}, {{0, 1}, {1, 0}, -90},
        {{0, 1}, {0, -1}, 180},      {{0, 1}, {1, 1}, -45}, {{0, 1}, {-3, -3}, 135},
        {{0, 1}, {0, 0}, 0},         {{0, 0}, {1, 0}, 0},   {{1, 0}, {0, 5}, 90},
        {{0, 1}, {1e-9f, -1}, -180},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.expected, 1e-3f)
            << "(" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", " << c.to.y << ")";
    }
}

TEST(MathVectorTest, ArithmeticKeepsTheEngineTypes) {
    const Vector3 a(1, 2, 3);
    const Vector3 b(4, 6, 3);
    // The difference is (3, 4, 0), whose length is 5.
    EXPECT_FLOAT_EQ((b - a).magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance(a, b), 5.0f);
    EXPECT_EQ((a * 2.0f).sqrMagnitude(), 56.0f);
    EXPECT_FLOAT_EQ(Vector2::Distance(Vector2(0, 0), Vector2(3, 4)), 5.0f);
    EXPECT_EQ(-a, Vector3(-1, -2, -3));
    // The compound operators change the vector in place: (5, 8, 6), then (4, 7, 5), then (8, 14,
    // 10). These values are exact in floats, so plain equality works.
    Vector3 sum = a;
    sum += b;
    sum -= Vector3(1, 1, 1);
    sum *= 2.0f;
    EXPECT_EQ(sum, Vector3(8, 14, 10));
    Vector2 flat(1, 2);
    flat += Vector2(1, 1);
    flat /= 2.0f;
    EXPECT_EQ(flat, Vector2(1, 1.5f));
}

TEST(MathVectorTest, SmoothDampAlongOneAxisMatchesTheScalarStep) {
    struct Case {
        Vector3 axis;
        float maxSpeed;
    };
    // The axes have unit length, also (0, 0.6, 0.8), so that distance along the axis equals the
    // scalar value and a speed limit acts alike on both.
    const Case cases[] = {{{1, 0, 0}, Mathf::Infinity},
                          {{0, 0.6f, 0.8f}, Mathf::Infinity},
                          {{1, 0, 0}, 2.0f},
                          {{0, -1, 0}, 0.5f}};
    for (const Case& c : cases) {
        Vector3 position = Vector3::zero();
        Vector3 velocity = Vector3::zero();
        float scalar = 0.0f;
        float scalarVelocity = 0.0f;
        for (int i = 0; i < 50; ++i) {
            position =
                Vector3::SmoothDamp(position, c.axis * 10.0f, velocity, 0.5f, c.maxSpeed, 0.05f);
            scalar = Mathf::SmoothDamp(scalar, 10.0f, scalarVelocity, 0.5f, c.maxSpeed, 0.05f);
            ASSERT_NEAR(Vector3::Distance(position, c.axis * scalar), 0.0f, 1e-4f) << i;
        }
    }
}

TEST(MathVectorTest, SmoothDampLandsOnTheTargetInsteadOfPassingIt) {
    // At speed 100 a step of 0.1 could cover 10 units while only 0.01 is left. The result must be
    // the target itself, with the velocity cleared so that the next step does not carry on past
    // it.
    Vector3 velocity(0, 0, 100);
    const Vector3 result = Vector3::SmoothDamp(Vector3(0, 0, 9.99f), Vector3(0, 0, 10), velocity,
                                               1.0f, Mathf::Infinity, 0.1f);
    EXPECT_EQ(result, Vector3(0, 0, 10));
    EXPECT_EQ(velocity, Vector3::zero());
}

TEST(MathVectorTest, Vector3SignedAngleFollowsTheAxis) {
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f,
                1e-4f);
    // Turning the axis round flips the sign but not the size of the angle.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::down()), -90.0f,
                1e-4f);
    // A zero vector has no direction; the angle is defined as 0 instead of NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0.0f);
}

}  // namespace
}  // namespace engine
