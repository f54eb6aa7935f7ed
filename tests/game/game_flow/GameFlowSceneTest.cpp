// The shipped main scene, introductory level and result screens played in the data layer, with
// inline stand-ins for the main levels: the order of a level from the cover to the result screen,
// the progress saved on the way, and the analytics events queued until the back-ends are ready.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/analytics/AnalyticsManager.h"
#include "tests/game/analytics/AnalyticsTestSupport.h"
#include "tests/game/game_flow/GameFlowTestSupport.h"

namespace Brenvale::GameTemplate {
namespace {

using engine::LogLevel;
using GameFlowTesting::LevelSceneJson;
using GameFlowTesting::ShippedContent;

// A main level that its player always loses, a second after it starts.
std::string LosingLevelJson() {
    // The objects are wired through shared event assets. LevelManager's LevelStarted raises
    // RaceStarted, the raiser on "race" raises PlayerLost one second after its own start, and the
    // "lost" listener answers by calling LevelFailed on the object with id "level". That id and
    // the component name must match the target of the response, or the loss never reaches the
    // manager.
    return LevelSceneJson(R"(
        {"id": "level", "name": "LevelManager", "components": [
          {"type": "LevelManager", "fields": {"uiMenuScene": "None",
            "uiLevelCompleteScene": "LevelComplete", "uiLevelFailedScene": "LevelFailed",
            "currentLevel": {"useConstant": false, "Reference": {"asset": "variables/CurrentLevel"}},
            "LevelStarted": {"calls": [{"target": {"asset": "events/RaceStarted"}, "method": "Raise"}]}}}]},
        {"id": "lost", "name": "PlayerLostListener", "components": [
          {"type": "GameEventListener", "fields": {"gameEvent": {"asset": "events/PlayerLost"},
            "response": {"calls": [{"target": {"object": "level", "component": "LevelManager"},
                                    "method": "LevelFailed"}]}}}]},
        {"id": "race", "name": "Race", "components": [
          {"type": "GameEventRaiser", "fields": {"gameEvent": {"asset": "events/PlayerLost"},
            "raiseOnStart": true, "delayRaising": true, "raiseDelay": {"Constant": 1},
            "raiseOnce": true}},
          {"type": "GameEventListener", "fields": {"gameEvent": {"asset": "events/RaceStarted"}}}]})");
}

class GameFlowSceneTest : public GameFlowTesting::GameFlowTest {
protected:
    // The base fixture's constructor has already run, so the world, the covers and the preferences
    // system exist before the content is added here.
    GameFlowSceneTest() {
        for (const char* event :
             {"PlayerWon", "PlayerLost", "RaceStarted", "LevelContinue", "LevelRetry"}) {
            AddAsset(std::string("events/") + event,
                     ShippedContent(std::string("assets/events/") + event + ".json"));
        }
        // The base fixture registered a bare IntVariable under this same path; this supplies the
        // shipped document for it.
        AddAsset("variables/CurrentLevel", ShippedContent("assets/variables/CurrentLevel.json"));
        // Scenes are added under their folder path, while IsLoaded takes the last part alone:
        // "Levels/Intro" is asked for as "Intro".
        for (const char* scene : {"Main", "Levels/Intro", "UI/LevelComplete", "UI/LevelFailed"}) {
            AddScene(scene, ShippedContent(std::string("scenes/") + scene + ".json"));
        }
        // The name has to be the one that the main scene plays at counter 1, because the tests
        // expect Level01 to follow Intro.
        AddScene("Levels/Level01", LosingLevelJson());
    }

