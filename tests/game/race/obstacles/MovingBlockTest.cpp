// MovingBlock: slides along one local axis to the value's place between the limits and stays
// exactly on that axis line.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/game/race/obstacles/ObstaclesFixture.h"

namespace race_testing {
namespace {

using engine::Vector3;

// Critically damped at these gains (kD = 2 sqrt(kP)), output capped so the start is gentle.
constexpr const char* kGains =
    R"("pidController": {"kP": 25, "kI": 0, "kD": 10, "clampOutput": true,
                         "minAndMaxOutput": [-40, 40]})";

// Records, every physics step after the obstacles ran, where its object stands locally.
class LocalPositionProbe : public engine::Component {
    ENGINE_COMPONENT(LocalPositionProbe)

public:
    // The higher order puts this probe behind the obstacles within a step, so a sample already
    // holds whatever they wrote to the transform.
    static constexpr int kExecutionOrder = 100;
    std::vector<Vector3> seen;

protected:
    void FixedUpdate() override { seen.push_back(transform().localPosition()); }
};

// The JSON comes back open: BlockObject still appends "root" and closes the fields and the
// component. `gains` must therefore be a complete member without a trailing comma.
std::string Block(const char* axis, float lower, float upper, const char* gains = kGains) {
    return R"({"type": "MovingBlock", "fields": {"control": {"asset": "controls/Knob"},
               "axis": ")" +
           std::string(axis) + R"(", "limits": [)" + std::to_string(lower) + ", " +
           std::to_string(upper) + "], " + gains;
}

struct SettleCase {
    const char* name;
    const char* axis;
    int index;
    float lower, upper, value;
    // Equals lower + value * (upper - lower) with no clamping: value 1.5 on [-2, 2] gives -2 + 1.5
    // * 4 = 4. Limits may also run downwards: 0.25 on [0, -3] gives -0.75.
    float target;
    float mass;
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const SettleCase& c, std::ostream* os) {
    *os << c.name;
}

class RaceMovingBlockSettleTest : public RaceObstaclesTest,
                                  public ::testing::WithParamInterface<SettleCase> {};

