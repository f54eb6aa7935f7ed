// The state machine of the animator: entry of the default state, transitions on exit time and on
// conditions, triggers, any-state transitions and what behaviours are told.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;
using testing::JournalAllStates;
using testing::JournalBehaviour;
// Binary fractions keep normalised times exact.
constexpr float kQuarter = 0.25f;

// Each test first fills the empty controller, then creates animators that share it and steps
// frames of a quarter second. The first state added is the default one unless the test names
// another. Behaviours write to the journal, which makes the order of callbacks comparable as a
// list.
class AnimationStateMachineTest : public testing::WorldTest {
protected:
    // A cover: plays "Enter" once, loops in "Loop" until "SceneLoaded", plays "Leave" once and
    // ends in "Exit".
    void BuildCover() {
        controller.AddParameter("SceneLoaded", AnimatorControllerParameterType::Trigger);
        // Added first, which makes it the state an animator starts in.
        controller.AddState("Enter", 0.5f);
        controller.AddState("Loop", 1.0f, true);
        controller.AddState("Leave", 0.5f);
        controller.AddState("Exit", 1.0f);
        // The exit time keeps its default, which lets the transition go once the state has played
        // through: at 0.5 s, the second quarter step.
        controller.AddTransition("Enter", "Loop").hasExitTime = true;
        // Has no exit time, so the trigger can end the loop in the middle of a pass.
        controller.AddTransition("Loop", "Leave")
            .conditions.push_back({AnimatorConditionMode::If, "SceneLoaded", 0.0f});
        controller.AddTransition("Leave", "Exit").hasExitTime = true;
    }

    // Animators made here share one controller and with it the behaviours and their journal, but
    // each has its own parameter values and current state.
    Animator& MakeAnimator(const char* name = "cover") {
        GameObject& object = Make(name);
        Animator& animator = object.AddComponent<Animator>();
        animator.runtimeAnimatorController = &controller;
        return animator;
    }