    // The analytics events that reached the platform's service, as "event value".
    std::vector<std::string> Recorded() {
        std::vector<std::string> out;
        for (const auto& event : Analytics::testing::RecordingAnalytics(world()).events()) {
            std::string line = event["event"].get<std::string>();
            // A value is appended when its key is present and holds a string, so an event with
            // neither key stays a bare name such as "game_over", and a level_start with the string
            // "0" becomes "level_start 0". The contains check must come first: a const JSON object
            // may not be indexed with a missing key.
            for (const char* value : {"levelName", "name"}) {
                if (event.contains(value) && event[value].is_string()) {
                    line += " " + event[value].get<std::string>();
                }
            }
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(GameFlowSceneTest, TheIntroIsWonAndTheNextLevelRetriedAfterALoss) {
    world().scenes().LoadSceneAsync("Main");
    auto* counter = LoadAsset<SharedAssets::Variables::IntVariable>("variables/CurrentLevel");
    // The limit is above the default 600 frames because two levels and a retry are played through.
    // On a timeout the events recorded so far are printed, which shows where the course stopped.
    ASSERT_TRUE(StepUntil([&] { return Recorded().size() >= 7; }, 3600))
        << ::testing::PrintToString(Recorded());
    // Counter 0 is the intro, whose win moves the counter to 1. Level01 is then lost and started
    // again with the same value, so "level_start 1" appears twice.
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"game_start", "level_start 0",
                                                    "level_complete 0", "level_start 1",
                                                    "game_over", "level_start 1", "game_over"}));
    // The wait ends on the very frame that recorded the second game_over; one more frame passes
    // before the scenes are checked.
    StepFrames(1);
    EXPECT_EQ(counter->Value(), 1) << "a loss unlocks nothing";
    EXPECT_EQ(encrypted().GetInt(GameManager::LEVEL_SAVE_KEY), 1) << "the win was saved";
    EXPECT_FALSE(IsLoaded("Intro"));
    EXPECT_TRUE(IsLoaded("Level01"));
    EXPECT_TRUE(IsLoaded("LevelFailed")) << "the result screen stays until the next start";
    EXPECT_FALSE(IsLoaded("LevelComplete")) << "closed when Level01 started";
    EXPECT_EQ(CountLogs(LogLevel::Error), 0);

    const auto& kit = Analytics::testing::RecordingKit(world()).calls();
    ASSERT_GE(kit.size(), 3u);
    EXPECT_EQ(kit[0]["call"], "game_started");
    EXPECT_EQ(kit[1]["won"], true);
    EXPECT_EQ(kit[3]["won"], false);
}

TEST_F(GameFlowSceneTest, ARestartContinuesFromTheSavedCounter) {
    OpenPreferences();
    encrypted().SetInt(GameManager::LEVEL_SAVE_KEY, 1);
    // Saved to disk before the main scene starts, so the counter is in the file too if the store
    // is opened again.
    preferences().preferences().Save();
    world().scenes().LoadSceneAsync("Main");
    ASSERT_TRUE(StepUntil([&] { return Recorded().size() >= 2; }, 600));
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"game_start", "level_start 1"}));
    EXPECT_TRUE(IsLoaded("Level01"));
    // IsLoaded would also be false for an intro that had come and gone, so the log is searched for
    // its launch.
    EXPECT_FALSE(HasLog(LogLevel::Info, "Load scene Intro"));
}

TEST_F(GameFlowSceneTest, EventsRecordedBeforeTheBackEndIsReadyArriveInTheirOrder) {
    // This manager is created first and so stays; the main scene's own one gives way to it.
    engine::GameObject& analytics = Make("analytics");
    // The back-end is placed under the analytics object before the manager component is added,
    // because the manager collects its back-ends when it is created.
    auto& backend = Make("late", &analytics.transform())
                        .AddComponent<Analytics::testing::JournalImplementation>();
    backend.journal = &journal;
    analytics.AddComponent<Analytics::AnalyticsManager>();
    // Additive loading keeps the scene that holds the manager made above.
    world().scenes().LoadSceneAsync("Main", engine::LoadSceneMode::Additive);
    ASSERT_TRUE(StepUntil([&] { return HasLog(LogLevel::Info, "Record event level_start"); }));
    EXPECT_TRUE(journal.empty()) << "nothing is sent before the back-end is ready";
    backend.Ready();
    // No frame is stepped after Ready(), so both waiting events must be delivered inside that
    // call, oldest first.
    EXPECT_EQ(journal, (std::vector<std::string>{"game_start:<none>", "level_start:0"}));
    // The size is compared after each frame, so this relies on level_complete not sharing its
    // frame with a fourth event.
    ASSERT_TRUE(StepUntil([&] { return journal.size() == 3; }));
    EXPECT_EQ(journal.back(), "level_complete:0") << "once ready, events go straight through";
}

}  // namespace
}  // namespace Brenvale::GameTemplate
