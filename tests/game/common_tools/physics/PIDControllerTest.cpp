/*
 * Runs a scalar PID controller through a table of steps and compares the output, the integral and
 * the last error with expected values after each step. The integral and the last error live in the
 * controller, so a later step of a case depends on the ones before it. Two further tests check
 * what Initialize clears or keeps, and that the settings survive a trip through a parameter asset.
 */
#include "game/common_tools/physics/PIDController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Brenvale::Physics::PID {
namespace {

struct Step {
    float setPoint, feedback, deltaTime;
    float expectedOutput, expectedIntegral;
};

struct Case {
    const char* name;
    float kP, kI, kD;
    bool clampOutput;
    engine::Vector2 bounds;
    std::vector<Step> steps;
};

TEST(ToolsPhysicsPIDControllerTest, StepsFollowTheGainsAndTheSaturationRule) {
    // With gains 10, 1, 0 an error of 1 over 0.1 s asks for 10 + 0.1, which is cut to 1, and the
    // 0.1 is not added to the integral. In the case saturated against the error, the second
    // derivative is (-0.5 + 1) / 0.25 = 2, cut to 1 while the error is negative, so -0.5 * 0.25 =
    // -0.125 is integrated.
    const Case cases[] = {
        {"proportional only", 1, 0, 0, false, {0, 0}, {{10, 4, 0.02f, 6, 0.12f}}},
        {"integral accumulates",
         0,
         1,
         0,
         false,
         {0, 0},
         {{1, 0, 0.5f, 0.5f, 0.5f}, {1, 0, 0.5f, 1.0f, 1.0f}}},
        {"derivative kick after a reset", 0, 0, 1, false, {0, 0}, {{1, 0, 0.5f, 2, 0.5f}}},
        {"derivative of a steady error is 0",
         0,
         0,
         1,
         false,
         {0, 0},
         {{1, 0, 0.5f, 2, 0.5f}, {1, 0, 0.5f, 0, 1.0f}}},
        {"saturated with the error: integral held", 10, 1, 0, true, {-1, 1}, {{1, 0, 0.1f, 1, 0}}},
        // Saturated against the error: the output is still limited, and integration goes on so
        // that the output can come back.
        {"saturated against the error",
         0,
         0,
         1,
         true,
         {-1, 1},
         {{-1, 0, 0.25f, -1, 0}, {-0.5f, 0, 0.25f, 1, -0.125f}}},
        {"inside the bounds", 1, 0, 0, true, {-1, 1}, {{0.5f, 0, 0.1f, 0.5f, 0.05f}}},
        {"within the tolerance of a bound",
         1,
         0,
         0,
         true,
         {-1, 1},
         {{1.00005f, 0, 1, 1.00005f, 1.00005f}}},
        {"inverted bounds: below the lower", 1, 0, 0, true, {2, -2}, {{0.5f, 0, 1, 2, 0}}},
        {"inverted bounds: above it", 1, 0, 0, true, {2, -2}, {{3, 0, 1, -2, 0}}},
        // A step of no length: no derivative, nothing integrated, nothing infinite.
        {"zero step", 1, 1, 1, false, {0, 0}, {{1, 0, 0, 1, 0}}},
        {"zero step after a real one",
         1,
         1,
         1,
         false,
         {0, 0},
         {{1, 0, 0.5f, 3.5f, 0.5f}, {2, 0, 0, 2.5f, 0.5f}}},
    };
    for (const Case& c : cases) {
        // A new controller for each case, shared by its steps, so the second step starts from the
        // state the first one left.
        PIDController pid;
        pid.Initialize(c.kP, c.kI, c.kD, c.clampOutput, c.bounds);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            const float output = pid.Update(s.setPoint, s.feedback, s.deltaTime);
            EXPECT_NEAR(output, s.expectedOutput, 1e-5f) << c.name << ", step " << i;
            EXPECT_NEAR(pid.integral, s.expectedIntegral, 1e-5f) << c.name << ", step " << i;
            // The raw error is stored even when the output was cut; the next derivative is taken
            // from it.
            EXPECT_FLOAT_EQ(pid.lastError, s.setPoint - s.feedback) << c.name << ", step " << i;
        }
    }
}

TEST(ToolsPhysicsPIDControllerTest, InitializeResetsStateAndKeepsGains) {
    PIDController pid;
    EXPECT_EQ(pid.kP, 1.0f);
    EXPECT_EQ(pid.kI, 1.0f);
    EXPECT_EQ(pid.kD, 1.0f);
    EXPECT_FALSE(pid.clampOutput);
    pid.Initialize(2, 3, 4, true, {-50, 50});
    // The output is 2 + 0.3 + 40 = 42.3, inside the bounds of 50, so the integral keeps its 0.1
    // and the reset below has something to clear.
    pid.Update(1, 0, 0.1f);
    ASSERT_NE(pid.integral, 0.0f);
    pid.Initialize();
    EXPECT_EQ(pid.lastError, 0.0f);
    EXPECT_EQ(pid.integral, 0.0f);
    EXPECT_EQ(pid.kP, 2.0f);
    EXPECT_EQ(pid.minAndMaxOutput, engine::Vector2(-50, 50));
}

TEST(ToolsPhysicsPIDControllerTest, ParametersRoundTripThroughTheAsset) {
    PIDController source;
    source.Initialize(0.5f, 0.25f, 2, true, {-3, 4});
    const auto asset = source.Parameters();
    const auto second = source.Parameters();
    EXPECT_NE(asset.get(), second.get());  // a new asset on every read
    PIDController copy;
    // Leaves an integral of 0.5 and a last error of 5, which Initialize must clear when it takes
    // the asset.
    copy.Update(5, 0, 0.1f);
    copy.Initialize(*asset);
    EXPECT_EQ(copy.kP, 0.5f);
    EXPECT_EQ(copy.kI, 0.25f);
    EXPECT_EQ(copy.kD, 2.0f);
    EXPECT_TRUE(copy.clampOutput);
    EXPECT_EQ(copy.minAndMaxOutput, engine::Vector2(-3, 4));
    EXPECT_EQ(copy.integral, 0.0f);
    EXPECT_EQ(copy.lastError, 0.0f);

    const PIDSerializedParameters defaults;
    EXPECT_EQ(defaults.kP, 1.0f);
    EXPECT_EQ(defaults.kI, 1.0f);
    EXPECT_EQ(defaults.kD, 1.0f);
    EXPECT_FALSE(defaults.clampOutput);
    EXPECT_EQ(defaults.minAndMaxOutput, engine::Vector2(0, 0));
}

}  // namespace
}  // namespace Brenvale::Physics::PID
