/*
 * Checks how a curve turns a time into a value and how its key list stays ordered. Evaluation
 * blends the two keys around the time with Hermite weights and their tangents, and holds the end
 * values outside the keys. That depends on keys sorted by time, which adding a key maintains and
 * which direct writes to the public list must restore by sorting before evaluating.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Errors.h"

namespace engine {
namespace {

TEST(MathAnimationCurveTest, EvaluatesHermiteSegmentsAndClampsOutside) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // The fourth Keyframe argument is the tangent leaving the key, the third the one arriving. For
    // the scaled ease, time 3 in the span 2 to 6 is t = 0.25, so the value is 10 + 0.15625 * 10 =
    // 11.5625. A linear curve of zero length yields its second value.
    const Case cases[] = {
        {"empty curve", AnimationCurve(), 0.5f, 0.0f},
        {"single key before", AnimationCurve{Keyframe(1, 7)}, -5.0f, 7.0f},
        {"single key after", AnimationCurve{Keyframe(1, 7)}, 5.0f, 7.0f},
        {"linear middle", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        {"linear before start", AnimationCurve::Linear(0, 0, 2, 4), -1.0f, 0.0f},
        {"linear after end", AnimationCurve::Linear(0, 0, 2, 4), 3.0f, 4.0f},
        {"linear on a key", AnimationCurve::Linear(0, 0, 2, 4), 2.0f, 4.0f},
        {"ease in-out middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        // Flat tangents: 3t^2 - 2t^3 at t = 0.25.
        {"ease in-out quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease in-out scaled span", AnimationCurve::EaseInOut(2, 10, 6, 20), 3.0f, 11.5625f},
        // Slope 1 out of the first key, flat into the second:
        // (t^3 - 2t^2 + t) * 1 + (3t^2 - 2t^3) * 1 at t = 0.5.
        {"tangent out of the first key", AnimationCurve{Keyframe(0, 0, 0, 1), Keyframe(1, 1)}, 0.5f,
         0.625f},
        {"stepped by an infinite tangent", AnimationCurve{Keyframe(0, 3, 0, inf), Keyframe(1, 9)},
         0.99f, 3.0f},
        {"three keys, second segment",
         AnimationCurve{Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, 1), Keyframe(3, 3, 1, 1)}, 2.0f,
         2.0f},
        {"keys given out of order", AnimationCurve{Keyframe(1, 10), Keyframe(0, 0)}, 0.0f, 0.0f},
        {"constant", AnimationCurve::Constant(0, 1, 0.75f), 0.3f, 0.75f},
        {"zero-length linear", AnimationCurve::Linear(1, 2, 1, 5), 1.5f, 5.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
    }
    // A NaN time must come out as NaN instead of being clamped to one of the end keys.
    EXPECT_TRUE(std::isnan(AnimationCurve::Linear(0, 0, 1, 1).Evaluate(std::nanf(""))));
}

TEST(MathAnimationCurveTest, AddKeyKeepsTimeOrderAndRefusesDuplicates) {
    AnimationCurve curve;
    // The result is the index at which the key was inserted: 0.0 goes in front of 1.0 and gets 0,
    // then 0.5 goes between them and gets 1. A time already present gives -1 and leaves the old
    // value in place.
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 5.0f), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 99.0f), -1);
    ASSERT_EQ(curve.length(), 3u);
    EXPECT_EQ(curve.keys[1].value, 5.0f);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.keys.front().time, 0.5f);
    // Two keys remain after the removal, so 2 is one past the end.
    EXPECT_THROW(curve.RemoveKey(2), ArgumentOutOfRangeError);
    EXPECT_THROW(curve.RemoveKey(-1), ArgumentOutOfRangeError);
}

TEST(MathAnimationCurveTest, KeysWrittenDirectlyCanBeSorted) {
    AnimationCurve curve;
    // Assigning the list bypasses the ordering done by AddKey, so SortKeys has to run before
    // Evaluate.
    curve.keys = {Keyframe(2, 20), Keyframe(0, 0), Keyframe(1, 10)};
    curve.SortKeys();
    EXPECT_EQ(curve.keys[0].time, 0.0f);
    EXPECT_EQ(curve.keys[2].time, 2.0f);
    EXPECT_NEAR(curve.Evaluate(1.0f), 10.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
