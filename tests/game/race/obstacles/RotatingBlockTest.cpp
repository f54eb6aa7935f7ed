// RotatingBlock: the limited mode holds the angle the value asks for and takes the shorter arc
// there; the endless mode counts the control's turns the short way round, sign reversed.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "tests/game/race/obstacles/ObstaclesFixture.h"

namespace race_testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Close to critical damping for a unit cube of any mass (the torque is scaled by the mass).
constexpr const char* kGains = R"("pidController": {"kP": 0.2, "kI": 0, "kD": 0.05})";

// Leaves the fields open for BlockObject, like the other builders. Limits and sensitivity are
// written in both modes, so tests can check which of them the block overrides.
std::string Block(const char* axis, bool limited, float lower, float upper,
                  float sensitivity = 1.0f) {
    return R"({"type": "RotatingBlock", "fields": {"control": {"asset": "controls/Knob"},
               "axis": ")" +
           std::string(axis) + R"(", "limitAngles": )" + (limited ? "true" : "false") +
           R"(, "angleLimits": [)" + std::to_string(lower) + ", " + std::to_string(upper) +
           R"(], "sensitivity": )" + std::to_string(sensitivity) + ", " + kGains;
}

// Takes 0, 1 or 2 for X, Y or Z. The cast would turn a negative index into a huge one.
Vector3 AxisVector(int index) {
    return RotatingBlock::AxisList[static_cast<std::size_t>(index)];
}

// How far two angles in degrees lie apart, the short way round.
float AngleGap(float a, float b) {
    // DeltaAngle is signed, so the absolute value gives a gap from 0 to 180: 350 and 10 lie 20
    // apart, and whole turns drop out.
    return std::abs(engine::Mathf::DeltaAngle(a, b));
}

class RaceRotatingBlockTest : public RaceObstaclesTest {
protected:
    // The control asset is added first because the scene refers to it by path. The built scene is
    // kept in scene_, so a test can go on stepping the block it gets back.
    RotatingBlock& Spinner(const std::string& fields, float value) {
        AddControl("Knob", value);
        scene_ = Build(BlockObject("block", "[0, 1, 0]", fields));
        return ComponentOf<RotatingBlock>(scene_, "block");
    }
    engine::Scene scene_;
};

struct LimitedCase {
    const char* name;
    const char* axis;
    int index;
    float value;
    // The target is lower + value * (upper - lower), brought into one turn. On [-90, 90], value 0
    // gives -90, which reads as 270, and value 1.25 gives -90 + 225 = 135, past the limit without
    // clamping.
    float euler;  // the settled Euler angle about the axis, in [0, 360)
};

void PrintTo(const LimitedCase& c, std::ostream* os) {
    *os << c.name;
}

class RaceRotatingBlockLimitedTest : public RaceRotatingBlockTest,
                                     public ::testing::WithParamInterface<LimitedCase> {};