    bool InState(Animator& animator, const char* state) {
        return animator.GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    AnimatorController controller;
    // Behaviours write here through a pointer or reference, so a test can clear it and go on with
    // the same animator.
    Journal journal;
};

TEST_F(AnimationStateMachineTest, CoverRunsEnterLoopLeaveExitInOrder) {
    BuildCover();
    // Has to come after BuildCover(), since the controller has no states before that.
    JournalAllStates(controller, journal);
    Animator& animator = MakeAnimator();
    EXPECT_TRUE(InState(animator, "Enter")) << "the default state is reported before any update";
    EXPECT_TRUE(journal.empty()) << "entry callbacks wait for the first update";

    // One step is 0.25 s of a 0.5 s state, hence the normalised time of 0.5 below.
    StepFrames(1, kQuarter);
    EXPECT_EQ(journal, (Journal{"enter Enter"}));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // The state reaches its end and is left in the same update: the exit is told first, then the
    // entry of the next state.
    StepFrames(1, kQuarter);
    EXPECT_EQ(journal, (Journal{"enter Enter", "exit Enter", "enter Loop"}));

    StepFrames(12, kQuarter);  // three passes of the loop
    EXPECT_TRUE(InState(animator, "Loop"));
    // Normalised time keeps counting over the passes instead of wrapping: 12 steps of 0.25 s in a
    // 1 s state give 3.0.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0f);
    EXPECT_EQ(journal.size(), 3u) << "looping does not enter the state again";

    animator.SetTrigger("SceneLoaded");
    StepFrames(1, kQuarter);
    EXPECT_TRUE(InState(animator, "Leave"));
    EXPECT_FALSE(animator.GetBool("SceneLoaded")) << "the transition consumed the trigger";
    // "Leave" lasts 0.5 s, so two steps bring it to its end and into "Exit".
    StepFrames(2, kQuarter);
    EXPECT_EQ(journal, (Journal{"enter Enter", "exit Enter", "enter Loop", "exit Loop",
                                "enter Leave", "exit Leave", "enter Exit"}));
}

TEST_F(AnimationStateMachineTest, TriggerSetEarlyWaitsUntilAStateTestsIt) {
    BuildCover();
    Animator& animator = MakeAnimator();
    animator.SetTrigger("SceneLoaded");
    StepFrames(1, kQuarter);
    EXPECT_TRUE(InState(animator, "Enter"));
    EXPECT_TRUE(animator.GetBool("SceneLoaded")) << "no transition tested it yet";
    // The move to "Loop" uses up this update. The trigger is already set, but it is tested only in
    // the next one.
    StepFrames(1, kQuarter);
    EXPECT_TRUE(InState(animator, "Loop"));
    StepFrames(1, kQuarter);
    EXPECT_TRUE(InState(animator, "Leave"));
    EXPECT_FALSE(animator.GetBool("SceneLoaded"));
}

TEST_F(AnimationStateMachineTest, ResetTriggerCancelsIt) {
    BuildCover();
    Animator& animator = MakeAnimator();
    // Two steps bring the animator into "Loop", the only state whose transition tests the trigger.
    StepFrames(2, kQuarter);
    animator.SetTrigger("SceneLoaded");
    animator.ResetTrigger("SceneLoaded");
    // A single step would be enough to leave "Loop" if the trigger were still set.
    StepFrames(4, kQuarter);
    EXPECT_TRUE(InState(animator, "Loop"));
}

TEST_F(AnimationStateMachineTest, OneTransitionPerUpdate) {
    controller.AddState("A", 1.0f);
    controller.AddState("B", 1.0f);
    controller.AddState("C", 1.0f);
    controller.AddTransition("A", "B");  // no condition, no exit time: taken at once
    controller.AddTransition("B", "C");
    JournalAllStates(controller, journal);
    Animator& animator = MakeAnimator();
    // The transition from "B" is open at once as well, but "C" must wait for the following update.
    StepFrames(1, kQuarter);
    EXPECT_TRUE(InState(animator, "B"));
    StepFrames(1, kQuarter);
    EXPECT_TRUE(InState(animator, "C"));
    // The first update both enters "A" and leaves it, so a state left immediately still gets its
    // entry callback.
    EXPECT_EQ(journal, (Journal{"enter A", "exit A", "enter B", "exit B", "enter C"}));
}

TEST_F(AnimationStateMachineTest, ExitTimeAndConditionsMustBothHold) {
    controller.AddParameter("Go", AnimatorControllerParameterType::Bool);
    controller.AddState("A", 1.0f, true);
    controller.AddState("B", 1.0f);
    AnimatorStateTransition& transition = controller.AddTransition("A", "B");
    transition.hasExitTime = true;
    // At quarter steps in a state of 1 s this is reached exactly on the third step.
    transition.exitTime = 0.75f;
    transition.conditions.push_back({AnimatorConditionMode::If, "Go", 0.0f});
    Animator& animator = MakeAnimator();
    animator.SetBool("Go", true);
    StepFrames(2, kQuarter);
    EXPECT_TRUE(InState(animator, "A")) << "normalised time 0.5 is before the exit time";
    StepFrames(1, kQuarter);
    EXPECT_TRUE(InState(animator, "B")) << "0.75 reached";

    // "B" has no way back, so turning the object off and on is used to return to the default state
    // "A".
    animator.gameObject().SetActive(false);
    animator.gameObject().SetActive(true);
    // Needed because parameter values survive the restart: "Go" would still be true from above.
    animator.SetBool("Go", false);
    StepFrames(8, kQuarter);
    EXPECT_TRUE(InState(animator, "A")) << "past the exit time the condition still blocks";
    animator.SetBool("Go", true);
    // This ninth step brings the normalised time to 2.25. Within its pass that is only 0.25, below
    // 0.75, so the exit time is compared with the total time and not with the position in the
    // loop.
    StepFrames(1, kQuarter);
    EXPECT_TRUE(InState(animator, "B")) << "a reached exit time stays reached";
}

// One row of the comparison table. Threshold and value are floats for all parameter types, so that
// one struct serves every row; the test converts the value to the type of the parameter.
struct ConditionCase {
    const char* label;
    AnimatorControllerParameterType type;
    AnimatorConditionMode mode;
    float threshold;
    float value;  // written as an int for int parameters, as a bool (non-zero) for bools
    bool taken;
};

// GoogleTest finds this function by argument-dependent lookup and prints the label instead of the
// bytes of the struct. It must therefore stay in the namespace of ConditionCase.
void PrintTo(const ConditionCase& c, std::ostream* out) {
    *out << c.label;
}

// Adds a parameter to the existing fixture, so the table test can use its controller and helpers.
class AnimationConditionTest : public AnimationStateMachineTest,
                               public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimationConditionTest, TransitionFollowsTheComparison) {
    const ConditionCase& c = GetParam();
    controller.AddParameter("p", c.type);
    controller.AddState("A", 1.0f, true);
    controller.AddState("B", 1.0f);
    // The transition has no exit time, so the condition alone decides whether the first update
    // takes it.
    controller.AddTransition("A", "B").conditions.push_back({c.mode, "p", c.threshold});
    Animator& animator = MakeAnimator();
    switch (c.type) {
        case AnimatorControllerParameterType::Float:
            animator.SetFloat("p", c.value);
            break;
        case AnimatorControllerParameterType::Int:
            // The cast cuts off fractions, so rows for int parameters should use whole numbers.
            animator.SetInteger("p", static_cast<int>(c.value));
            break;
        // Serves the Bool rows; the table has none for triggers.
        default:
            animator.SetBool("p", c.value != 0.0f);
            break;
    }
    StepFrames(1, kQuarter);
    EXPECT_EQ(InState(animator, "B"), c.taken) << c.label;
}

