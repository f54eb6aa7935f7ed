// Obstacles and their control: counted while enabled, painted with the control's material,
// driven every physics step, and what happens without an axis or a control.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"
#include "engine/render/Renderer.h"
#include "tests/game/race/obstacles/ObstaclesFixture.h"

namespace race_testing {
namespace {

using engine::LogLevel;
using engine::Vector3;

// A renderer without geometry: obstacles only swap its materials.
class RaceTestRenderer : public engine::Renderer {
public:
    // There is no mesh to measure, so the box has zero size and sits at the object's position.
    engine::Bounds bounds() const override { return engine::Bounds(transform().position(), {}); }
};

class RaceObstacleControlTest : public RaceObstaclesTest {
protected:
    // Registered in the constructor so that the type name is known before a test body builds a
    // scene that mentions it.
    RaceObstacleControlTest() { registry().Register<RaceTestRenderer>("RaceTestRenderer"); }

    // `control` is pasted in as raw JSON, so it can be an asset reference or null, while `axis`
    // gets its quotes here. The fields stay open for BlockObject to close.
    static std::string Moving(const std::string& control, const std::string& axis = "X") {
        return R"({"type": "MovingBlock", "fields": {"control": )" + control + R"(, "axis": ")" +
               axis + R"(", "limits": [-2, 2])";
    }
    static std::string Rotating(const std::string& control, const std::string& axis = "Y") {
        return R"({"type": "RotatingBlock", "fields": {"control": )" + control + R"(, "axis": ")" +
               axis + R"(", "angleLimits": [-90, 90])";
    }
    // Resolves to the control made by AddControl("Blue"), which the tests using it call before
    // building their scene.
    static constexpr const char* kBlue = R"({"asset": "controls/Blue"})";
};

TEST_F(RaceObstacleControlTest, LinkedObstacleCountFollowsEnabledObstacles) {
    Control& control = AddControl("Blue");
    engine::Scene scene = Build(BlockObject("a", "[0, 0, 0]", Moving(kBlue)) + "," +
                                BlockObject("b", "[0, 0, 5]", Rotating(kBlue)) + "," +
                                BlockObject("c", "[0, 0, 10]", Moving(kBlue)) + "," +
                                BlockObject("loose", "[0, 0, 15]", Moving("null")));
    // Four blocks are built, but "loose" has a null control and counts towards none.
    EXPECT_EQ(control.LinkedObstacleCount(), 3);

    MovingBlock& a = ComponentOf<MovingBlock>(scene, "a");
    a.SetEnabled(false);
    EXPECT_EQ(control.LinkedObstacleCount(), 2);
    a.SetEnabled(true);
    EXPECT_EQ(control.LinkedObstacleCount(), 3);

    engine::GameObject& b = *FindInScene(scene, "b");
    // Deactivating the whole object must release the count just as disabling the component does,
    // and activating it must take the count again.
    b.SetActive(false);
    EXPECT_EQ(control.LinkedObstacleCount(), 2);
    b.SetActive(true);
    EXPECT_EQ(control.LinkedObstacleCount(), 3);

    // Destruction happens at once, so the count can be checked without running a frame.
    engine::Object::DestroyImmediate(FindInScene(scene, "c"));
    EXPECT_EQ(control.LinkedObstacleCount(), 2);
}

TEST_F(RaceObstacleControlTest, DisablingGivesBackTheControlCountedAtEnable) {
    Control& blue = AddControl("Blue");
    Control& red = AddControl("Red");
    engine::Scene scene = Build(BlockObject("a", "[0, 0, 0]", Moving(kBlue)));
    MovingBlock& block = ComponentOf<MovingBlock>(scene, "a");
    ASSERT_EQ(blue.LinkedObstacleCount(), 1);

    // Swapped while the block is enabled, when blue already holds its count. If disabling used the
    // current field, blue would stay at 1 and red would drop to -1.
    block.control = &red;
    block.SetEnabled(false);
    EXPECT_EQ(blue.LinkedObstacleCount(), 0);
    EXPECT_EQ(red.LinkedObstacleCount(), 0);
    // Enabling reads the field afresh, so from here on the count belongs to red.
    block.SetEnabled(true);
    EXPECT_EQ(blue.LinkedObstacleCount(), 0);
    EXPECT_EQ(red.LinkedObstacleCount(), 1);
}

