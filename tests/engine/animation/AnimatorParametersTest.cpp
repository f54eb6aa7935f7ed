// Animator parameters: defaults, access by name and by hash, and the warnings for names that
// lead nowhere.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Sets and reads animator parameters by name and by hash, and checks that bad access gives a
// warning and leaves the values alone. The fixture's controller holds one parameter of each type
// and a single state, and its Animator is ready for use as soon as it has the controller. Hardly
// any test steps a frame, so the values and the default state must be available on first access.
// Values belong to the Animator, while the controller supplies only names, types and defaults.
class AnimationParametersTest : public testing::WorldTest {
protected:
    // Three of the defaults differ from zero, so a read that returned a blank value would be
    // noticed. "SceneLoaded" is added last and is therefore found at index 3 of the parameter
    // list.
    AnimationParametersTest() {
        controller.AddParameter("Speed", AnimatorControllerParameterType::Float).defaultFloat =
            1.5f;
        controller.AddParameter("Variant", AnimatorControllerParameterType::Int).defaultInt = 2;
        controller.AddParameter("Grounded", AnimatorControllerParameterType::Bool).defaultBool =
            true;
        controller.AddParameter("SceneLoaded", AnimatorControllerParameterType::Trigger);
        controller.AddState("Idle", 1.0f, true);
        animator = &Make("runner").AddComponent<Animator>();
        animator->runtimeAnimatorController = &controller;
    }

    AnimatorController controller;
    // Points to the component on "runner"; the fixture does not own it.
    Animator* animator = nullptr;
};

TEST_F(AnimationParametersTest, DefaultsAndWritesByNameAndByHash) {
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("Variant"), 2);
    EXPECT_TRUE(animator->GetBool("Grounded"));
    EXPECT_FALSE(animator->GetBool("SceneLoaded"));

    const int32_t speed = Animator::StringToHash("Speed");
    // Writes by hash are read back by name here, and the Bool below goes the other way, to show
    // that both forms reach the same value.
    animator->SetFloat(speed, 5.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 5.0f);
    animator->SetInteger(Animator::StringToHash("Variant"), -1);
    EXPECT_EQ(animator->GetInteger("Variant"), -1);
    animator->SetBool("Grounded", false);
    EXPECT_FALSE(animator->GetBool(Animator::StringToHash("Grounded")));
    animator->SetTrigger(Animator::StringToHash("SceneLoaded"));
    EXPECT_TRUE(animator->GetBool("SceneLoaded"));
    EXPECT_EQ(CountLogs(LogLevel::Warning), 0);
}

TEST_F(AnimationParametersTest, StringToHashIsStableAndDistinguishesNames) {
    // A literal and a std::string with the same text must agree. The next line shows that upper
    // and lower case differ.
    EXPECT_EQ(Animator::StringToHash("Speed"), Animator::StringToHash(std::string("Speed")));
    EXPECT_NE(Animator::StringToHash("Speed"), Animator::StringToHash("speed"));
    EXPECT_NE(Animator::StringToHash("Speed"), Animator::StringToHash("Vertical Speed"));
    // Stored hashes must mean the same name in every build.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int32_t>(2166136261u));
}

TEST_F(AnimationParametersTest, UnknownOrMismatchedParametersWarnAndChangeNothing) {
    struct Case {
        const char* label;
        // A stored call lets reads and writes share one table. The rows that read also check
        // inside the call that 0 or false comes back.
        std::function<void(Animator&)> call;
        const char* warning;
    };
    // The rows cover names and hashes that do not exist and accesses of the wrong type. For an
    // unknown hash there is no name to show, so the message carries the number.
    const Case cases[] = {
        {"unknown name", [](Animator& a) { a.SetFloat("Sped", 2.0f); },
         "parameter \"Sped\" does not exist"},
        {"unknown hash", [](Animator& a) { a.SetTrigger(12345); },
         "parameter with hash 12345 does not exist"},
        {"float as int", [](Animator& a) { a.SetInteger("Speed", 3); },
         "parameter \"Speed\" is a Float, not a Int"},
        {"trigger set on a bool", [](Animator& a) { a.SetTrigger("Grounded"); },
         "parameter \"Grounded\" is a Bool, not a Trigger"},
        {"bool read as float", [](Animator& a) { EXPECT_EQ(a.GetFloat("Grounded"), 0.0f); },
         "parameter \"Grounded\" is a Bool, not a Float"},
        {"unknown read", [](Animator& a) { EXPECT_FALSE(a.GetBool("Nothing")); },
         "parameter \"Nothing\" does not exist"},
    };
    for (const Case& c : cases) {
        ClearLogs();
        c.call(*animator);
        EXPECT_EQ(CountLogs(LogLevel::Warning, c.warning), 1) << c.label;
        // Looks at the whole log, so a second message of another level or wording would fail as
        // well. This relies on ClearLogs() at the start of each pass.
        EXPECT_EQ(logs().size(), 1u) << c.label;
    }
    // The rejected calls tried to write 3 to "Speed" and to set "Grounded" as a trigger. Both
    // still hold their defaults.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(animator->GetBool("Grounded"));
}

TEST_F(AnimationParametersTest, HasParameterAndTheParameterListAreQuiet) {
    EXPECT_TRUE(animator->HasParameter("SceneLoaded"));
    EXPECT_TRUE(animator->HasParameter(Animator::StringToHash("Variant")));
    // Asking for a missing parameter here must not warn, unlike reading it with a getter.
    EXPECT_FALSE(animator->HasParameter("Missing"));
    ASSERT_EQ(animator->parameterCount(), 4);
    // The list keeps the order in which the parameters were added, so the fourth is at index 3.
    EXPECT_EQ(animator->parameters()[3].name, "SceneLoaded");
    EXPECT_EQ(animator->parameters()[3].type, AnimatorControllerParameterType::Trigger);
    EXPECT_EQ(CountLogs(LogLevel::Warning), 0);
}

TEST_F(AnimationParametersTest, NoControllerWarnsOnAccessAndReportsNoState) {
    Animator& bare = Make("bare").AddComponent<Animator>();
    bare.SetTrigger("SceneLoaded");
    EXPECT_EQ(CountLogs(LogLevel::Warning, "no controller"), 1);
    EXPECT_EQ(bare.parameterCount(), 0);
    // Without a controller the returned info matches no state, but asking for it is still allowed.
    EXPECT_FALSE(bare.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    StepFrames(2);  // updates without a controller do nothing
}

TEST_F(AnimationParametersTest, OtherLayersAreAnError) {
    // Index 1 is rejected with an error and an info that does not match, and the query for layer 0
    // afterwards still works.
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(1).IsName("Idle"));
    EXPECT_TRUE(HasLog(LogLevel::Error, "layer index 1 is out of range"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimationParametersTest, ValuesSurviveReenablingButNotAControllerSwap) {
    animator->SetInteger("Variant", 7);
    // Turning the object off and on must not put "Variant" back to its default of 2.
    animator->gameObject().SetActive(false);
    animator->gameObject().SetActive(true);
    EXPECT_EQ(animator->GetInteger("Variant"), 7);

    AnimatorController other;
    // Same name and type as before but with no default set, so a 7 carried over from the first
    // controller would show up in the read below.
    other.AddParameter("Variant", AnimatorControllerParameterType::Int);
    other.AddState("Other", 1.0f);
    // The swap is a plain assignment. The next read has to notice it and bind the new controller
    // without a frame in between.
    animator->runtimeAnimatorController = &other;
    EXPECT_EQ(animator->GetInteger("Variant"), 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Other"));
}

}  // namespace
}  // namespace engine
