// The game manager: which scene plays each level counter in each loop mode, the saved counter and
// random level (kept across retries and restarts, drawn again after an unlock, distrusted when
// they make no sense), the start-up order, and the unload of the previous level under the cover.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/EngineAnalyticsImplementation.h"
#include "tests/game/analytics/AnalyticsTestSupport.h"
#include "tests/game/game_flow/GameFlowTestSupport.h"

namespace Brenvale::GameTemplate {
namespace {

using engine::LogLevel;
using GameFlowTesting::LevelSceneJson;
using GameFlowTesting::TransitionManagerJson;
using LoopMode = GameManager::LevelLoopMode;
using SharedAssets::Variables::IntVariable;

// The list sizes fix the numbers used in the tests: counters 0 and 1 are introductory, 2 to 6 are
// L0 to L4, and 7 is the first one past both lists, where the loop mode starts to matter. Changing
// either list shifts the expected scenes below.
const std::vector<std::string> kIntro = {"I0", "I1"};
const std::vector<std::string> kLevels = {"L0", "L1", "L2", "L3", "L4"};

class GameManagerTest : public GameFlowTesting::GameFlowTest {
protected:
    GameManagerTest() {
        // No main scene opens the store in these tests, so it is opened here, before a manager
        // reads the saved counter in its first frame.
        OpenPreferences();
        counter = LoadAsset<IntVariable>("variables/CurrentLevel");
    }

    // A transition manager without a cover (launches load at once) and a game manager whose
    // first frame has not come yet.
    GameManager& MakeManager(std::vector<std::string> intro, std::vector<std::string> levels,
                             LoopMode mode, bool verbose = true) {
        // The transition manager is created first because LoadLevel needs one to launch anything.
        // Its verbose flag matters too: tests search the log for "Load scene" lines.
        Make("transitions").AddComponent<Manager>().verbose = true;
        GameManager& manager = Make("game").AddComponent<GameManager>();
        // The fields are filled right after AddComponent and before a frame is stepped, since the
        // manager reads them when it starts. A test that wants the start-up must call StepFrames
        // itself.
        manager.onBoardingLevels = std::move(intro);
        manager.levels = std::move(levels);
        manager.loopMode = mode;
        manager.currentLevel = counter;
        manager.verbose = verbose;
        manager.Initialized.AddListener([this] { ++initializedSignals; });
        return manager;
    }
    Manager& transitions() { return *Manager::Instance(); }
    std::string LastLaunched() {
        // The newest launch is at the back of the queue. The empty case is handled apart because
        // back() on an empty container is undefined.
        return transitions().loadingScenes().empty()
                   ? std::string("<nothing>")
                   : transitions().loadingScenes().back().sceneName;
    }
    // The scene that a first draw from the generator seeded with `seed` picks among kLevels.
    static std::string DrawnWith(int seed) {
        // Seeds, makes the draw, then seeds again, so the generator is left as if nothing had been
        // drawn and the manager's next draw gives the same index. Nothing else may draw between
        // this call and the load under test. The upper bound is exclusive: with five levels the
        // index runs from 0 to 4.
        engine::Random::InitState(seed);
        const int index = engine::Random::Range(0, static_cast<int>(kLevels.size()));
        engine::Random::InitState(seed);
        return kLevels[static_cast<std::size_t>(index)];
    }

