// Scene transitions behind the shipped cover: one cover shared by every launch made while it
// runs, loads started at "Loop" and at each later launch, the cover ending only once every
// queued scene has reported, and the singleton hand-over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/game_flow/scenes/TransitionBehaviourController.h"
#include "tests/game/game_flow/GameFlowTestSupport.h"

namespace Brenvale::SceneManager::Transitions {
namespace {

using engine::LoadSceneMode;
using engine::LogLevel;
using GameFlowTesting::LevelSceneJson;
using GameFlowTesting::ManualInitializer;
using GameFlowTesting::TransitionManagerJson;

// Tests build a main scene holding the manager, launch transitions and step frames until a load or
// cover state is reached. The manager's queue, the journal and the log then show which step
// happened when.
class SceneTransitionsTest : public GameFlowTesting::GameFlowTest {
protected:
    // The manager is available through Instance() as soon as the scene is built, without a frame.
    // Passing false leaves the manager without a default cover.
    SceneTransitionManager& BuildMain(bool withCover = true) {
        main = BuildScene("{\"objects\": [" + TransitionManagerJson(withCover) + "]}", nullptr,
                          "Main");
        SceneTransitionManager* manager = SceneTransitionManager::Instance().get();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }

    // A callback that writes "callback <name>" to the journal.
    TransitionLoadedCallback Note(const std::string& name) {
        // The name is captured by copy because the callback may run many frames later, after the
        // argument is gone.
        return TransitionLoadedCallback([this, name] { journal.push_back("callback " + name); });
    }

    // Turns the running cover's state on animator layer 0 into text, so that tests can compare it
    // or poll for it. "none" means no cover is running, and "?" means the state is not one of the
    // four listed.
    std::string CoverState(SceneTransitionManager& manager) {
        if (!manager.currentTransition()) {
            return "none";
        }
        const engine::AnimatorStateInfo info =
            manager.currentTransition()->animator()->GetCurrentAnimatorStateInfo(0);
        for (const char* state : {"Cover", "Loop", "Uncover", "Exit"}) {
            if (info.IsName(state)) {
                return state;
            }
        }
        return "?";
    }

    // Kept so that tests with several rounds can unload the manager's scene and start the next
    // round with a new manager.
    engine::Scene main;
};

TEST_F(SceneTransitionsTest, TwoLaunchesShareOneCoverThatEndsOnlyAfterBothReported) {
    AddScene("Levels/A", LevelSceneJson());
    AddScene("Levels/B", LevelSceneJson());
    SceneTransitionManager& manager = BuildMain();
    JournalScenes();

    // The first launch copies a cover and queues A, but neither loads A nor runs its callback yet.
    manager.LaunchTransitionTo("A", LoadSceneMode::Additive, Note("A"));
    EXPECT_EQ(CoverCount(), 1);
    ASSERT_EQ(manager.loadingScenes().size(), 1u);
    EXPECT_FALSE(manager.loadingScenes()[0].isLoading) << "A waits for the cover's Loop";
    EXPECT_TRUE(journal.empty());

    // This launch queues B, yet the load it triggers is A's, the oldest entry not yet started. B
    // stays queued for the next trigger, which is the cover entering Loop.
    manager.LaunchTransitionTo("B", LoadSceneMode::Additive, Note("B"));
    EXPECT_EQ(CoverCount(), 1) << "the running cover serves the second launch";
    EXPECT_EQ(journal, (std::vector<std::string>{"callback A"}))
        << "the second launch starts the oldest queued load at once";
    EXPECT_TRUE(manager.loadingScenes()[0].isLoading);
    EXPECT_FALSE(manager.loadingScenes()[1].isLoading);

    ASSERT_TRUE(StepUntil([&] { return IsLoaded("A"); }));
    EXPECT_EQ(manager.loadingScenes().size(), 1u) << "A reported; B is still queued";
    EXPECT_TRUE(HasLog(LogLevel::Info,
                       "SceneTransitionManager: 1 loading/initializing scene(s) "
                       "left before ending the transition"));
    // A was loaded and reported before the cover even reached Loop, so a report alone does not
    // move the cover on while another scene is queued.
    EXPECT_EQ(CoverState(manager), "Cover");

    ASSERT_TRUE(StepUntil([&] { return IsLoaded("B"); }));
    EXPECT_EQ(journal, (std::vector<std::string>{"callback A", "+A", "callback B", "+B"}))
        << "entering Loop started B";
    EXPECT_TRUE(manager.loadingScenes().empty());
    // Two scenes reported, but the end is triggered once, by the report that emptied the queue.
    EXPECT_EQ(CountLogs(LogLevel::Info, "All scenes are loaded and initialized => end transition"),
              1);

    // The uncovering still takes frames after the end is triggered; only when the copy is gone
    // does currentTransition() become empty.
    ASSERT_TRUE(StepUntil([&] { return CoverCount() == 0; }));
    EXPECT_FALSE(manager.currentTransition());
    EXPECT_EQ(CountLogs(LogLevel::Error), 0);
}

TEST_F(SceneTransitionsTest, ALaunchWhileTheCoverWaitsLoadsAtOnceAndDelaysTheEnd) {
    // The same content under a second name: the launch below can name a cover other than the
    // default, and a wrongly made copy would show in CoverCount().
    AddTemplate("covers/Other",
                GameFlowTesting::ShippedContent("templates/covers/Transition.json"));
    // The manual initializer keeps A in the queue after its scene has loaded, until the test calls
    // Signal().
    AddScene("Levels/A", LevelSceneJson(R"({"id": "slow", "name": "Slow", "components": [
        {"type": "ManualInitializer"}]})"));
    AddScene("Levels/B", LevelSceneJson());
    SceneTransitionManager& manager = BuildMain();
    manager.LaunchTransitionTo("A", LoadSceneMode::Additive, nullptr);
    ASSERT_TRUE(StepUntil([&] { return IsLoaded("A"); }));
    // Enough frames for the cover to pass from Cover to Loop and stay there, so the next launch
    // meets a cover whose entry into Loop is already past.
    StepFrames(30);
    EXPECT_EQ(CoverState(manager), "Loop") << "A has not signalled: the cover waits";