// Rows with equal values fix the comparisons as strict: 0.5 is neither greater nor less than 0.5.
// The fractions used are exact in binary, so these rows do not depend on rounding. The row with
// threshold -1 and value 0 checks that ints are compared with their sign.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimationConditionTest,
    ::testing::Values(ConditionCase{"float greater, above", AnimatorControllerParameterType::Float,
                                    AnimatorConditionMode::Greater, 0.5f, 0.75f, true},
                      ConditionCase{"float greater, equal is not greater",
                                    AnimatorControllerParameterType::Float,
                                    AnimatorConditionMode::Greater, 0.5f, 0.5f, false},
                      ConditionCase{"float less, below", AnimatorControllerParameterType::Float,
                                    AnimatorConditionMode::Less, 0.5f, 0.25f, true},
                      ConditionCase{"float less, equal is not less",
                                    AnimatorControllerParameterType::Float,
                                    AnimatorConditionMode::Less, 0.5f, 0.5f, false},
                      ConditionCase{"int equals", AnimatorControllerParameterType::Int,
                                    AnimatorConditionMode::Equals, 2.0f, 2.0f, true},
                      ConditionCase{"int equals, other", AnimatorControllerParameterType::Int,
                                    AnimatorConditionMode::Equals, 2.0f, 1.0f, false},
                      ConditionCase{"int not equal", AnimatorControllerParameterType::Int,
                                    AnimatorConditionMode::NotEqual, 2.0f, 1.0f, true},
                      ConditionCase{"int not equal, same", AnimatorControllerParameterType::Int,
                                    AnimatorConditionMode::NotEqual, 2.0f, 2.0f, false},
                      ConditionCase{"int greater, negative", AnimatorControllerParameterType::Int,
                                    AnimatorConditionMode::Greater, -1.0f, 0.0f, true},
                      ConditionCase{"bool if, true", AnimatorControllerParameterType::Bool,
                                    AnimatorConditionMode::If, 0.0f, 1.0f, true},
                      ConditionCase{"bool if, false", AnimatorControllerParameterType::Bool,
                                    AnimatorConditionMode::If, 0.0f, 0.0f, false},
                      ConditionCase{"bool if not, false", AnimatorControllerParameterType::Bool,
                                    AnimatorConditionMode::IfNot, 0.0f, 0.0f, true},
                      ConditionCase{"bool if not, true", AnimatorControllerParameterType::Bool,
                                    AnimatorConditionMode::IfNot, 0.0f, 1.0f, false}));

