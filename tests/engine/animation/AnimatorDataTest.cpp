// Controllers and animators read from data: a transition cover whose clip drives a float field,
// a trigger pulled from a callback list, and the reports for curves that lead nowhere.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// What a cover's pattern reads: its progress, written by the clip.
class CoverProgress : public Component {
public:
    // Curves find this field through the name registered in Reflect(), so renaming it there breaks
    // the controller data below.
    float transitionPercent = 0.0f;
    // An int on purpose: it is the target of the case in which a curve points at a field that is
    // not a float.
    int steps = 0;
    static void Reflect(TypeBuilder<CoverProgress>& type) {
        type.Field("transitionPercent", &CoverProgress::transitionPercent)
            .Field("steps", &CoverProgress::steps);
    }
};

// Counts the entries of the states it is attached to.
class EntryCounter : public StateMachineBehaviour {
public:
    // Filled in order of entry. The test reads it from the instance LoadAsset() returns, which is
    // the one the states call.
    std::vector<std::string> entered;
    // The info can only be asked whether it has a given name, so the known names are tried in
    // turn. A state with a name outside this list leaves no entry.
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
        for (const char* name : {"Enter", "Loop", "Leave", "Exit"}) {
            if (info.IsName(name)) {
                entered.push_back(name);
            }
        }
    }
    // There are no fields to fill from data, but the function lets the type be registered and so
    // named by an asset.
    static void Reflect(TypeBuilder<EntryCounter>&) {}
};

// The tangents equal the slope between the keys, (1 - 0) / 0.5 = 2, which makes the curve of
// "Enter" a straight line: at 0.25 s it gives 0.5. "Leave" runs the same line downwards. "Loop"
// and "Exit" have no curves, and "Leave" has no counter, so its entry is not recorded.
constexpr const char* kCover = R"({"type": "AnimatorController", "fields": {
  "parameters": [{"name": "SceneLoaded", "type": "Trigger"}],
  "states": [
    {"name": "Enter", "length": 0.5, "transitions": [{"destinationState": "Loop", "hasExitTime": true}],
     "behaviours": [{"asset": "covers/Counter"}],
     "curves": [{"component": "CoverProgress", "field": "transitionPercent",
                 "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 2},
                                    {"time": 0.5, "value": 1, "inTangent": 2}]}}]},
    {"name": "Loop", "length": 1, "loop": true,
     "transitions": [{"destinationState": "Leave", "conditions": [{"mode": "If", "parameter": "SceneLoaded"}]}],
     "behaviours": [{"asset": "covers/Counter"}]},
    {"name": "Leave", "length": 0.5, "transitions": [{"destinationState": "Exit", "hasExitTime": true}],
     "curves": [{"component": "CoverProgress", "field": "transitionPercent",
                 "curve": {"keys": [{"time": 0, "value": 1, "outTangent": -2},
                                    {"time": 0.5, "value": 0, "inTangent": -2}]}}]},
    {"name": "Exit", "behaviours": [{"asset": "covers/Counter"}]}]}})";

class AnimationDataTest : public testing::WorldTest {
protected:
    // The types are registered here because the JSON of the assets and scenes refers to them by
    // name. The counter asset is added as well, since the cover controller points to it by path.
    AnimationDataTest() {
        registry().Register<CoverProgress>("CoverProgress");
        registry().Register<EntryCounter>("EntryCounter");
        AddAsset("covers/Counter", R"({"type": "EntryCounter"})");
    }

    // Adds the controller asset before building the scene, because the Animator in the scene
    // refers to it by its path.
    GameObject& BuildCover(const std::string& curves = "") {
        AddAsset("covers/Fade", curves.empty() ? kCover : curves);
        Scene scene = BuildScene(R"({"objects": [{"id": "cover", "name": "cover", "components": [
            {"type": "CoverProgress"},
            {"type": "Animator", "fields": {"runtimeAnimatorController": {"asset": "covers/Fade"}}}]}]})");
        return *FindInScene(scene, "cover");
    }
};