TEST_P(RaceRotatingBlockLimitedTest, HoldsTheAngleTakingTheShorterArc) {
    const LimitedCase& c = GetParam();
    RotatingBlock& block = Spinner(Block(c.axis, true, -90, 90), c.value);
    engine::Transform& body = block.transform();
    // Stepped singly so that the path is checked and not just its end.
    for (int step = 0; step < 200; ++step) {
        Steps(1);
        // The way from 0 to the target never passes the far side of the circle.
        const float angle = body.localEulerAngles()[c.index];
        // For a target of 270 the gap from 0 is 90, so no step may stand more than 91 away. The
        // long way round would pass 180 and fail. The spare degree allows a slight overshoot.
        ASSERT_LE(AngleGap(angle, 0.0f), AngleGap(c.euler, 0.0f) + 1.0f) << "step " << step;
    }
    EXPECT_NEAR(AngleGap(body.localEulerAngles()[c.index], c.euler), 0.0f, 0.05f);
    // AngleAbout is compared without wrapping, so it must report -90 as 270.
    EXPECT_NEAR(RotatingBlock::AngleAbout(body.localRotation(), c.index), c.euler, 0.05f);
    const Vector3 axis = AxisVector(c.index);
    // A turn purely about the axis leaves the axis where it is, so the dot product stays 1; a tilt
    // to any side lowers it.
    EXPECT_NEAR(Vector3::Dot(body.localRotation() * axis, axis), 1.0f, 1e-5f)
        << "turned about another axis too";
    EXPECT_NEAR(block.root->angularVelocity().magnitude(), 0.0f, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RaceRotatingBlockLimitedTest,
                         ::testing::Values(LimitedCase{"YAtLowerLimit", "Y", 1, 0.0f, 270.0f},
                                           LimitedCase{"YAtUpperLimit", "Y", 1, 1.0f, 90.0f},
                                           LimitedCase{"YInTheMiddle", "Y", 1, 0.75f, 45.0f},
                                           LimitedCase{"ZAtLowerLimit", "Z", 2, 0.0f, 270.0f},
                                           LimitedCase{"ZAtUpperLimit", "Z", 2, 1.0f, 90.0f},
                                           LimitedCase{"ZBeyondTheLimit", "Z", 2, 1.25f, 135.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

// The scene asks for a sensitivity of 3, but the limited mode sets it to 1. This is checked before
// the first step, so it must happen while the block is being enabled.
TEST_F(RaceRotatingBlockTest, LimitedModeForcesSensitivityToOneAndKeepsItsLimits) {
    RotatingBlock& block = Spinner(Block("Y", true, -90, 90, 3.0f), 1.0f);
    EXPECT_EQ(block.sensitivity, 1.0f);
    EXPECT_EQ(block.angleLimits, engine::Vector2(-90, 90));
    Steps(200);
    EXPECT_NEAR(block.transform().localEulerAngles().y, 90.0f, 0.05f);
}

TEST_F(RaceRotatingBlockTest, EnablingTurnsAboutTheOwnOriginAndResetsTheEndlessCount) {
    // The scene is written out by hand because BlockObject cannot give the collider an offset
    // centre.
    AddControl("Knob", 0.0f);
    scene_ = BuildScene(R"({"objects": [{"id": "block", "name": "block", "components": [
        {"type": "Rigidbody", "fields": {"useGravity": false}},
        {"type": "BoxCollider", "fields": {"center": [0, 0.5, 0]}},
        )" + Block("Y", false, 10, 20, 2.0f) +
                        R"(, "root": {"object": "block", "component": "Rigidbody"}}}]}]})");
    RotatingBlock& block = ComponentOf<RotatingBlock>(scene_, "block");
    // The collider sits half a unit above the origin and would otherwise draw the centre of mass
    // up with it, making the block swing instead of spin in place.
    EXPECT_EQ(block.root->centerOfMass(), Vector3::zero());
    // The limits of 10 and 20 from the scene are replaced by a full circle, while the sensitivity
    // of 2 is kept.
    EXPECT_EQ(block.angleLimits, engine::Vector2(0, 360));
    EXPECT_EQ(block.sensitivity, 2.0f);

    block.control->value = 0.2f;
    Steps(3);
    // Makes sure that there is a count to reset.
    ASSERT_NE(block.internalValue, 0.0f);
    block.SetEnabled(false);
    block.SetEnabled(true);
    EXPECT_EQ(block.internalValue, 0.0f);
    // Goes back to zero and not to the control's present 0.2, as no step has run since enabling.
    EXPECT_EQ(block.previousValue, 0.0f);
}

// Control values fed one per physics step, and the turn count they leave.
struct EndlessCase {
    const char* name;
    std::vector<float> values;
    // Minus the sum of the changes, each taken the short way round. For 0.3, 0.6, 0.95, 0.05 the
    // last change of -0.9 counts as +0.1, so the sum is 1.05 and the count -1.05.
    float internalValue;
};

void PrintTo(const EndlessCase& c, std::ostream* os) {
    *os << c.name;
}

class RaceRotatingBlockEndlessTest : public RaceRotatingBlockTest,
                                     public ::testing::WithParamInterface<EndlessCase> {};

TEST_P(RaceRotatingBlockEndlessTest, CountsTurnsTheShortWayRoundWithTheSignReversed) {
    const EndlessCase& c = GetParam();
    RotatingBlock& block = Spinner(Block("Z", false, 0, 0, 2.0f), 0.0f);
    // One step per value, because the block compares the control with what it saw in the step
    // before; a value overwritten between steps would never be counted.
    for (const float value : c.values) {
        block.control->value = value;
        Steps(1);
    }
    EXPECT_NEAR(block.internalValue, c.internalValue, 1e-4f);
    // The raw control value is remembered, without sign change or wrapping, so exact equality
    // holds.
    EXPECT_EQ(block.previousValue, c.values.back());
}

// Leaves out `from` and ends at `to`, and runs downwards when `to` is smaller. `steps` must be
// positive, as zero gives an empty list. Each value is worked out from the start, so rounding does
// not build up.
std::vector<float> Rising(float from, float to, int steps) {
    std::vector<float> values;
    for (int i = 1; i <= steps; ++i) {
        values.push_back(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
    }
    return values;
}

// A jump of exactly half a turn is ambiguous and counts as backwards: 0.25 to 0.75 adds -0.5,
// which leaves 0.25 - 0.5 = -0.25 and a count of 0.25. A jump of 0.49 still counts forwards,
// giving -0.74.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaceRotatingBlockEndlessTest,
    ::testing::Values(EndlessCase{"SteadyRise", Rising(0.0f, 0.9f, 90), -0.9f},
                      EndlessCase{"WrapUpwards", {0.3f, 0.6f, 0.95f, 0.05f}, -1.05f},
                      EndlessCase{"WrapDownwards", {0.05f, 0.95f}, 0.05f},
                      EndlessCase{"JumpOfExactlyHalf", {0.25f, 0.75f}, 0.25f},
                      EndlessCase{"JumpOfAlmostHalf", {0.25f, 0.74f}, -0.74f},
                      EndlessCase{"BackAndForth", {0.1f, 0.2f, 0.1f, 0.0f}, 0.0f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RaceRotatingBlockTest, EndlessTargetIsTheTurnCountTimesSensitivityUnwrapped) {
    RotatingBlock& block = Spinner(Block("Y", false, 0, 0, 2.0f), 0.0f);
    for (const float value : Rising(0.0f, 0.9f, 90)) {
        block.control->value = value;
        Steps(1);
    }
    // The target is this count times the sensitivity times 360: -0.9 * 2 * 360 = -648.
    EXPECT_NEAR(block.internalValue, -0.9f, 1e-4f);
    // Target -648 degrees: one and four fifths turns backwards, standing at 72.
    Steps(300);
    // Whole turns cancel out in the gap, so this checks the resting angle, while the count above
    // accounts for the turns made.
    EXPECT_NEAR(AngleGap(block.transform().localEulerAngles().y, -648.0f), 0.0f, 0.1f);
}

struct EndlessAxisCase {
    const char* name;
    const char* axis;
    int index;
};

void PrintTo(const EndlessAxisCase& c, std::ostream* os) {
    *os << c.name;
}

class RaceRotatingBlockEndlessAxisTest : public RaceRotatingBlockTest,
                                         public ::testing::WithParamInterface<EndlessAxisCase> {};

// The turn about X is read as a turn about X, not as an Euler angle, which never leaves -90..90
// there: a block on X goes round like one on Y or Z.
TEST_P(RaceRotatingBlockEndlessAxisTest, TurnsAllTheWayRoundAboutEveryAxis) {
    const EndlessAxisCase& c = GetParam();
    // Sensitivity 1 makes a full turn of the control a full turn of the block, so the expected
    // angle is simply 0.6 * 360 = 216.
    RotatingBlock& block = Spinner(Block(c.axis, false, 0, 0, 1.0f), 0.0f);
    const Vector3 axis = AxisVector(c.index);
    // The control falls by 0.6: the block turns forward by 216 degrees, passing 90 and 180.
    for (const float value : Rising(0.0f, -0.6f, 120)) {
        block.control->value = value;
        Steps(1);
    }
    // Feeding the values moves the target by 1.8 degrees a step; these extra steps let the block
    // catch up and come to rest.
    Steps(200);
    const Quaternion expected = Quaternion::AngleAxis(216.0f, axis);
    // A quaternion and its negative describe the same rotation, so the dot product may end near
    // -1; the absolute value accepts both.
    EXPECT_NEAR(std::abs(Quaternion::Dot(block.transform().localRotation(), expected)), 1.0f,
                1e-5f);
    EXPECT_NEAR(RotatingBlock::AngleAbout(block.transform().localRotation(), c.index), 216.0f,
                0.1f);
}

INSTANTIATE_TEST_SUITE_P(Axes, RaceRotatingBlockEndlessAxisTest,
                         ::testing::Values(EndlessAxisCase{"X", "X", 0},
                                           EndlessAxisCase{"Y", "Y", 1},
                                           EndlessAxisCase{"Z", "Z", 2}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RaceRotatingBlockTest, AngleAboutAnAxisMatchesTheEulerAngleOnYAndZ) {
    // The angles sit on both sides of 180 and close to a full turn, where wrapping errors would
    // appear. The negative one may come back as 330, which the gap treats as equal.
    for (const float degrees : {0.0f, 45.0f, 90.0f, 179.0f, 181.0f, 270.0f, 359.0f, -30.0f}) {
        for (const int index : {1, 2}) {
            const Quaternion rotation = Quaternion::AngleAxis(degrees, AxisVector(index));
            EXPECT_NEAR(
                AngleGap(RotatingBlock::AngleAbout(rotation, index), rotation.EulerAngles()[index]),
                0.0f, 1e-3f)
                << degrees << " about " << index;
        }
        // X is checked against the angle put in, because the Euler angle folds back there: a turn
        // of 179 degrees would read as about 1.
        const float onX =
            RotatingBlock::AngleAbout(Quaternion::AngleAxis(degrees, AxisVector(0)), 0);
        EXPECT_NEAR(AngleGap(onX, degrees), 0.0f, 1e-3f) << degrees << " about X";
    }
}

}  // namespace
}  // namespace race_testing