TEST_P(RaceMovingBlockSettleTest, SettlesAtTheTargetWithTheOtherAxesExactlyZero) {
    const SettleCase& c = GetParam();
    AddControl("Knob", c.value);
    // Starts off the axis line in both other directions: the first step puts it back.
    engine::Scene scene = BuildScene(
        R"({"objects": [{"id": "tile", "name": "tile",
        "transform": {"position": [10, -4, 30], "rotation": [0, 90, 0]},
        "children": [)" +
        BlockObject("block", "[0.5, 0.25, -0.75]", Block(c.axis, c.lower, c.upper), c.mass) +
        "]}]}");
    // The parent tile is shifted and turned by 90 degrees, so local and world axes differ. A block
    // that slid along a world axis would show up in the wrong local component.
    engine::Transform& block = FindInScene(scene, "block")->transform();
    LocalPositionProbe& probe = block.gameObject().AddComponent<LocalPositionProbe>();

    // Five seconds at 0.02 s a step. With kP 25 the loop has a natural rate of 5 per second, which
    // leaves ample time to settle even with the capped start.
    Steps(250);
    // Without this check an empty recording would pass the loop below unnoticed.
    ASSERT_EQ(probe.seen.size(), 250u);
    for (std::size_t step = 0; step < probe.seen.size(); ++step) {
        for (int other = 0; other < 3; ++other) {
            if (other != c.index) {
                // Compared exactly, since the other axes must be put back to zero and not merely
                // pulled towards it.
                ASSERT_EQ(probe.seen[step][other], 0.0f) << "axis " << other << " at " << step;
            }
        }
    }
    EXPECT_NEAR(block.localPosition()[c.index], c.target, 2e-3f);
    // A block passing through the target at speed would satisfy the position check, so rest is
    // checked as well.
    EXPECT_NEAR(block.GetComponent<engine::Rigidbody>()->velocity().magnitude(), 0.0f, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaceMovingBlockSettleTest,
    ::testing::Values(SettleCase{"MiddleOfXLimits", "X", 0, -2, 2, 0.5f, 0.0f, 1.0f},
                      SettleCase{"UpperXLimit", "X", 0, -2, 2, 1.0f, 2.0f, 1.0f},
                      SettleCase{"BeyondUpperLimit", "X", 0, -2, 2, 1.5f, 4.0f, 1.0f},
                      SettleCase{"LowerYLimit", "Y", 1, 1, 3, 0.0f, 1.0f, 1.0f},
                      SettleCase{"HeavyOnZ", "Z", 2, 0, -3, 0.25f, -0.75f, 40.0f},
                      SettleCase{"BelowLowerLimit", "Z", 2, 0, 2, -0.5f, -1.0f, 1.0f}),
    [](const auto& param) { return std::string(param.param.name); });

// Plain TEST_F on a parameterized fixture: there is no parameter here, so GetParam must not be
// called.
TEST_F(RaceMovingBlockSettleTest, LightAndHeavyBlocksMoveAlike) {
    AddControl("Knob", 1.0f);
    const auto tile = [](const char* id, const char* position, const std::string& block) {
        return R"({"id": ")" + std::string(id) + R"(", "name": ")" + id +
               R"(", "transform": {"position": )" + position + R"(}, "children": [)" + block + "]}";
    };
    engine::Scene scene = Build(
        tile("left", "[-10, 0, 0]", BlockObject("light", "[0, 0, 0]", Block("X", 0, 3), 0.5f)) +
        "," +
        tile("right", "[10, 0, 0]", BlockObject("heavy", "[0, 0, 0]", Block("Z", 0, 3), 50.0f)));
    engine::Transform& light = FindInScene(scene, "light")->transform();
    engine::Transform& heavy = FindInScene(scene, "heavy")->transform();
    for (int step = 0; step < 40; ++step) {
        Steps(1);
        // Checked while the blocks are still travelling, because at rest both would stand at 3
        // whatever their masses of 0.5 and 50 did on the way.
        ASSERT_NEAR(light.localPosition().x, heavy.localPosition().z, 1e-4f) << step;
    }
    // Two blocks that never moved would agree too, so real travel is required.
    EXPECT_GT(light.localPosition().x, 1.0f);
}

TEST_F(RaceMovingBlockSettleTest, FollowsTheControlAsItChanges) {
    Control& knob = AddControl("Knob", 0.0f);
    engine::Scene scene = Build(BlockObject("block", "[0, 0, 0]", Block("X", -2, 2)));
    engine::Transform& block = FindInScene(scene, "block")->transform();
    Steps(150);
    EXPECT_NEAR(block.localPosition().x, -2.0f, 2e-3f);
    // Written straight to the shared control, with no re-enabling: the block has to pick it up in
    // a later step. The new target is -2 + 0.75 * 4 = 1.
    knob.value = 0.75f;
    Steps(150);
    EXPECT_NEAR(block.localPosition().x, 1.0f, 2e-3f);
}

TEST_F(RaceMovingBlockSettleTest, EnablingClearsTheControllersState) {
    AddControl("Knob", 1.0f);
    engine::Scene scene =
        Build(BlockObject("block", "[0, 0, 0]",
                          Block("X", 0, 2, R"("pidController": {"kP": 25, "kI": 2, "kD": 10})")));
    MovingBlock& block = ComponentOf<MovingBlock>(scene, "block");
    Steps(10);
    // Ten steps leave the block short of its target, so there is state to clear; otherwise the
    // zeros below would prove nothing.
    ASSERT_NE(block.pidController.integral, 0.0f);
    ASSERT_NE(block.pidController.lastError, 0.0f);
    // No physics step runs between here and the checks, so a new error cannot refill the state.
    // The gain kI has to survive the reset.
    block.SetEnabled(false);
    block.SetEnabled(true);
    EXPECT_EQ(block.pidController.integral, 0.0f);
    EXPECT_EQ(block.pidController.lastError, 0.0f);
    EXPECT_EQ(block.pidController.kI, 2.0f);
}

}  // namespace
}  // namespace race_testing