TEST_F(AnimationDataTest, CoverFromDataCoversLoopsAndUncovers) {
    GameObject& cover = BuildCover();
    Animator& animator = *cover.GetComponent<Animator>();
    CoverProgress& progress = *cover.GetComponent<CoverProgress>();
    const auto* counter = LoadAsset<EntryCounter>("covers/Counter");
    ASSERT_NE(counter, nullptr);

    StepFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(progress.transitionPercent, 0.5f) << "the clip's curve halfway";
    // Time in "Enter" reaches 0.5 s, its full length, so the same update moves on to "Loop". No
    // curve there writes the field, and it keeps 1.
    StepFrames(1, 0.25f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Loop"));
    EXPECT_FLOAT_EQ(progress.transitionPercent, 1.0f) << "the last value stays after the clip";
    // Eight steps make 2 s, two full passes of the loop, yet "Loop" may be recorded only once.
    StepFrames(8, 0.25f);
    EXPECT_EQ(counter->entered, (std::vector<std::string>{"Enter", "Loop"}));

    animator.SetTrigger("SceneLoaded");
    // The first step takes the trigger and enters "Leave" at time 0. The second advances it by
    // 0.25 s, where the falling curve gives 1 - 2 * 0.25 = 0.5.
    StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(progress.transitionPercent, 0.5f);
    // "Leave" reaches its length of 0.5 s and passes on to "Exit" in this step.
    StepFrames(1, 0.25f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Exit"));
    EXPECT_EQ(counter->entered, (std::vector<std::string>{"Enter", "Loop", "Exit"}));
    EXPECT_EQ(CountLogs(LogLevel::Error), 0);
}

TEST_F(AnimationDataTest, TriggerPulledFromACallbackList) {
    AddAsset("covers/Fade", kCover);
    Scene scene = BuildScene(R"({"objects": [
        {"id": "cover", "name": "cover", "components": [
            {"type": "CoverProgress"},
            {"type": "Animator", "fields": {"runtimeAnimatorController": {"asset": "covers/Fade"}}}]}]})");
    Animator& animator = *FindInScene(scene, "cover")->GetComponent<Animator>();
    // Calls the method through its type information, with nothing but the names "Animator" and
    // "SetTrigger", instead of through the C++ type.
    const TypeInfo* type = registry().Find("Animator");
    ASSERT_NE(type, nullptr);
    std::vector<const MethodInfo*> methods;
    type->FindMethods("SetTrigger", methods);
    // Animator can be given a name or a hash in C++, but exactly one SetTrigger may be found here,
    // so that a call by name is unambiguous.
    ASSERT_EQ(methods.size(), 1u);
    const std::string name = "SceneLoaded";
    // The array holds addresses of the arguments, not the arguments themselves, so the string must
    // stay alive until Invoke() returns.
    const void* argv[] = {&name};
    methods[0]->Invoke(type->FromObject(&animator), argv);
    // GetBool() also reads triggers. No frame has run since the call, so no transition can have
    // consumed it.
    EXPECT_TRUE(animator.GetBool("SceneLoaded"));
}

TEST_F(AnimationDataTest, CurvesThatLeadNowhereAreReportedAndTheRestPlays) {
    struct Case {
        const char* curve;
        const char* problem;
    };
    // Each row fails at a different point on the way from curve to field: the type, the component
    // on the object, the field, the field's type, and the child object named by the path.
    const Case cases[] = {
        {R"({"component": "Missing", "field": "x"})", "unknown type \"Missing\""},
        {R"({"component": "Camera", "field": "fieldOfView"})", "\"cover\" has no Camera"},
        {R"({"component": "CoverProgress", "field": "percent"})",
         "CoverProgress has no field \"percent\""},
        {R"({"component": "CoverProgress", "field": "steps"})",
         "CoverProgress.steps is not a float field"},
        {R"({"path": "Squares", "component": "CoverProgress", "field": "transitionPercent"})",
         "\"cover\" has no child \"Squares\""},
    };
    // Gives each case an asset path of its own, so no case is handed the controller of an earlier
    // one.
    int index = 0;
    for (const Case& c : cases) {
        ClearLogs();
        // The broken curve comes first and a working one follows it. The working curve has a
        // single key, so it yields 0.25 at whatever time it is read.
        AddAsset("covers/Broken" + std::to_string(index),
                 std::string(R"({"type": "AnimatorController", "fields": {"states": [
                    {"name": "Only", "curves": [)") +
                     c.curve + R"(, {"component": "CoverProgress", "field": "transitionPercent",
                      "curve": {"keys": [{"time": 0, "value": 0.25}]}}]}]}})");
        Scene scene = BuildScene(R"({"objects": [{"id": "cover", "name": "cover", "components": [
            {"type": "CoverProgress"},
            {"type": "Animator", "fields": {"runtimeAnimatorController": {"asset": "covers/Broken)" +
                                 std::to_string(index) + R"("}}}]}]})");
        ++index;
        StepFrames(1);
        GameObject& cover = *FindInScene(scene, "cover");
        EXPECT_EQ(CountLogs(LogLevel::Error, c.problem), 1) << c.curve;
        // The first count looks for the specific cause, this one for the wording that names the
        // state. One match here shows that the working curve was not reported too.
        EXPECT_EQ(CountLogs(LogLevel::Error, "the curve of state \"Only\""), 1) << c.curve;
        EXPECT_FLOAT_EQ(cover.GetComponent<CoverProgress>()->transitionPercent, 0.25f) << c.curve;
        // Removes the cover at once, before the next case builds another object with the same
        // name.
        Object::DestroyImmediate(&cover);
    }
}

TEST_F(AnimationDataTest, BrokenTransitionInAControllerAssetIsReportedAtLoad) {
    AddAsset("covers/Bad", R"({"type": "AnimatorController", "fields": {"states": [
        {"name": "A", "transitions": [{"destinationState": "B"}]}]}})");
    // The asset still loads despite the broken transition. The error must already be logged at
    // this point, with no Animator using the controller.
    ASSERT_NE(LoadAsset<AnimatorController>("covers/Bad"), nullptr);
    EXPECT_TRUE(HasLog(LogLevel::Error,
                       "AnimatorController \"covers/Bad\": transition from \"A\" to \"B\" leads to "
                       "no state"));
}

}  // namespace
}  // namespace engine