TEST_F(AnimationStateMachineTest, AnyStateTransitionsComeFirstAndMayKeepOffThemselves) {
    controller.AddParameter("Hit", AnimatorControllerParameterType::Trigger);
    controller.AddState("Run", 1.0f, true);
    controller.AddState("Next", 1.0f);
    controller.AddState("Fall", 1.0f);
    // Has no condition, so it could be taken in the first update and competes directly with the
    // any-state transition.
    controller.AddTransition("Run", "Next");
    // Refers to the transition inside the controller, so the change made through it further down
    // alters what the animators play.
    AnimatorStateTransition& toFall = controller.AddAnyStateTransition("Fall");
    toFall.conditions.push_back({AnimatorConditionMode::If, "Hit", 0.0f});
    toFall.canTransitionToSelf = false;
    JournalAllStates(controller, journal);
    Animator& animator = MakeAnimator();
    animator.SetTrigger("Hit");
    StepFrames(1, kQuarter);
    EXPECT_TRUE(InState(animator, "Fall")) << "the any-state transition wins over Run -> Next";
    animator.SetTrigger("Hit");
    // "Fall" is current and the trigger is set, but the transition may not lead to its own state,
    // so nothing happens and "Hit" stays set.
    StepFrames(1, kQuarter);
    EXPECT_EQ(journal, (Journal{"enter Run", "exit Run", "enter Fall"}))
        << "no re-entry into Fall from itself";
    EXPECT_TRUE(animator.GetBool("Hit")) << "an untaken transition leaves its trigger set";

    toFall.canTransitionToSelf = true;
    controller.MarkChanged();  // rebinds: values back to defaults, default state due again
    journal.clear();
    // The rebind has cleared the "Hit" left over from above, so this step goes from "Run" to
    // "Next" and not to "Fall".
    StepFrames(1, kQuarter);
    animator.SetTrigger("Hit");
    StepFrames(1, kQuarter);
    animator.SetTrigger("Hit");
    // Now "Fall" may lead to itself, and doing so counts as a full exit and entry.
    StepFrames(1, kQuarter);
    EXPECT_EQ(journal, (Journal{"enter Run", "exit Run", "enter Next", "exit Next", "enter Fall",
                                "exit Fall", "enter Fall"}));
}

TEST_F(AnimationStateMachineTest, BehaviourEnterRunsOncePerEntryAndAgainAfterReenable) {
    BuildCover();
    // Only "Loop" has a behaviour, so the journal stays silent about the other states.
    JournalBehaviour& loop = controller.AddBehaviour<JournalBehaviour>("Loop");
    loop.journal = &journal;
    Animator& animator = MakeAnimator();
    // Two steps pass in "Enter" and 18 in "Loop". 18 * 0.25 s in a 1 s state is the normalised
    // time 4.5 expected below.
    StepFrames(20, kQuarter);
    EXPECT_EQ(journal, (Journal{"enter Loop"}));

    animator.SetEnabled(false);
    StepFrames(4, kQuarter);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 4.5f)
        << "a disabled animator does not advance";
    animator.SetEnabled(true);
    EXPECT_TRUE(InState(animator, "Enter")) << "enabling restarts from the default state";
    // The restarted animator needs the same two steps to get from "Enter" to "Loop", where the
    // second entry is recorded.
    StepFrames(2, kQuarter);
    EXPECT_EQ(journal, (Journal{"enter Loop", "enter Loop"}))
        << "disabling leaves the state without an exit callback";
}

TEST_F(AnimationStateMachineTest, BehaviourSeesTheEnteredStateAtTimeZero) {
    BuildCover();
    JournalBehaviour& loop = controller.AddBehaviour<JournalBehaviour>("Loop");
    std::vector<AnimatorStateInfo> seen;
    // Keeps a copy of the info, since the callback receives only a reference to it.
    loop.onEnter = [&](Animator&, const AnimatorStateInfo& info) { seen.push_back(info); };
    MakeAnimator();
    // The second step is the one that enters "Loop", and no time has been added to the new state
    // when the callback runs.
    StepFrames(2, kQuarter);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].IsName("Loop"));
    // The name is also accepted with the layer's name in front.
    EXPECT_TRUE(seen[0].IsName("Base Layer.Loop"));
    EXPECT_FALSE(seen[0].IsName("Exit"));
    EXPECT_FLOAT_EQ(seen[0].normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(seen[0].length, 1.0f);
    EXPECT_TRUE(seen[0].loop);
}

TEST_F(AnimationStateMachineTest, BehaviourMayDestroyTheAnimatorsObject) {
    BuildCover();
    JournalBehaviour& exitBehaviour = controller.AddBehaviour<JournalBehaviour>("Exit");
    exitBehaviour.journal = &journal;
    // Destroys the object from inside its own animator's update, so the update must not touch the
    // animator once the callback has returned.
    exitBehaviour.onEnter = [](Animator& animator, const AnimatorStateInfo&) {
        Object::DestroyImmediate(&animator.gameObject());
    };
    Animator& first = MakeAnimator("first");
    Animator& second = MakeAnimator("second");
    // The plain reference "first" cannot be used after the destruction, whereas a Ref can be asked
    // whether its object still exists.
    const Ref<Animator> firstRef(first);
    // Set on both, because each animator keeps its own triggers. They wait until "Loop" tests
    // them.
    first.SetTrigger("SceneLoaded");
    second.SetTrigger("SceneLoaded");
    // "Loop" is entered in step 2, "Leave" in step 3 and "Exit" in step 5, so both objects are
    // destroyed in the last of these frames.
    StepFrames(5, kQuarter);
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(journal, (Journal{"enter Exit", "enter Exit"}))
        << "the second animator is still updated in the frame the first one died";
    // Both animators must also have left the system's list, although they were removed while it
    // was being walked.
    EXPECT_EQ(AnimatorSystem::Of(world()).count(), 0u);
}