    IntVariable* counter = nullptr;
    int initializedSignals = 0;
};

TEST_F(GameManagerTest, TwoIntroductoryAndFiveMainLevelsInTheDeterministicModes) {
    struct Case {
        LoopMode mode;
        int counter;
        const char* scene;
    };
    // Inside the lists the index is the counter less the two introductory levels: 6 gives 4, so
    // L4. Past them, Loop takes the remainder of the whole counter by the five main levels: 7
    // gives 2, so L2, and 10 gives 0, so L0. The first round past the end therefore begins at L2,
    // not L0. Last stays on L4 however high the counter goes.
    const Case cases[] = {
        {LoopMode::Loop, 0, "I0"},    {LoopMode::Loop, 1, "I1"},  {LoopMode::Loop, 2, "L0"},
        {LoopMode::Loop, 6, "L4"},    {LoopMode::Loop, 7, "L2"},  {LoopMode::Loop, 8, "L3"},
        {LoopMode::Loop, 9, "L4"},    {LoopMode::Loop, 10, "L0"}, {LoopMode::Loop, 11, "L1"},
        {LoopMode::Last, 1, "I1"},    {LoopMode::Last, 2, "L0"},  {LoopMode::Last, 6, "L4"},
        {LoopMode::Last, 7, "L4"},    {LoopMode::Last, 8, "L4"},  {LoopMode::Last, 11, "L4"},
        {LoopMode::Last, 1000, "L4"},
    };
    // No frame is stepped, so the manager's own start-up never loads a level and each launch seen
    // here comes from the direct LoadLevel call.
    GameManager& manager = MakeManager(kIntro, kLevels, LoopMode::Loop);
    for (const Case& c : cases) {
        manager.loopMode = c.mode;
        counter->SetValue(c.counter);
        manager.LoadLevel();
        const std::string label = std::string(c.mode == LoopMode::Loop ? "Loop" : "Last") + " " +
                                  std::to_string(c.counter);
        EXPECT_EQ(manager.currentLevelName(), c.scene) << label;
        EXPECT_EQ(LastLaunched(), c.scene) << label;
    }
    EXPECT_EQ(manager.randomLevel(), "") << "only Random draws";
}

TEST_F(GameManagerTest, TheFirstRunStartsAtTheFirstLevelAndUnloadsNothing) {
    struct Case {
        std::vector<std::string> intro;
        const char* scene;
    };
    // Counter 0 is I0 with an introduction and L0 without one. Both lie inside the lists, so
    // Random mode has nothing to draw.
    const Case cases[] = {{kIntro, "I0"}, {{}, "L0"}};
    for (const Case& c : cases) {
        ClearLogs();
        // The signal count is a fixture member shared by the turns of the loop, so it starts again
        // at 0 for each case.
        initializedSignals = 0;
        GameManager& manager = MakeManager(c.intro, kLevels, LoopMode::Random);
        int unloads = 0;
        manager.LevelUnload.AddListener([&unloads] { ++unloads; });
        StepFrames(1);
        EXPECT_EQ(counter->Value(), 0) << c.scene;
        EXPECT_EQ(manager.currentLevelName(), c.scene);
        EXPECT_TRUE(HasLog(LogLevel::Info, "GameManager: Loading level 0"));
        EXPECT_TRUE(HasLog(LogLevel::Info, std::string("Load scene ") + c.scene))
            << "the launch ran its callback";
        EXPECT_FALSE(HasLog(LogLevel::Info, "unload")) << c.scene;
        EXPECT_FALSE(HasLog(LogLevel::Info, "Unload")) << c.scene;
        EXPECT_EQ(unloads, 0);
        EXPECT_EQ(initializedSignals, 1);
        // Both objects go at the end of a turn, so that the next MakeManager starts with a new
        // pair and Instance() finds the new transition manager.
        engine::Object::DestroyImmediate(&manager.gameObject());
        engine::Object::DestroyImmediate(&transitions().gameObject());
    }
}

TEST_F(GameManagerTest, StartRecordsTheGameStartThenLaunchesThenSignals) {
    // The manager takes the back-ends under it when it is created: they come first.
    engine::GameObject& analytics = Make("analytics");
    Make("backend", &analytics.transform())
        .AddComponent<Analytics::EngineAnalyticsImplementation>();
    analytics.AddComponent<Analytics::AnalyticsManager>();
    GameManager& manager = MakeManager(kIntro, kLevels, LoopMode::Loop);
    // The expectation on the queue sits inside the listener and would be skipped silently if the
    // signal never came; this flag turns that into a failure.
    bool checked = false;
    manager.Initialized.AddListener([&] {
        checked = true;
        EXPECT_EQ(transitions().loadingScenes().size(), 1u) << "the level is queued first";
    });
    StepFrames(1);
    ASSERT_TRUE(checked);
    // Start at -1 to mean not found. Launched must be greater than recorded, and recorded at least
    // 0, so a missing line fails one of the two checks.
    int recorded = -1;
    int launched = -1;
    for (std::size_t i = 0; i < logs().size(); ++i) {
        if (logs()[i].message.find("Record event game_start") != std::string::npos) {
            recorded = static_cast<int>(i);
        }
        if (logs()[i].message.find("Load scene I0") != std::string::npos) {
            launched = static_cast<int>(i);
        }
    }
    EXPECT_GE(recorded, 0);
    EXPECT_GT(launched, recorded) << "the game start is recorded before the launch";
    const auto& events = Analytics::testing::RecordingAnalytics(world()).events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front()["event"], "game_start");
    EXPECT_FALSE(events.front().contains("levelName"));
}

TEST_F(GameManagerTest, TheRandomLevelIsKeptAcrossARetryAndARestartAndDrawnAgainAfterAnUnlock) {
    // With two introductory and five main levels, 7 is the lowest counter that makes Random mode
    // draw.
    encrypted().SetInt(GameManager::LEVEL_SAVE_KEY, 7);
    GameManager& manager = MakeManager(kIntro, kLevels, LoopMode::Random);
    // Called after the manager is made and just before its first frame, so that the start-up draw
    // is the first one from this seed.
    const std::string first = DrawnWith(11);
    StepFrames(1);
    EXPECT_EQ(manager.randomLevel(), first);
    EXPECT_EQ(manager.currentLevelName(), first);
    EXPECT_EQ(encrypted().GetString(GameManager::RANDOM_LEVEL_NAME), first) << "saved at once";
    EXPECT_EQ(encrypted().GetInt(GameManager::LEVEL_SAVE_KEY), 7);

    // Seed, load, draw, then seed and draw again: the two numbers agree only if LoadLevel left the
    // generator untouched. The wide range makes a chance match very unlikely.
    engine::Random::InitState(5);
    manager.LoadLevel();
    EXPECT_EQ(manager.currentLevelName(), first) << "a retry plays the same level";
    const int next = engine::Random::Range(0, 1 << 30);
    engine::Random::InitState(5);
    EXPECT_EQ(next, engine::Random::Range(0, 1 << 30)) << "and draws nothing";

    // A restart: a new game manager reads what was saved.
    engine::Object::DestroyImmediate(&manager.gameObject());
    // The world and its open preferences live on, so what the new manager knows of the old one
    // comes through the saved counter and random level.
    engine::Object::DestroyImmediate(&transitions().gameObject());
    StepFrames(1);
    engine::Random::InitState(5);
    GameManager& restarted = MakeManager(kIntro, kLevels, LoopMode::Random);
    StepFrames(1);
    EXPECT_EQ(restarted.randomLevel(), first);
    EXPECT_EQ(restarted.currentLevelName(), first);

    restarted.UnlockNextLevel();
    EXPECT_EQ(restarted.randomLevel(), "");
    // The fallback "unset" would come back if the key were absent, so this shows that the unlock
    // writes the cleared name to the store instead of leaving the key out.
    EXPECT_EQ(encrypted().GetString(GameManager::RANDOM_LEVEL_NAME, "unset"), "");
    // The unlock itself draws nothing; the new level is picked by the LoadLevel below, from this
    // seed.
    const std::string second = DrawnWith(12);
    restarted.LoadLevel();
    EXPECT_EQ(restarted.randomLevel(), second) << "drawn again from the global generator";
    EXPECT_EQ(restarted.currentLevelName(), second);
    EXPECT_EQ(encrypted().GetString(GameManager::RANDOM_LEVEL_NAME), second);
    EXPECT_EQ(encrypted().GetInt(GameManager::LEVEL_SAVE_KEY), 8);
}

TEST_F(GameManagerTest, SavedValuesThatMakeNoSenseAreReportedAndReplaced) {
    struct Case {
        const char* label;
        int savedCounter;
        const char* savedRandom;
        int counter;          // after loading
        const char* warning;  // one warning containing this
        bool drawn;           // a random level was drawn
    };
    // The first two cases fall back to counter 0, which plays I0 without a draw. In the other two,
    // 9 is past the seven levels, so the saved name is consulted. "I0" is refused although it is a
    // real level, because the name must be in the main list.
    const Case cases[] = {
        {"a counter below 0 reads as 0", -4, "", 0,
         "GameManager: the saved \"current_level\" is -4, below 0; the game goes on from level 0.",
         false},
        {"the lowest counter too", std::numeric_limits<int>::min(), "", 0, "below 0", false},
        {"a random level that is none of the levels", 9, "Nowhere", 9,
         "GameManager: the saved \"random_level\" names \"Nowhere\", which is not one of the "
         "levels; another is drawn.",
         true},
        {"a random level that names an introductory level", 9, "I0", 9, "\"I0\"", true},
    };
    for (const Case& c : cases) {
        ClearLogs();
        // The store outlives each turn's manager, so both keys are written every time to replace
        // what the turn before left there.
        encrypted().SetInt(GameManager::LEVEL_SAVE_KEY, c.savedCounter);
        encrypted().SetString(GameManager::RANDOM_LEVEL_NAME, c.savedRandom);
        GameManager& manager = MakeManager(kIntro, kLevels, LoopMode::Random);
        const std::string expected = DrawnWith(21);
        StepFrames(1);
        EXPECT_EQ(counter->Value(), c.counter) << c.label;
        // Exactly one warning per case: a bad counter is not followed by a second complaint about
        // the random level.
        EXPECT_EQ(CountLogs(LogLevel::Warning), 1) << c.label;
        EXPECT_TRUE(HasLog(LogLevel::Warning, c.warning)) << c.label;
        if (c.drawn) {
            EXPECT_EQ(manager.currentLevelName(), expected) << c.label;
            EXPECT_EQ(encrypted().GetString(GameManager::RANDOM_LEVEL_NAME), expected) << c.label;
        } else {
            EXPECT_EQ(manager.currentLevelName(), "I0") << c.label;
        }
        engine::Object::DestroyImmediate(&manager.gameObject());
        engine::Object::DestroyImmediate(&transitions().gameObject());
    }
}

TEST_F(GameManagerTest, AnEmptyMainListPastTheIntroductionLaunchesNothingButStillSignals) {
    // With one introductory level, counter 1 is already past it. The empty list has to be caught
    // before the mode is applied, since Loop would divide by 0 and Last would index -1.
    for (const LoopMode mode : {LoopMode::Random, LoopMode::Last, LoopMode::Loop}) {
        ClearLogs();
        initializedSignals = 0;
        encrypted().SetInt(GameManager::LEVEL_SAVE_KEY, 1);
        // Verbose is off to show that the error is logged regardless of that flag.
        GameManager& manager = MakeManager({"I0"}, {}, mode, /*verbose=*/false);
        StepFrames(1);
        const int m = static_cast<int>(mode);
        EXPECT_EQ(CountLogs(LogLevel::Error), 1) << m;
        EXPECT_TRUE(HasLog(LogLevel::Error,
                           "GameManager: level 1 is past the 1 introductory level(s) and the list "
                           "of levels is empty; no level is loaded."))
            << m;
        EXPECT_TRUE(transitions().loadingScenes().empty()) << m;
        EXPECT_EQ(manager.currentLevelName(), "") << m;
        // Initialized still fires, so whatever waits for the manager is not held up by the missing
        // level.
        EXPECT_EQ(initializedSignals, 1) << m;
        engine::Object::DestroyImmediate(&manager.gameObject());
        engine::Object::DestroyImmediate(&transitions().gameObject());
    }
}

TEST_F(GameManagerTest, WithoutATransitionManagerTheLevelIsReportedNotThrown) {
    // Built by hand because MakeManager would add a transition manager. The introductory list is
    // left unset, so counter 0 means L0.
    GameManager& manager = Make("game").AddComponent<GameManager>();
    manager.levels = kLevels;
    manager.currentLevel = counter;
    manager.Initialized.AddListener([this] { ++initializedSignals; });
    StepFrames(1);
    EXPECT_EQ(CountLogs(LogLevel::Error), 1);
    EXPECT_TRUE(HasLog(LogLevel::Error,
                       "GameManager: there is no SceneTransitionManager to load \"L0\"; nothing is "
                       "launched."));
    // The name stays empty because it stands for a level that was launched, not one that was
    // merely chosen.
    EXPECT_EQ(manager.currentLevelName(), "");
    EXPECT_EQ(initializedSignals, 1);
}

TEST_F(GameManagerTest, ALoopModeOutsideTheEnumerationFailsAfterTheLogLines) {
    // The cast gives a value that matches none of the modes. LoadLevel is called directly, without
    // stepping a frame, so the exception reaches the test itself.
    GameManager& manager = MakeManager(kIntro, kLevels, static_cast<LoopMode>(3));
    counter->SetValue(7);
    EXPECT_THROW(manager.LoadLevel(), engine::ArgumentOutOfRangeError);
    EXPECT_TRUE(HasLog(LogLevel::Info, "GameManager: Loading level 7"));
    EXPECT_TRUE(transitions().loadingScenes().empty());
    // 6 less the two introductory levels is index 4, the last main level, so the same bad mode
    // does no harm here.
    counter->SetValue(6);
    manager.LoadLevel();
    EXPECT_EQ(manager.currentLevelName(), "L4") << "inside the lists the mode is not consulted";
}

TEST_F(GameManagerTest, UnlockingAdvancesNotifiesOnceSavesAndLoadsNothing) {
    GameManager& manager = MakeManager(kIntro, kLevels, LoopMode::Loop);
    StepFrames(1);
    // The launch of I0 may still be queued, so the count is remembered and compared instead of
    // being expected to be 0.
    const std::size_t queued = transitions().loadingScenes().size();
    std::vector<int> notified;
    // The listener reads the counter itself, so the single entry 1 proves both that there was one
    // notification and that the new value was already in place when it came.
    counter->ValueChanged.AddListener([&] { notified.push_back(counter->Value()); });
    manager.UnlockNextLevel();
    EXPECT_EQ(notified, (std::vector<int>{1}));
    EXPECT_EQ(encrypted().GetInt(GameManager::LEVEL_SAVE_KEY), 1);
    EXPECT_TRUE(encrypted().HasKey(GameManager::RANDOM_LEVEL_NAME));
    EXPECT_EQ(transitions().loadingScenes().size(), queued);
    // The counter has moved to 1 but the name still belongs to the running level; it changes with
    // the next LoadLevel.
    EXPECT_EQ(manager.currentLevelName(), "I0");

    // One more than the largest int would be signed overflow, which is undefined in C++, so the
    // unlock has to check before it adds.
    counter->SetValue(std::numeric_limits<int>::max());
    manager.UnlockNextLevel();
    EXPECT_EQ(counter->Value(), std::numeric_limits<int>::max())
        << "the counter stops at its largest value rather than wrapping below 0";
}

// The whole course under the shipped cover, from data: the first level, a change of level and a
// replay, with the previous level unloaded under the cover just before the next one loads.
class GameManagerSceneTest : public GameFlowTesting::GameFlowTest {
protected:
    GameManagerSceneTest() {
        OpenPreferences();
        AddScene("Levels/A", LevelSceneJson());
        AddScene("Levels/B", LevelSceneJson());
        // There are no introductory levels, so counter 0 plays A and counter 1 plays B. Last mode
        // keeps B for higher counters.
        const engine::Scene main =
            BuildScene("{\"objects\": [" + TransitionManagerJson() +
                           R"(, {"id": "game", "name": "GameManager", "components": [
                {"type": "GameManager", "fields": {"levels": ["A", "B"], "loopMode": "Last",
                 "currentLevel": {"asset": "variables/CurrentLevel"}, "verbose": true}}]}]})",
                       nullptr, "Main");
        manager = FindInScene(main, "GameManager")->GetComponent<GameManager>();
        manager->LevelUnload.AddListener([this] { journal.push_back("LevelUnload"); });
        // Added before JournalScenes so that the cover note is written ahead of the "-Name" entry
        // for the same unload; the expected journals depend on that order.
        world().scenes().sceneUnloaded.AddListener([this](engine::Scene) {
            journal.push_back(CoverCount() == 1 ? "(under the cover)" : "(no cover)");
        });
        JournalScenes();
    }

    // Both halves are needed: a cover may still be closing after the queue has emptied, and a
    // queued scene may be waiting while no cover is up.
    bool Settled() { return CoverCount() == 0 && Manager::Instance()->loadingScenes().empty(); }

    GameManager* manager = nullptr;
};

