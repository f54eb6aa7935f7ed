// QuaternionUtils: the smooth turn of the runner toward its look direction, and the rate
// conversions that come with it.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/race/runner/QuaternionUtils.h"
#include "tests/game/race/runner/RunnerTestSupport.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using race::testing::CaseName;

float Dot4(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

void ExpectSame(const Quaternion& actual, const Quaternion& expected, float tolerance = 1e-6f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}

struct RestCase {
    const char* name;
    bool oppositeSign;
};

class RaceRunnerQuaternionRestTest : public ::testing::TestWithParam<RestCase> {};

// q and -q are one rotation: at rest on either there is nothing to do.
TEST_P(RaceRunnerQuaternionRestTest, AtRestOnTheTargetStaysThere) {
    const Quaternion rot = Quaternion::Euler(10.0f, 70.0f, -5.0f);
    const Quaternion target =
        GetParam().oppositeSign ? Quaternion(-rot.x, -rot.y, -rot.z, -rot.w) : rot;
    Quaternion deriv(0.0f, 0.0f, 0.0f, 0.0f);

    const Quaternion result = QuaternionUtils::SmoothDamp(rot, target, deriv, 0.5f, 0.02f);

    ExpectSame(result, rot);
    ExpectSame(deriv, Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
}

INSTANTIATE_TEST_SUITE_P(Cases, RaceRunnerQuaternionRestTest,
                         ::testing::Values(RestCase{"SameSign", false},
                                           RestCase{"OppositeSign", true}),
                         CaseName());

TEST(RaceRunnerQuaternionUtilsTest, NoTimeStepReturnsTheRotationAndKeepsTheRate) {
    const Quaternion rot = Quaternion::Euler(0.0f, 30.0f, 0.0f);
    const Quaternion target = Quaternion::Euler(0.0f, 120.0f, 0.0f);
    Quaternion deriv(0.1f, 0.2f, 0.3f, 0.4f);

    const Quaternion result = QuaternionUtils::SmoothDamp(rot, target, deriv, 0.5f, 0.0f);

    ExpectSame(result, rot);
    ExpectSame(deriv, Quaternion(0.1f, 0.2f, 0.3f, 0.4f));
}

TEST(RaceRunnerQuaternionUtilsTest, ConvergesOnTheTargetWithAUnitResultAndATangentRate) {
    Quaternion rot = Quaternion::identity();
    const Quaternion target = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    Quaternion deriv(0.0f, 0.0f, 0.0f, 1.0f);  // the controller's starting state
    for (int i = 0; i < 300; ++i) {
        rot = QuaternionUtils::SmoothDamp(rot, target, deriv, 0.2f, 0.02f);
        ASSERT_NEAR(Dot4(rot, rot), 1.0f, 1e-4f) << "step " << i;
        ASSERT_NEAR(Dot4(deriv, rot), 0.0f, 1e-4f) << "step " << i;
    }
    EXPECT_LT(Quaternion::Angle(rot, target), 0.5f);
}

TEST(RaceRunnerQuaternionUtilsTest, ExactlyPerpendicularTargetIsApproachedFromTheNegatedSide) {
    // A dot product of exactly 0 negates the target: (1, 0, 0, 0) is approached as
    // (-1, 0, 0, 0), so x heads negative.
    const Quaternion rot(0.0f, 0.0f, 0.0f, 1.0f);
    const Quaternion target(1.0f, 0.0f, 0.0f, 0.0f);
    Quaternion deriv(0.0f, 0.0f, 0.0f, 0.0f);

    const Quaternion result = QuaternionUtils::SmoothDamp(rot, target, deriv, 0.3f, 0.02f);

    EXPECT_LT(result.x, 0.0f);
    EXPECT_GT(result.w, 0.0f);
}

TEST(RaceRunnerQuaternionUtilsTest, CollapsedResultLeavesTheRateFinite) {
    // A long step toward four zeros ends within 0.00001 of zero, which normalises to all zero:
    // there is no direction left to keep the rate tangent to, and it must not become NaN.
    const Quaternion rot(0.0f, 0.0f, 0.0f, 1.0f);
    const Quaternion target(0.0f, 0.0f, 0.0f, 0.0f);
    Quaternion deriv(1.0f, 2.0f, 3.0f, 4.0f);

    const Quaternion result = QuaternionUtils::SmoothDamp(rot, target, deriv, 0.0f, 1.0f);

    ExpectSame(result, Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(std::isfinite(deriv.x) && std::isfinite(deriv.y) && std::isfinite(deriv.z) &&
                std::isfinite(deriv.w));
}

TEST(RaceRunnerQuaternionUtilsTest, AngularVelocityAndRateConvertBothWays) {
    const Quaternion current = Quaternion::Euler(20.0f, 40.0f, 10.0f);
    const Vector3 angularVelocity(0.3f, -1.2f, 0.7f);

    const Quaternion deriv = QuaternionUtils::AngVelToDeriv(current, angularVelocity);
    const Vector3 back = QuaternionUtils::DerivToAngVel(current, deriv);

    EXPECT_NEAR(back.x, angularVelocity.x, 1e-5f);
    EXPECT_NEAR(back.y, angularVelocity.y, 1e-5f);
    EXPECT_NEAR(back.z, angularVelocity.z, 1e-5f);
}

TEST(RaceRunnerQuaternionUtilsTest, IntegratingASpinTurnsAboutItsAxis) {
    Quaternion rotation = Quaternion::identity();
    const Vector3 spin(0.0f, engine::Mathf::PI / 2.0f, 0.0f);  // a quarter turn per second
    for (int i = 0; i < 1000; ++i) {
        rotation = QuaternionUtils::IntegrateRotation(rotation, spin, 0.001f);
    }
    EXPECT_LT(Quaternion::Angle(rotation, Quaternion::Euler(0.0f, 90.0f, 0.0f)), 0.2f);
    ExpectSame(QuaternionUtils::IntegrateRotation(rotation, spin, 0.0f), rotation);
}

}  // namespace
