/*
 * Checks the PID controller for vectors and the rotation controller that drives two of them, one
 * for the forward axis and one for the up axis. The vector controller limits the length of its
 * output and drops the step's integration when it does so. The rotation controller turns two
 * orientations into an axis error for each inner controller and hands back two torques.
 */
#include "game/common_tools/physics/Vector3PIDController.h"

#include <gtest/gtest.h>

#include "game/common_tools/physics/RotationPIDController.h"

namespace Brenvale::Physics::PID {
namespace {

using engine::Quaternion;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << name;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << name;
}

TEST(ToolsPhysicsVector3PIDControllerTest, LimitShortensOutputAndTakesBackIntegration) {
    struct Case {
        const char* name;
        float kP, kI, kD;
        bool clampOutput;
        float maxMagnitude;
        Vector3 setPoint;
        float deltaTime;
        Vector3 expectedOutput, expectedIntegral;
    };
    // (3, 4, 0) has length 5, so a limit of 1 scales it to (0.6, 0.8, 0) with its direction kept.
    // In the integral case -2 * 0.5 = -1 is longer than 0.5, so the output is cut to -0.5 and the
    // integral goes back to 0.
    const Case cases[] = {
        {"limited", 1, 0, 0, true, 1, {3, 4, 0}, 1, {0.6f, 0.8f, 0}, {0, 0, 0}},
        {"unlimited", 1, 0, 0, false, 1, {3, 4, 0}, 1, {3, 4, 0}, {3, 4, 0}},
        {"under the limit", 1, 0, 0, true, 10, {3, 4, 0}, 1, {3, 4, 0}, {3, 4, 0}},
        // Unlike the scalar controller the integration is taken back whatever the direction.
        {"limited with integral", 0, 1, 0, true, 0.5f, {0, 0, -2}, 0.5f, {0, 0, -0.5f}, {0, 0, 0}},
        {"derivative kick", 0, 0, 1, false, 0, {0, 1, 0}, 0.25f, {0, 4, 0}, {0, 0.25f, 0}},
        {"zero step", 1, 1, 1, false, 0, {0, 1, 0}, 0, {0, 1, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Vector3PIDController pid;
        pid.Initialize(c.kP, c.kI, c.kD, c.clampOutput, c.maxMagnitude);
        // With zero feedback the error equals the set point, which the check of lastError below
        // relies on.
        const Vector3 output = pid.Update(c.setPoint, Vector3::zero(), c.deltaTime);
        ExpectNear(output, c.expectedOutput, c.name);
        ExpectNear(pid.integral, c.expectedIntegral, c.name);
        ExpectNear(pid.lastError, c.setPoint, c.name);
    }
}

// SetK takes the derivative gain second and the integral gain third, while Initialize takes them
// the other way round, so replacing one call by the other with the same arguments exchanges the
// two gains.
TEST(ToolsPhysicsVector3PIDControllerTest, SetKTakesProportionalDerivativeIntegral) {
    Vector3PIDController pid;
    pid.Update({1, 0, 0}, Vector3::zero(), 0.1f);
    pid.SetK(1, 2, 3);
    EXPECT_EQ(pid.kP, 1.0f);
    EXPECT_EQ(pid.kD, 2.0f);
    EXPECT_EQ(pid.kI, 3.0f);
    EXPECT_NE(pid.lastError, Vector3::zero());  // no reset
}

TEST(ToolsPhysicsVector3PIDControllerTest, ParametersCopyTheFiveSettings) {
    Vector3PIDController pid;
    pid.Initialize(2, 3, 4, true, 7);
    const auto asset = pid.Parameters();
    Vector3PIDController copy;
    copy.Initialize(*asset);
    EXPECT_EQ(copy.kP, 2.0f);
    EXPECT_EQ(copy.kI, 3.0f);
    EXPECT_EQ(copy.kD, 4.0f);
    EXPECT_TRUE(copy.clampOutput);
    EXPECT_EQ(copy.maxMagnitude, 7.0f);
}

TEST(ToolsPhysicsRotationPIDControllerTest, TorquesTurnTheAxesTowardTheSetPoint) {
    struct Case {
        const char* name;
        Quaternion setPoint, feedback;
        Vector3 expectedForward, expectedUp;
    };
    const Case cases[] = {
        {"already there", Quaternion::Euler(10, 20, 30), Quaternion::Euler(10, 20, 30),
         Vector3::zero(), Vector3::zero()},
        // Yaw of 90: forward must turn about +y; up already matches.
        {"yaw", Quaternion::Euler(0, 90, 0), Quaternion::identity(), {0, 1, 0}, Vector3::zero()},
        // Roll of 90: up must turn about +z; forward already matches.
        {"roll", Quaternion::Euler(0, 0, 90), Quaternion::identity(), Vector3::zero(), {0, 0, 1}},
    };
    for (const Case& c : cases) {
        RotationPIDController pid;
        // A proportional gain of 1 alone makes each torque equal to its axis error: for the yaw,
        // forward goes from +z to +x, and z cross x is +y.
        pid.Initialize(1, 0, 0, false, 0);
        // Non-zero at the start, so that a torque left unwritten would fail the cases that expect
        // zero.
        Vector3 forwardTorque(9, 9, 9);
        Vector3 upTorque(9, 9, 9);
        pid.Update(c.setPoint, c.feedback, 1.0f, forwardTorque, upTorque);
        ExpectNear(forwardTorque, c.expectedForward, c.name);
        ExpectNear(upTorque, c.expectedUp, c.name);
    }
}

// Update copies the gains into both inner controllers, but the clamp setting reaches them through
// Initialize, so changing the public field afterwards leaves them clamped.
TEST(ToolsPhysicsRotationPIDControllerTest, GainsFollowEveryUpdateLimitsOnlyInitialize) {
    RotationPIDController pid;
    pid.Initialize(1, 1, 1, true, 0.5f);
    EXPECT_TRUE(pid.upController.clampOutput);
    EXPECT_EQ(pid.forwardController.maxMagnitude, 0.5f);
    pid.kP = 4;
    pid.clampOutput = false;
    Vector3 forwardTorque;
    Vector3 upTorque;
    pid.Update(Quaternion::identity(), Quaternion::identity(), 0.02f, forwardTorque, upTorque);
    EXPECT_EQ(pid.forwardController.kP, 4.0f);
    EXPECT_EQ(pid.upController.kP, 4.0f);
    EXPECT_TRUE(pid.forwardController.clampOutput);
}

}  // namespace
}  // namespace Brenvale::Physics::PID