// The renderers start with two, one and no materials. With two, the second slot is replaced and
// the first stays; with one, that one is replaced; with none, a single entry is added. The null in
// the renderer list must not keep the ones after it from being painted.
TEST_F(RaceObstacleControlTest, RenderersShowTheControlsMaterialAsTheirOnlyOrSecondMaterial) {
    Control& control = AddControl("Blue");
    AddAsset("materials/Stone", R"({"type": "engine::Material"})");
    AddAsset("materials/Trim", R"({"type": "engine::Material"})");
    engine::Scene scene = BuildScene(R"({"objects": [
        {"id": "two", "name": "two", "components": [{"type": "RaceTestRenderer", "fields":
            {"sharedMaterials": [{"asset": "materials/Stone"}, {"asset": "materials/Trim"}]}}]},
        {"id": "one", "name": "one", "components": [{"type": "RaceTestRenderer", "fields":
            {"sharedMaterials": [{"asset": "materials/Stone"}]}}]},
        {"id": "none", "name": "none", "components": [{"type": "RaceTestRenderer"}]},
        {"id": "block", "name": "block", "components": [
            {"type": "Rigidbody", "fields": {"useGravity": false}}, {"type": "BoxCollider"},
            {"type": "MovingBlock", "fields": {"control": {"asset": "controls/Blue"},
                "root": {"object": "block", "component": "Rigidbody"},
                "renderers": [{"object": "two", "component": "RaceTestRenderer"}, null,
                              {"object": "one", "component": "RaceTestRenderer"},
                              {"object": "none", "component": "RaceTestRenderer"}]}}]}]})");
    // Fetched to compare by pointer: the first slot must still hold this very material, not an
    // equal one.
    auto* stone = LoadAsset<engine::Material>("materials/Stone");
    const auto materialsOf = [&](const char* name) {
        return ComponentOf<RaceTestRenderer>(scene, name).sharedMaterials();
    };

    const auto two = materialsOf("two");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].get(), stone);
    EXPECT_EQ(two[1].get(), control.material.get());
    const auto one = materialsOf("one");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].get(), control.material.get());
    // The list was empty in the scene data, so its single entry can only have come from painting.
    const auto none = materialsOf("none");
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].get(), control.material.get());

    // Shared, not copied: a new colour on the control's material shows on every obstacle.
    control.material->SetColor("_BaseColor", engine::Color::green());
    // `one` was fetched before the colour changed, yet it shows the new colour because its entry
    // points at the control's own material.
    EXPECT_EQ(one[0]->GetColor("_BaseColor"), engine::Color::green());
}

TEST_F(RaceObstacleControlTest, ColourAndMaterialComeIntoStepThroughTheEditingTools) {
    Control& control = AddControl("Blue");
    // Ties the property id to the name under which AddControl stores the colour, which the load
    // below depends on.
    EXPECT_EQ(engine::Shader::PropertyName(Control::BaseColor), "_BaseColor");
    // The control's JSON sets no colour, and loading the asset does not fetch one from the
    // material; that takes the explicit call.
    EXPECT_EQ(control.color, engine::Color(0, 0, 0, 0));
    control.LoadColorFromMaterial();
    EXPECT_EQ(control.color, engine::Color(0.2f, 0.4f, 0.9f, 1.0f));

    // Without a material there is nothing to read, so the call must keep the colour already set
    // and log no error.
    control.material = nullptr;
    control.color = engine::Color::red();
    control.LoadColorFromMaterial();
    EXPECT_EQ(control.color, engine::Color::red());
    EXPECT_EQ(CountLogs(LogLevel::Error), 0);
}

struct AxisCase {
    const char* name;
    bool rotating;
    // Raw JSON, pasted without added quotes: a name brings its own quotes, as in "\"None\"", and a
    // number such as 3 stands bare.
    const char* axis;
    LogLevel level;  // what each physics step logs
    // Text that the log message must contain, not the whole message.
    const char* containing;
};

void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << c.name;
}

class RaceObstacleAxisTest : public RaceObstacleControlTest,
                             public ::testing::WithParamInterface<AxisCase> {};