    auto* other = LoadTemplate("covers/Other");
    ASSERT_NE(other, nullptr);
    // No further entry into Loop will come to start B, so the launch itself has to start the load.
    manager.LaunchTransitionTo("B", other->GetComponent<Transition>(), LoadSceneMode::Additive,
                               Note("B"));
    EXPECT_EQ(journal, (std::vector<std::string>{"callback B"})) << "B loads at once";
    EXPECT_EQ(CoverCount(), 1) << "the cover named by the launch is not copied";
    ASSERT_TRUE(StepUntil([&] { return IsLoaded("B"); }));
    StepFrames(5);
    // B has reported and left the queue. The remaining entry is A, which was launched first, so
    // entries may finish out of order.
    EXPECT_EQ(manager.loadingScenes().size(), 1u);
    EXPECT_EQ(CoverState(manager), "Loop");

    auto* slow = FindInScene(world().scenes().GetSceneByName("A"), "Slow");
    ASSERT_NE(slow, nullptr);
    // The last report is handled inside this call: the queue is empty and the end is logged before
    // the next frame.
    slow->GetComponent<ManualInitializer>()->Signal();
    EXPECT_TRUE(manager.loadingScenes().empty());
    EXPECT_TRUE(HasLog(LogLevel::Info, "All scenes are loaded and initialized => end transition"));
    ASSERT_TRUE(StepUntil([&] { return CoverCount() == 0; }));
}

TEST_F(SceneTransitionsTest, ALaunchAfterTheEndBeforeTheExitJoinsTheLeavingCover) {
    for (const char* name : {"A", "B", "C"}) {
        AddScene(std::string("Levels/") + name, LevelSceneJson());
    }
    SceneTransitionManager& manager = BuildMain();
    manager.LaunchTransitionTo("A", LoadSceneMode::Additive, nullptr);
    // Reaching Uncover means A has reported and the end was triggered, while the cover copy still
    // exists. That is the short window this test is about.
    ASSERT_TRUE(StepUntil([&] { return CoverState(manager) == "Uncover"; }));

    manager.LaunchTransitionTo("B", LoadSceneMode::Additive, Note("B"));
    EXPECT_EQ(journal, (std::vector<std::string>{"callback B"}))
        << "loads at once, without covering again";
    EXPECT_EQ(CoverCount(), 1);
    ASSERT_TRUE(StepUntil([&] { return IsLoaded("B"); }));
    // One message came from A's report and one from B's, because each emptied the queue while a
    // cover was present.
    EXPECT_EQ(CountLogs(LogLevel::Info, "All scenes are loaded and initialized => end transition"),
              2)
        << "B reported before the cover was gone: End once more";

    ASSERT_TRUE(StepUntil([&] { return CoverCount() == 0; }));
    // The earlier cover is gone, so C goes through the full sequence again and waits for Loop,
    // which is why its entry is not loading yet.
    manager.LaunchTransitionTo("C", LoadSceneMode::Additive, nullptr);
    EXPECT_EQ(CoverCount(), 1) << "after the exit, a launch copies a new cover";
    EXPECT_FALSE(manager.loadingScenes()[0].isLoading);
}

TEST_F(SceneTransitionsTest, WithoutACoverTheLoadStartsAtOnceAndItsReportEndsNothing) {
    AddScene("Levels/A", LevelSceneJson());
    // No default cover and none named by the launch: there is no Loop to wait for, so the callback
    // runs within the launch call.
    SceneTransitionManager& manager = BuildMain(false);
    manager.LaunchTransitionTo("A", LoadSceneMode::Additive, Note("A"));
    EXPECT_EQ(journal, (std::vector<std::string>{"callback A"}));
    EXPECT_EQ(CoverCount(), 0);
    StepFrames(1);
    EXPECT_TRUE(IsLoaded("A"));
    EXPECT_TRUE(manager.loadingScenes().empty());
    EXPECT_TRUE(HasLog(LogLevel::Info, "SceneTransitionManager: Scene A Initialized"));
    // The scene is still removed from the queue and logged as initialized, but with no cover there
    // is nothing to end.
    EXPECT_FALSE(HasLog(LogLevel::Info, "end transition"));
}

TEST_F(SceneTransitionsTest, TheCallbackRunsUnderTheCoverJustBeforeItsScenesLoad) {
    AddScene("Levels/A", LevelSceneJson());
    SceneTransitionManager& manager = BuildMain();
    // The checks inside the callback would be skipped unnoticed if it never ran, so this flag is
    // tested at the end. It is captured by reference, which works because the test is still
    // running when A loads.
    bool ran = false;
    manager.LaunchTransitionTo(
        "A", LoadSceneMode::Additive, TransitionLoadedCallback([&] {
            ran = true;
            EXPECT_EQ(CoverState(manager), "Loop");
            EXPECT_FALSE(IsLoaded("A"));
            // The load message is already written when the callback runs, while the scene itself
            // is not yet there: message, callback, scene.
            EXPECT_TRUE(HasLog(LogLevel::Info, "SceneTransitionManager: Load scene A"));
        }));
    ASSERT_TRUE(StepUntil([&] { return IsLoaded("A"); }));
    EXPECT_TRUE(ran);
}

TEST_F(SceneTransitionsTest, SceneReportsAreCountedThroughTheSceneInitializer) {
    struct Case {
        const char* label;
        bool withSceneInitializer;
        const char* initializerLog;  // expected in the log, or null when none may appear
    };
    const Case cases[] = {
        {"without a SceneInitializer the scene counts as initialised at once", false, nullptr},
        {"with one, its count runs", true, "SceneInitializer of Level: No initializer"},
    };
    for (const Case& c : cases) {
        ClearLogs();
        // The same scene name is registered again in each round, with or without the
        // SceneInitializer object.
        AddScene("Levels/Level", LevelSceneJson("", c.withSceneInitializer));
        SceneTransitionManager& manager = BuildMain(false);
        manager.LaunchTransitionTo("Level", LoadSceneMode::Additive, nullptr);
        StepFrames(1);
        EXPECT_TRUE(manager.loadingScenes().empty()) << c.label;
        EXPECT_TRUE(HasLog(LogLevel::Info, "Scene Level Initialized")) << c.label;
        // Compares two booleans, so the first case fails if a message appears and the second fails
        // if it is missing.
        EXPECT_EQ(HasLog(LogLevel::Info, "SceneInitializer of Level"), c.initializerLog != nullptr)
            << c.label;
        if (c.initializerLog != nullptr) {
            EXPECT_TRUE(HasLog(LogLevel::Info, c.initializerLog)) << c.label;
        }
        world().scenes().UnloadSceneAsync("Level");
        // Removing the main scene removes its manager too; otherwise the next BuildMain() would
        // meet the earlier one and lose to it as a later manager.
        world().scenes().UnloadSceneAsync(main);
        StepFrames(2);
    }
}

TEST_F(SceneTransitionsTest, ScenesLoadedByOthersAreIgnored) {
    AddScene("UI/Menu", LevelSceneJson());
    SceneTransitionManager& manager = BuildMain();
    // A is queued so that the queue is not empty when Menu loads. A report taken for the wrong
    // scene would shrink it from 1 to 0.
    manager.LaunchTransitionTo("A", LoadSceneMode::Additive, nullptr);
    world().scenes().LoadSceneAsync("Menu", LoadSceneMode::Additive);
    StepFrames(2);
    EXPECT_TRUE(IsLoaded("Menu"));
    // The short text matches any message about the scene, whatever step it names.
    EXPECT_FALSE(HasLog(LogLevel::Info, "Scene Menu"));
    EXPECT_FALSE(HasLog(LogLevel::Info, "SceneInitializer of Menu")) << "no count is run";
    EXPECT_EQ(manager.loadingScenes().size(), 1u);
}

TEST_F(SceneTransitionsTest, AQueuedSceneThatNeverLoadsKeepsTheCoverUp) {
    SceneTransitionManager& manager = BuildMain();
    manager.LaunchTransitionTo("Nowhere", LoadSceneMode::Additive, nullptr);
    // Well beyond the time the cover needs to reach Loop, so the state checked below is a lasting
    // one.
    StepFrames(240);
    EXPECT_EQ(CoverState(manager), "Loop");
    ASSERT_EQ(manager.loadingScenes().size(), 1u);
    // The load was started but failed, and a failed load brings no report. Nothing else removes
    // the entry, so the cover waits on in Loop.
    EXPECT_TRUE(manager.loadingScenes()[0].isLoading);
    EXPECT_TRUE(HasLog(LogLevel::Error, "Nowhere")) << "the platform reports the missing scene";
}

TEST_F(SceneTransitionsTest, ALaterManagerHandsItsCoverToTheFirstAndGoes) {
    AddTemplate("covers/Other",
                GameFlowTesting::ShippedContent("templates/covers/Transition.json"));
    struct Case {
        const char* label;
        const char* cover;
        bool expectCover;
    };
    // The cover text is inserted as raw JSON, so it is either a reference object or the bare
    // literal null, not a quoted string.
    const Case cases[] = {
        {"with a cover of its own", R"({"template": "covers/Other", "component": "Transition"})",
         true},
        {"with none: the first manager's cover is cleared too", "null", false},
    };
    for (const Case& c : cases) {
        SceneTransitionManager& first = BuildMain();
        const engine::Scene second =
            BuildScene(std::string(R"({"objects": [{"id": "m", "name": "Second", "components": [
                {"type": "SceneTransitionManager", "fields": {"defaultTransition": )") +
                           c.cover + "}}]}]}",
                       nullptr, "Second");
        // The hand-over takes place while the second scene is being built: the first manager
        // remains the instance and already has the other's cover before any frame.
        EXPECT_EQ(SceneTransitionManager::Instance().get(), &first) << c.label;
        EXPECT_EQ(static_cast<bool>(first.defaultTransition), c.expectCover) << c.label;
        if (c.expectCover) {
            // Compares addresses: the field refers to the template's own component, not to a copy
            // of it.
            EXPECT_EQ(first.defaultTransition.get(),
                      LoadTemplate("covers/Other")->GetComponent<Transition>())
                << c.label;
        }
        // The second manager's object disappears by the next frame, although its scene stays
        // loaded until it is unloaded below.
        StepFrames(1);
        EXPECT_EQ(FindInScene(second, "Second"), nullptr) << c.label;
        world().scenes().UnloadSceneAsync(second);
        world().scenes().UnloadSceneAsync(main);
        StepFrames(1);
        // Unloading the first manager's scene empties the singleton, so the next round's first
        // manager can take the place.
        EXPECT_FALSE(SceneTransitionManager::Instance()) << c.label;
    }
}

TEST_F(SceneTransitionsTest, ACoverWithoutItsTriggerIsReportedWhenCopied) {
    // This controller has a single state and declares no SceneLoaded trigger, which is the one
    // thing the cover is expected to miss.
    AddAsset("covers/Silent", R"({"type": "AnimatorController", "fields": {
        "states": [{"name": "Cover", "length": 0.5}]}})");
    AddTemplate("covers/Silent", R"({"name": "Silent", "components": [
        {"type": "Animator", "fields": {"runtimeAnimatorController": {"asset": "covers/Silent"}}},
        {"type": "Transition"}]})");
    SceneTransitionManager& manager = BuildMain();
    engine::GameObject* silent = LoadTemplate("covers/Silent");
    ASSERT_NE(silent, nullptr);
    EXPECT_EQ(CountLogs(LogLevel::Error), 0) << "the template itself never awakes";
    // Copying the template awakes the cover, and that is when the missing trigger is noticed: the
    // error count goes from 0 to 1 within this call.
    manager.LaunchTransitionTo("A", silent->GetComponent<Transition>(), LoadSceneMode::Additive,
                               nullptr);
    EXPECT_EQ(CountLogs(LogLevel::Error, "Trigger 'SceneLoaded' doesn't exist."), 1);
    EXPECT_EQ(CoverCount(), 1) << "the cover keeps running";
}