TEST_F(GameManagerSceneTest, EachLevelChangeUnloadsThePreviousLevelUnderTheCover) {
    // IsLoaded is asked as well, because Settled alone could also hold before the first launch has
    // begun.
    ASSERT_TRUE(StepUntil([&] { return IsLoaded("A") && Settled(); }));
    EXPECT_EQ(journal, (std::vector<std::string>{"+A"}));

    manager->UnlockNextLevel();
    manager->LoadLevel();
    // No frame has passed since LoadLevel, so the unload is so far only announced; A goes later,
    // once the cover is up.
    EXPECT_TRUE(HasLog(LogLevel::Info, "GameManager: Preparing to unload A"));
    ASSERT_TRUE(StepUntil([&] { return IsLoaded("B") && Settled(); }));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"+A", "LevelUnload", "(under the cover)", "-A", "+B"}));
    EXPECT_TRUE(HasLog(LogLevel::Info, "GameManager: Unload previous level A"));

    journal.clear();
    manager->LoadLevel();  // a retry of B
    // B is loaded before the retry as well, so IsLoaded could not tell when it is over. Settled
    // can, because LoadLevel has already queued the launch when it returns.
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    EXPECT_EQ(journal, (std::vector<std::string>{"LevelUnload", "(under the cover)", "-B", "+B"}))
        << "the old instance goes just before the new one loads";
    // IsLoaded gives the same answer for one or two copies of B, so the open scenes are counted by
    // name.
    int instances = 0;
    for (int i = 0; i < world().scenes().sceneCount(); ++i) {
        instances += world().scenes().GetSceneAt(i).name() == "B" ? 1 : 0;
    }
    EXPECT_EQ(instances, 1);
    EXPECT_EQ(CountLogs(LogLevel::Error), 0);
}

TEST_F(GameManagerSceneTest, APreviousLevelThatNeverLoadedIsNotUnloaded) {
    // Replaced before the first frame, so the start-up launch at counter 0 already asks for
    // "Missing", a scene that was never added.
    manager->levels = {"Missing", "B"};
    ASSERT_TRUE(StepUntil([&] { return HasLog(LogLevel::Error, "Missing"); }));
    // The failed load has logged its error; clearing it lets the final count cover the change to B
    // alone.
    ClearLogs();
    manager->UnlockNextLevel();
    manager->LoadLevel();
    ASSERT_TRUE(StepUntil([&] { return IsLoaded("B"); }, 900));
    // The manager still holds "Missing" as its previous level, so it has to ask whether that scene
    // is loaded before unloading it.
    EXPECT_TRUE(HasLog(LogLevel::Info, "GameManager: Missing is not loaded: nothing to unload"));
    EXPECT_EQ(CountLogs(LogLevel::Error), 0) << "no exception from the unload under the cover";
}

}  // namespace
}  // namespace Brenvale::GameTemplate