// With the control at 1 a working block would head for 5 along its axis or for 80 degrees, both
// away from the starting pose, so any motion would show.
TEST_P(RaceObstacleAxisTest, BadAxisLogsEveryPhysicsStepAndNeverMoves) {
    const AxisCase& c = GetParam();
    AddControl("Blue", 1.0f);
    const std::string fields =
        R"({"type": ")" + std::string(c.rotating ? "RotatingBlock" : "MovingBlock") +
        R"(", "fields": {"control": {"asset": "controls/Blue"}, "axis": )" + c.axis +
        (c.rotating ? R"(, "angleLimits": [40, 80])" : R"(, "limits": [3, 5])");
    engine::Scene scene = Build(BlockObject("block", "[1, 2, 3]", fields));
    engine::GameObject& block = *FindInScene(scene, "block");
    const engine::Quaternion rotation = block.transform().rotation();
    // Drops whatever building the scene logged, so the count below belongs to the steps alone.
    ClearLogs();

    Steps(7);
    // One message for each of the seven steps: the complaint is neither limited to the first step
    // nor repeated within one.
    EXPECT_EQ(CountLogs(c.level, c.containing), 7);
    EXPECT_EQ(block.transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(block.transform().rotation(), rotation);
    EXPECT_EQ(block.GetComponent<engine::Rigidbody>()->velocity(), Vector3::zero());
    // The informational message has to carry the name of the object it concerns. Every entry is
    // checked, so an unrelated log line would fail here too.
    if (c.level == LogLevel::Info) {
        for (const engine::LogEntry& entry : logs()) {
            EXPECT_EQ(entry.context, "block");
        }
    }
}

// A named "None" counts as a setting still to be made and logs at Info. A number that is no usable
// axis logs at Error and is quoted in the text. Both block types share the same wording.
INSTANTIATE_TEST_SUITE_P(
    Axes, RaceObstacleAxisTest,
    ::testing::Values(
        AxisCase{"MovingNone", false, "\"None\"", LogLevel::Info, "No axis set for rotation"},
        AxisCase{"RotatingNone", true, "\"None\"", LogLevel::Info, "No axis set for rotation"},
        AxisCase{"MovingXY", false, "3", LogLevel::Error, "axis 3 is not one of"},
        AxisCase{"RotatingAboveZ", true, "5", LogLevel::Error, "axis 5 is not one of"}),
    [](const auto& param) { return std::string(param.param.name); });

// Neither object has a Rigidbody or a "root" entry, so the blocks are enabled with nothing to
// drive.
TEST_F(RaceObstacleControlTest, BlockWithoutBodySaysSoEveryStep) {
    Control& control = AddControl("Blue", 1.0f);
    engine::Scene scene = BuildScene(R"({"objects": [
        {"name": "slider", "components": [{"type": "MovingBlock", "fields": {
            "control": {"asset": "controls/Blue"}}}]},
        {"name": "spinner", "components": [{"type": "RotatingBlock", "fields": {
            "control": {"asset": "controls/Blue"}, "limitAngles": false}}]}]})");
    // Linking to the control does not depend on having a body.
    EXPECT_EQ(control.LinkedObstacleCount(), 2);
    // With limitAngles off, the limits become a full circle, and this too happens without a body.
    EXPECT_EQ(ComponentOf<RotatingBlock>(scene, "spinner").angleLimits, engine::Vector2(0, 360));
    ClearLogs();
    Steps(3);
    // The control is set and three steps run, so each block must report its missing body three
    // times.
    EXPECT_EQ(CountLogs(LogLevel::Error, "MovingBlock has no body to move"), 3);
    EXPECT_EQ(CountLogs(LogLevel::Error, "RotatingBlock has no body to turn"), 3);
}

// The axis is "None" as well, which logs on every step when a control is set. An empty log
// therefore shows that a missing control ends the step before the axis is looked at.
TEST_F(RaceObstacleControlTest, ObstacleWithoutControlDoesNothing) {
    engine::Scene scene = Build(
        BlockObject("block", "[1, 2, 3]",
                    R"({"type": "MovingBlock", "fields": {"axis": "None", "limits": [3, 5])"));
    ClearLogs();
    Steps(5);
    EXPECT_TRUE(logs().empty());
    EXPECT_EQ(FindInScene(scene, "block")->transform().position(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace race_testing
