// Controller checks: names in a controller that lead nowhere are reported once, and the broken
// parts are left out rather than failing in play.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Breaks controllers on purpose and checks which errors are logged, how often, and what remains
// usable afterwards. The fixture builds a small sound controller, and most tests damage it before
// calling Resolve() directly or before an Animator plays it for a frame. Faults in the
// controller's data are expected as log entries, while the builder calls made from code are
// expected to throw.
class AnimationControllerTest : public testing::WorldTest {
protected:
    // The order of these calls matters: "A" becomes state 0 and "Go" parameter 0, and the tests
    // address both by index. The asset path is set because it appears in the expected error text.
    AnimationControllerTest() {
        controller.SetAssetPathInternal("covers/Fade");
        controller.AddParameter("Go", AnimatorControllerParameterType::Bool);
        controller.AddParameter("Amount", AnimatorControllerParameterType::Float);
        controller.AddParameter("Fire", AnimatorControllerParameterType::Trigger);
        controller.AddState("A", 1.0f, true);
        controller.AddState("B", 1.0f);
    }
    AnimatorController controller;
};

TEST_F(AnimationControllerTest, BrokenTransitionsAreReportedAndDropped) {
    struct Case {
        const char* label;
        AnimatorStateTransition transition;
        const char* error;
    };
    // Apart from the first row, the destination is the existing state "B", so the condition is the
    // only possible cause of the error.
    const Case cases[] = {
        {"unknown destination",
         {"C", {}, false, 1.0f, true},
         "AnimatorController \"covers/Fade\": transition from \"A\" to \"C\" leads to no state"},
        {"unknown parameter",
         {"B", {{AnimatorConditionMode::If, "Gone", 0.0f}}, false, 1.0f, true},
         "no parameter \"Gone\""},
        {"comparison of a bool",
         {"B", {{AnimatorConditionMode::Greater, "Go", 0.0f}}, false, 1.0f, true},
         "condition Greater cannot test the Bool parameter \"Go\""},
        {"truth test of a float",
         {"B", {{AnimatorConditionMode::If, "Amount", 0.0f}}, false, 1.0f, true},
         "condition If cannot test the Float parameter \"Amount\""},
        {"trigger that must be unset",
         {"B", {{AnimatorConditionMode::IfNot, "Fire", 0.0f}}, false, 1.0f, true},
         "condition IfNot cannot test the Trigger parameter \"Fire\""},
    };
    for (const Case& c : cases) {
        ClearLogs();
        // Replaces the whole list, so a count of 0 below speaks for this case's transition alone.
        controller.states[0].transitions = {c.transition};
        // The list was written directly rather than through AddTransition(), so the controller
        // must be told before Resolve() that its data changed.
        controller.MarkChanged();
        controller.Resolve();
        EXPECT_EQ(CountLogs(LogLevel::Error, c.error), 1) << c.label;
        EXPECT_EQ(controller.stateTransitions(0).count, 0) << c.label;
    }
}

TEST_F(AnimationControllerTest, ABrokenTransitionDoesNotDisturbTheOthers) {
    // The broken transition is added first, so the good one has to survive standing behind it.
    controller.AddTransition("A", "Nowhere");
    controller.AddTransition("A", "B").conditions.push_back(
        {AnimatorConditionMode::If, "Go", 0.0f});
    Animator& animator = Make("a").AddComponent<Animator>();
    animator.runtimeAnimatorController = &controller;
    animator.SetBool("Go", true);
    StepFrames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("B"));
    EXPECT_EQ(CountLogs(LogLevel::Error, "\"Nowhere\""), 1) << "reported once, not every frame";
}

TEST_F(AnimationControllerTest, DuplicatesAndAMissingDefaultState) {
    // These repeat names the fixture has already used. The lookup of "Go" must still give index 0,
    // the Bool added first, and the unknown default must fall back to state 0.
    controller.AddState("A", 2.0f);
    controller.AddParameter("Go", AnimatorControllerParameterType::Float);
    controller.defaultState = "Start";
    controller.Resolve();
    EXPECT_TRUE(HasLog(LogLevel::Error, "two states named \"A\""));
    EXPECT_TRUE(HasLog(LogLevel::Error, "two parameters named \"Go\""));
    EXPECT_TRUE(HasLog(LogLevel::Error, "no default state \"Start\"; the first state is used"));
    EXPECT_EQ(controller.defaultStateIndex(), 0);
    EXPECT_EQ(controller.FindParameter(Animator::StringToHash("Go")), 0);
}

TEST_F(AnimationControllerTest, CodeBuildersRefuseUnknownStates) {
    // The destination "A" exists, so the missing source state alone must cause the exception.
    EXPECT_THROW(controller.AddTransition("Missing", "A"), ArgumentError);
    EXPECT_THROW(controller.AttachBehaviour("Missing", nullptr), ArgumentError);
}

TEST_F(AnimationControllerTest, EmptyControllerPlaysNothing) {
    AnimatorController empty;
    Animator& animator = Make("a").AddComponent<Animator>();
    animator.runtimeAnimatorController = &empty;
    StepFrames(2);
    // With no state to describe, the info has length 0, and having no states is not logged as an
    // error.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 0.0f);
    EXPECT_EQ(CountLogs(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine
