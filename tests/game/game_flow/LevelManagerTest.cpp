// The level manager: the menu or an immediate start, what starting does, and the order of
// callbacks, analytics and result scene on each outcome, of which only the first counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/analytics/AnalyticsManager.h"
#include "tests/game/analytics/AnalyticsTestSupport.h"
#include "tests/game/game_flow/GameFlowTestSupport.h"

namespace Brenvale::GameTemplate {
namespace {

using engine::LogLevel;
using SharedAssets::Variables::IntVariable;

// The analytics backend and the manager's callbacks write to one shared journal, and so do scene
// loads once a test calls JournalScenes(). A single comparison of that vector therefore checks the
// order across all of them.
class LevelManagerTest : public GameFlowTesting::GameFlowTest {
protected:
    LevelManagerTest() {
        // Scenes are registered under a folder but loaded by bare name: "UI/Won" answers to "Won"
        // in the level's fields.
        for (const char* scene :
             {"UI/Menu", "UI/Won", "UI/Lost", "UI/OverMarker", "UI/CompletedMarker"}) {
            AddScene(scene, R"({"objects": []})");
        }
        engine::GameObject& analytics = Make("analytics");
        // The backend sits on a child of the analytics object and gets its journal, label and
        // Ready() before the manager is added. Whatever the manager does on being added, it meets
        // a configured backend.
        backend = &Make("journal", &analytics.transform())
                       .AddComponent<Analytics::testing::JournalImplementation>();
        backend->journal = &journal;
        backend->label = "analytics";
        backend->Ready();
        analytics.AddComponent<Analytics::AnalyticsManager>();
        counter = LoadAsset<IntVariable>("variables/CurrentLevel");
        // This 3 is the number in the expected entries, as in "analytics level_start:3".
        counter->SetValue(3);
    }

    // The level scene with its manager; `menu` is the uiMenuScene field's text.
    LevelManager& BuildLevel(const std::string& menu) {
        // The menu text is spliced between JSON quotes without escaping, so it must hold no quotes
        // or backslashes.
        const engine::Scene level = BuildScene(
            R"({"objects": [{"id": "level", "name": "LevelManager", "components": [
                {"type": "LevelManager", "fields": {"uiMenuScene": ")" +
                menu + R"(", "uiLevelCompleteScene": "Won", "uiLevelFailedScene": "Lost",
                 "currentLevel": {"useConstant": false,
                                  "Reference": {"asset": "variables/CurrentLevel"}},
                 "verbose": true}}]}]})",
            nullptr, "Level");
        LevelManager& manager = *FindInScene(level, "LevelManager")->GetComponent<LevelManager>();
        // Attaching listeners after the scene is built is early enough, because the automatic
        // start comes with the first stepped frame and no frame runs in here.
        manager.LevelStarted.AddListener([this] { journal.push_back("LevelStarted"); });
        manager.LevelOver.AddListener([this] {
            journal.push_back("LevelOver");
            // Requesting a marker scene from inside the callback makes the order of later loads
            // show when the callback ran relative to the manager's own result scene request.
            world().scenes().LoadSceneAsync("OverMarker", engine::LoadSceneMode::Additive);
        });
        manager.LevelCompleted.AddListener([this] {
            journal.push_back("LevelCompleted");
            world().scenes().LoadSceneAsync("CompletedMarker", engine::LoadSceneMode::Additive);
        });
        return manager;
    }

    // Neither pointer owns its target: the component belongs to its game object, and the counter
    // is the loaded asset that the level's JSON also names, so SetValue() changes what the manager
    // records.
    Analytics::testing::JournalImplementation* backend = nullptr;
    IntVariable* counter = nullptr;
};

TEST_F(LevelManagerTest, WithoutAMenuTheFirstFrameStartsTheLevel) {
    for (const char* menu : {"None", ""}) {
        ClearLogs();
        journal.clear();
        LevelManager& manager = BuildLevel(menu);
        StepFrames(1);
        EXPECT_TRUE(HasLog(LogLevel::Info, "LevelManager: No menu")) << menu;
        EXPECT_TRUE(HasLog(LogLevel::Info, "LevelManager: Start level")) << menu;
        EXPECT_EQ(journal, (std::vector<std::string>{"analytics level_start:3", "LevelStarted"}))
            << menu;
        EXPECT_EQ(CountLogs(LogLevel::Error), 0) << "closing absent scenes is silent: " << menu;
        EXPECT_FALSE(manager.isOver());
        // The fixture lives through both rounds, so without this the first manager would still be
        // present when the next round steps a frame, with listeners on the same journal.
        engine::Object::DestroyImmediate(&manager.gameObject());
    }
}

TEST_F(LevelManagerTest, AMenuWaitsForStartWhichClosesIt) {
    LevelManager& manager = BuildLevel("Menu");
    StepFrames(2);
    EXPECT_TRUE(HasLog(LogLevel::Info, "LevelManager: Show Menu"));
    EXPECT_TRUE(IsLoaded("Menu"));
    EXPECT_TRUE(journal.empty()) << "nothing starts before the menu's play action";

    manager.StartLevel();
    EXPECT_EQ(journal, (std::vector<std::string>{"analytics level_start:3", "LevelStarted"}));
    // The start's callback and analytics entry appear within the call, but the menu's unloading is
    // only checked after a frame.
    StepFrames(1);
    EXPECT_FALSE(IsLoaded("Menu"));
}

TEST_F(LevelManagerTest, EachOutcomeRunsItsStepsInOrder) {
    struct Case {
        const char* label;
        void (LevelManager::*outcome)();
        std::vector<std::string> journal;
    };
    // For "complete", LevelOver's listener requests OverMarker, the manager requests Won, then
    // LevelCompleted's listener requests CompletedMarker, and the loads finish in that order. A
    // failure has no LevelCompleted step, hence only two "+" entries.
    const Case cases[] = {
        {"complete",
         &LevelManager::LevelComplete,
         {"LevelOver", "analytics level_complete:3", "LevelCompleted", "+OverMarker", "+Won",
          "+CompletedMarker"}},
        {"failed",
         &LevelManager::LevelFailed,
         {"LevelOver", "analytics game_over:3", "+OverMarker", "+Lost"}},
    };
    JournalScenes();
    for (const Case& c : cases) {
        LevelManager& manager = BuildLevel("None");
        StepFrames(1);
        // Drops the start's own entries, so the expected lists hold only what the outcome caused.
        journal.clear();
        (manager.*c.outcome)();
        EXPECT_TRUE(manager.isOver()) << c.label;
        StepFrames(1);
        EXPECT_EQ(journal, c.journal) << c.label
                                      << ": callbacks and analytics in the call, then the result "
                                         "scene's load between LevelOver's and LevelCompleted's";
        manager.UnloadLevel();
        StepFrames(1);
        EXPECT_FALSE(IsLoaded("Won")) << c.label;
        EXPECT_FALSE(IsLoaded("Lost")) << c.label;
        engine::Object::DestroyImmediate(&manager.gameObject());
    }
}

TEST_F(LevelManagerTest, OnlyTheFirstOutcomeCountsUntilTheNextStart) {
    using Outcome = void (LevelManager::*)();
    struct Case {
        Outcome first;
        Outcome second;
        const char* record;
    };
    const Outcome win = &LevelManager::LevelComplete;
    const Outcome loss = &LevelManager::LevelFailed;
    // All four pairings are tried, and the record is that of the first outcome. The same-outcome
    // pairs show that a repeat is ignored just like a contradiction.
    const Case cases[] = {{win, loss, "analytics level_complete:3"},
                          {win, win, "analytics level_complete:3"},
                          {loss, win, "analytics game_over:3"},
                          {loss, loss, "analytics game_over:3"}};
    for (const Case& c : cases) {
        LevelManager& manager = BuildLevel("None");
        StepFrames(1);
        journal.clear();
        (manager.*c.first)();
        (manager.*c.second)();
        EXPECT_EQ(journal.front(), "LevelOver");
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "LevelOver"), 1) << c.record;
        EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string(c.record)), 1) << c.record;
        // A win leaves LevelOver, the analytics record and LevelCompleted, which makes 3; a loss
        // leaves the first two kinds only. Any entry from the second outcome would raise the size.
        EXPECT_EQ(journal.size(), c.first == win ? 3u : 2u) << c.record;

        // Starting again clears the over state, so the outcome ignored a moment ago is now
        // accepted on the same manager.
        manager.StartLevel();
        EXPECT_FALSE(manager.isOver());
        (manager.*c.second)();
        EXPECT_TRUE(manager.isOver()) << "a new start accepts an outcome again";
        // Lets the result scene requested by the outcome load before UnloadLevel() is asked to
        // close it.
        StepFrames(1);
        manager.UnloadLevel();
        StepFrames(1);
        engine::Object::DestroyImmediate(&manager.gameObject());
    }
}

TEST_F(LevelManagerTest, AnOutcomeBeforeAnyStartIsAccepted) {
    // With a menu set and no frame stepped, StartLevel() has not run, which is why the expected
    // journal has no level_start entry.
    LevelManager& manager = BuildLevel("Menu");
    manager.LevelComplete();
    EXPECT_EQ(journal, (std::vector<std::string>{"LevelOver", "analytics level_complete:3",
                                                 "LevelCompleted"}));
}

TEST_F(LevelManagerTest, TheCounterIsRecordedAsDecimalText) {
    // Zero, two digits, a negative and the largest 32-bit int: the text must keep the sign and
    // have no padding or grouping, so -1 gives "level_start:-1".
    for (const int value : {0, 12, -1, 2147483647}) {
        counter->SetValue(value);
        // The menu prevents an automatic start, so the explicit StartLevel() below is the only
        // source of a level_start entry.
        LevelManager& manager = BuildLevel("Menu");
        journal.clear();
        manager.StartLevel();
        manager.LevelFailed();
        const std::string text = std::to_string(value);
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"analytics level_start:" + text, "LevelStarted",
                                            "LevelOver", "analytics game_over:" + text}));
        engine::Object::DestroyImmediate(&manager.gameObject());
    }
}

}  // namespace
}  // namespace Brenvale::GameTemplate
