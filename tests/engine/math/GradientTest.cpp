/*
 * Checks that a gradient looks up colour and alpha in two independent key lists and joins the
 * results. Both lists are searched by time, so they must be ordered, which SetKeys takes care of.
 * An empty list falls back to white or to opaque.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectColorNear(const Color& actual, const Color& expected, const char* name) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << name;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << name;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << name;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << name;
}

TEST(MathGradientTest, BlendsColourAndAlphaKeysSeparately) {
    const Gradient redToBlue(
        {GradientColorKey(Color::red(), 0.0f), GradientColorKey(Color::blue(), 1.0f)},
        {GradientAlphaKey(1.0f, 0.0f), GradientAlphaKey(0.0f, 0.5f)});
    Gradient fixed = redToBlue;
    fixed.mode = Gradient::GradientMode::Fixed;
    struct Case {
        const char* name;
        // A reference, so the table makes no copies. The temporary Gradient() in the last row
        // lives as long as the table only because the struct is an aggregate initialised with
        // braces; a constructor would leave the reference dangling.
        const Gradient& gradient;
        float time;
        Color expected;
    };
    // At 0.25 the colour is a quarter of the way to blue, while alpha is already halfway, 0.25 /
    // 0.5, down to 0.
    const Case cases[] = {
        {"start", redToBlue, 0.0f, Color(1, 0, 0, 1)},
        {"quarter", redToBlue, 0.25f, Color(0.75f, 0, 0.25f, 0.5f)},
        {"after the last alpha key", redToBlue, 0.75f, Color(0.25f, 0, 0.75f, 0)},
        {"before the start", redToBlue, -1.0f, Color(1, 0, 0, 1)},
        {"past the end", redToBlue, 2.0f, Color(0, 0, 1, 0)},
        {"fixed holds the next key", fixed, 0.25f, Color(0, 0, 1, 0)},
        {"fixed on a key", fixed, 0.0f, Color(1, 0, 0, 1)},
        {"default is opaque white", Gradient(), 0.3f, Color::white()},
    };
    for (const Case& c : cases) {
        ExpectColorNear(c.gradient.Evaluate(c.time), c.expected, c.name);
    }
}

TEST(MathGradientTest, KeysAreOrderedAndMayBeMissing) {
    Gradient gradient;
    gradient.SetKeys(
        {GradientColorKey(Color::white(), 1.0f), GradientColorKey(Color::black(), 0.0f)}, {});
    EXPECT_EQ(gradient.colorKeys.front().time, 0.0f);
    ExpectColorNear(gradient.Evaluate(0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f), "grey, opaque");
    // With both lists empty now, the result is the white and opaque fallback.
    gradient.colorKeys.clear();
    ExpectColorNear(gradient.Evaluate(0.5f), Color::white(), "no keys at all");
}

}  // namespace
}  // namespace engine