TEST_F(AnimationStateMachineTest, AnimatorEnabledDuringTheWalkStartsNextFrame) {
    BuildCover();
    JournalBehaviour& enter = controller.AddBehaviour<JournalBehaviour>("Enter");
    enter.journal = &journal;
    // The spawned animator plays the same controller and reaches this callback too. Without the
    // flag each new animator would create another.
    bool spawned = false;
    enter.onEnter = [&](Animator&, const AnimatorStateInfo&) {
        if (!spawned) {
            spawned = true;
            MakeAnimator("spawned");
        }
    };
    MakeAnimator("first");
    StepFrames(1, kQuarter);
    // Only the first animator has entered "Enter"; the spawned one exists but has not been
    // updated.
    EXPECT_EQ(journal, (Journal{"enter Enter"}));
    StepFrames(1, kQuarter);
    // In the second frame the first animator finishes "Enter", which gives the exit entry, and the
    // spawned one is updated for the first time. The move to "Loop" leaves no entry, as that state
    // has no behaviour here.
    EXPECT_EQ(journal, (Journal{"enter Enter", "exit Enter", "enter Enter"}));
}

TEST_F(AnimationStateMachineTest, ExceptionInABehaviourIsLoggedAndOthersGoOn) {
    BuildCover();
    JournalBehaviour& enter = controller.AddBehaviour<JournalBehaviour>("Enter");
    enter.journal = &journal;
    // Limits the exception to the first animator to enter, so the second runs the same callback to
    // its end.
    bool thrown = false;
    enter.onEnter = [&](Animator&, const AnimatorStateInfo&) {
        if (!thrown) {
            thrown = true;
            throw std::runtime_error("broken behaviour");
        }
    };
    MakeAnimator("first");
    MakeAnimator("second");
    StepFrames(1, kQuarter);
    EXPECT_EQ(CountLogs(LogLevel::Error, "broken behaviour"), 1);
    // One entry for each animator: the exception neither loses the record of the first nor keeps
    // the second from being updated.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(AnimationStateMachineTest, TimeScaleAndUpdateModeAndSpeeds) {
    // At speed 2 the 2 s state plays through in 1 s when the animator itself runs at its normal
    // speed.
    controller.AddState("A", 2.0f, true).speed = 2.0f;
    Animator& scaled = MakeAnimator("scaled");
    Animator& unscaled = MakeAnimator("unscaled");
    unscaled.updateMode = AnimatorUpdateMode::UnscaledTime;
    unscaled.speed = 0.5f;
    // Stops scaled time, so only the animator set to unscaled time may advance in the next four
    // steps.
    Time::SetTimeScale(0.0f);
    StepFrames(4, kQuarter);
    EXPECT_FLOAT_EQ(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(unscaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f)
        << "1 s at state speed 2 and animator speed 0.5 through a 2 s clip";
    Time::SetTimeScale(1.0f);
    // Another second of frames, now counted for the scaled animator as well: 1 s * 2 / 2 s = 1.0.
    StepFrames(4, kQuarter);
    EXPECT_FLOAT_EQ(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

TEST_F(AnimationStateMachineTest, ZeroLengthStateEndsAtOnce) {
    controller.AddState("Flash", 0.0f);
    controller.AddState("After", 1.0f);
    controller.AddTransition("Flash", "After").hasExitTime = true;
    Animator& animator = MakeAnimator();
    // Neither the state nor the frame has any duration, yet the exit time must count as reached.
    // Normalised time cannot be a plain division by the length here.
    StepFrames(1, 0.0f);
    EXPECT_TRUE(InState(animator, "After"));
}

TEST_F(AnimationStateMachineTest, DefaultStateCanBeNamed) {
    BuildCover();
    // Set after the states were built and written directly to the field, so MarkChanged() has to
    // follow.
    controller.defaultState = "Loop";
    controller.MarkChanged();
    Animator& animator = MakeAnimator();
    // No frame has run: the named state must be reported from the start, in place of "Enter",
    // which was added first.
    EXPECT_TRUE(InState(animator, "Loop"));
}

}  // namespace
}  // namespace engine