TEST_F(SceneTransitionsTest, QueuedEntriesReadAndCompareAsValues) {
    // Callbacks compare by identity, so one shared object is copied into the cases that must have
    // an equal callback.
    const TransitionLoadedCallback plain([] {});
    SceneTransitionManager::LoadingScene entry{"Level01", LoadSceneMode::Additive, plain, false};
    EXPECT_EQ(entry.ToString(), "Level01 (isLoading: False)");
    entry.isLoading = true;
    EXPECT_EQ(entry.ToString(), "Level01 (isLoading: True)");

    SceneTransitionManager& manager = BuildMain();
    // Bound to an object and a member function instead of a lambda, which needs a real manager as
    // the target.
    const auto ofManager =
        TransitionLoadedCallback::Of<SceneTransitionManager,
                                     &SceneTransitionManager::OnExitTransitionEnded>(&manager);
    const SceneTransitionManager::LoadingScene base{"A", LoadSceneMode::Additive, plain, false};
    struct Case {
        const char* label;
        SceneTransitionManager::LoadingScene other;
        bool equal;
    };
    // Each unequal case changes exactly one field of the base entry, so a failure points to the
    // field left out of the comparison. "a" against "A" also shows that names are case-sensitive,
    // and the empty lambda shows that equal bodies do not make equal callbacks.
    const Case cases[] = {
        {"the same values, the callback copied",
         {"A", LoadSceneMode::Additive, plain, false},
         true},
        {"another name", {"a", LoadSceneMode::Additive, plain, false}, false},
        {"another mode", {"A", LoadSceneMode::Single, plain, false}, false},
        {"another function",
         {"A", LoadSceneMode::Additive, TransitionLoadedCallback([] {}), false},
         false},
        {"no callback", {"A", LoadSceneMode::Additive, nullptr, false}, false},
        {"loading", {"A", LoadSceneMode::Additive, plain, true}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base == c.other, c.equal) << c.label;
    }
    // Built separately and not copied, so equality here has to come from the target object and
    // function themselves.
    const auto again =
        TransitionLoadedCallback::Of<SceneTransitionManager,
                                     &SceneTransitionManager::OnExitTransitionEnded>(&manager);
    EXPECT_TRUE(ofManager == again) << "the same object and member function";
    EXPECT_FALSE(ofManager == plain);
}

