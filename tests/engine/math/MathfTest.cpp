/*
 * Checks the scalar helpers for wrapping, angles, clamping, rounding, comparison and smoothing,
 * mostly through tables of inputs and expected results. The edge cases matter most: exact
 * multiples, half turns, ties, NaN, infinities and steps of zero length. The smoothing functions
 * carry state in a velocity passed by reference, so a caller must keep that variable from one step
 * to the next.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(MathMathfTest, RepeatLoopsIntoTheLength) {
    struct Case {
        float t, length, expected;
    };
    // Negative input wraps upwards, so -10 becomes 350, and a whole multiple of the length gives
    // 0, not the length.
    const Case cases[] = {
        {0.0f, 360.0f, 0.0f},     {360.0f, 360.0f, 0.0f},  {370.0f, 360.0f, 10.0f},
        {-10.0f, 360.0f, 350.0f}, {-360.0f, 360.0f, 0.0f}, {725.0f, 360.0f, 5.0f},
        {2.5f, 1.0f, 0.5f},       {-0.25f, 1.0f, 0.75f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.expected) << c.t << " in " << c.length;
    }
    // Never outside [0, length], also where the subtraction rounds.
    const float tiny = Mathf::Repeat(-1e-8f, 360.0f);
    // The exact answer lies 1e-8 below 360, but floats of that size are about 3e-5 apart, so it
    // rounds to 360 itself. The upper bound is therefore inclusive.
    EXPECT_GE(tiny, 0.0f);
    EXPECT_LE(tiny, 360.0f);
}

TEST(MathMathfTest, DeltaAngleIsTheShortestSignedTurn) {
    struct Case {
        float current, target, expected;
    };
    // Results lie in (-180, 180]. A half turn comes out as +180 in both directions, while 181 is
    // shorter the other way round and gives 181 - 360 = -179.
    const Case cases[] = {
        {0, 90, 90},    {90, 0, -90},  {350, 10, 20},  {10, 350, -20}, {0, 180, 180}, {180, 0, 180},
        {0, -180, 180}, {0, 540, 180}, {-720, 30, 30}, {0, 181, -179}, {45, 45, 0},   {270, -90, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.expected)
            << c.current << " -> " << c.target;
    }
}

TEST(MathMathfTest, ClampKeepsValuesInsideAndPassesNaN) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-5.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(0.5f, 0.0f, 1.0f), 0.5f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-7, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    // Inverted bounds: the lower bound is tested first.
    EXPECT_EQ(Mathf::Clamp(0.5f, 1.0f, 0.0f), 1.0f);
    // Comparisons with NaN are false, so neither bound replaces it.
    EXPECT_TRUE(std::isnan(Mathf::Clamp(kNaN, 0.0f, 1.0f)));
}

TEST(MathMathfTest, RoundingSendsHalvesToEven) {
    struct Case {
        float value;
        int expected;
    };
    // Ties go to the even neighbour, so 0.5 and 2.5 round down while 1.5 and 3.5 round up. At
    // 8388609, which is 2^23 + 1, floats are 1 apart: rounding by adding a half and taking the
    // floor would give 8388610.
    const Case cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {2.4999f, 2},
        {2.5001f, 3},
        {-2.5001f, -3},
        {0.0f, 0},
        {1e9f, 1000000000},
        {8388609.0f, 8388609},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
    }
    // Converting an out-of-range float to an integer is undefined in C++, so infinities have to
    // saturate explicitly and NaN needs a fixed result, the smallest integer.
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::infinity()),
              std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Mathf::RoundToInt(-std::numeric_limits<float>::infinity()),
              std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Mathf::RoundToInt(kNaN), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(MathMathfTest, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // The allowed difference grows with the operands: 0.5 passes at a million, although 0.0001
    // fails at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Next to zero a relative tolerance shrinks to almost nothing, so even 1e-30 counts as
    // different.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathMathfTest, AngleHelpersGoTheShortWay) {
    // The shortest turn from 350 to 10 is +20, and half of it gives 360; the result is not wrapped
    // back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // A step larger than the 20 degrees left lands on the target as it was passed in, 10 and not
    // 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
    // The value climbs to 2 and falls back to 0 over a period of 4, so 3 is on the way down and 5
    // is on the way up again.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    // A range of zero length gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 15.0f), 1.0f);
}

TEST(MathMathfTest, SmoothDampStepsMatchTheCriticallyDampedSpring) {
    // Worked by hand: smooth time 1 gives omega 2; a step of 0.1 gives x 0.2 and a decay of
    // 1 / (1 + 0.2 + 0.48 * 0.04 + 0.235 * 0.008) = 0.8189472.
    struct Case {
        const char* name;
        float current, target, velocity, smoothTime, maxSpeed, deltaTime;
        float expectedValue, expectedVelocity;
    };
    // From rest the gap is -10 and the step adds 2 * -10 * 0.1 = -2, so the value is 10 - 12 *
    // 0.8189472 = 0.1726341. A speed limit of 1 cuts the gap to maxSpeed * smoothTime = 1, which
    // gives a tenth of that.
    const Case cases[] = {
        {"from rest", 0, 10, 0, 1, Mathf::Infinity, 0.1f, 0.1726341f, 3.2757886f},
        {"speed limited", 0, 10, 0, 1, 1, 0.1f, 0.0172634f, 0.3275789f},
        {"downwards", 10, 0, 0, 1, Mathf::Infinity, 0.1f, 9.827366f, -3.2757886f},
        {"overshoot lands on the target", 9.99f, 10, 100, 1, Mathf::Infinity, 0.1f, 10, 0},
        {"no time passes", 3, 10, 5, 1, Mathf::Infinity, 0, 3, 5},
        {"no time passes at the target", 10, 10, 0, 1, Mathf::Infinity, 0, 10, 0},
        {"smooth time 0 counts as 0.0001", 0, 10, 0, 0, Mathf::Infinity, 0.02f, 9.999735f,
         5.291985f},
    };
    for (const Case& c : cases) {
        // SmoothDamp writes the new velocity back through its reference, so each case needs its
        // own variable.
        float velocity = c.velocity;
        const float value =
            Mathf::SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
        EXPECT_NEAR(value, c.expectedValue, 1e-5f) << c.name;
        EXPECT_NEAR(velocity, c.expectedVelocity, 1e-5f) << c.name;
        // With no time passed, a velocity worked out by dividing by the step would be 0 / 0 at the
        // target.
        EXPECT_FALSE(std::isnan(velocity)) << c.name;
    }
}

TEST(MathMathfTest, SmoothDampApproachesWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int i = 0; i < 200; ++i) {
        // The same velocity is fed back on every step. Over 4 seconds, more than 13 smooth times,
        // the value may only rise and must never pass 10.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        EXPECT_LE(value, 10.0f);
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(MathMathfTest, SmoothDampAngleTurnsAcrossZero) {
    float velocity = 0.0f;
    float angle = 350.0f;
    for (int i = 0; i < 300; ++i) {
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.02f);
    }
    EXPECT_NEAR(angle, 370.0f, 1e-2f);  // the nearest equivalent of 10, not a turn back
}

}  // namespace
}  // namespace engine