TEST_F(SceneTransitionsTest, TheStateBehaviourAnswersLoopAndExitOnly) {
    // The behaviour is called directly, without a controller playing, so each state entry happens
    // exactly when the test says.
    TransitionBehaviourController behaviour;
    engine::Animator& animator = Make("animator").AddComponent<engine::Animator>();
    // Only the short name hash is filled in, so the behaviour has to recognise a state by that
    // alone.
    auto state = [](const char* name) {
        engine::AnimatorStateInfo info;
        info.shortNameHash = engine::Animator::StringToHash(name);
        return info;
    };
    // Has to run before BuildMain(), while no manager exists.
    behaviour.OnStateEnter(animator, state("Loop"), 0);
    EXPECT_EQ(CountLogs(LogLevel::Error, "no SceneTransitionManager"), 1)
        << "without a manager the entry is reported, not thrown";

    AddScene("Levels/A", LevelSceneJson());
    // Without a cover each launch starts its load at once, so no entry is left waiting when Loop
    // is entered by hand.
    SceneTransitionManager& manager = BuildMain(false);
    manager.LaunchTransitionTo("A", LoadSceneMode::Additive, nullptr);
    StepFrames(1);
    manager.LaunchTransitionTo("B", LoadSceneMode::Additive, nullptr);  // loading, never loads
    manager.LaunchTransitionTo("C", LoadSceneMode::Additive, nullptr);
    // The launches logged "Load scene" messages of their own, which would make the checks below
    // fail.
    ClearLogs();
    behaviour.OnStateEnter(animator, state("Cover"), 0);
    EXPECT_FALSE(HasLog(LogLevel::Info, "Load scene"));
    // Entering Loop looks for a queued entry that is not loading yet. B and C are both marked as
    // loading, so none is started a second time.
    behaviour.OnStateEnter(animator, state("Loop"), 0);
    EXPECT_FALSE(HasLog(LogLevel::Info, "Load scene C")) << "B and C were started already";
}

}  // namespace
}  // namespace Brenvale::SceneManager::Transitions
