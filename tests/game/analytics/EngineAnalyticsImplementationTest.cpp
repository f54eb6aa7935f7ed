// The standard analytics service back-end: what each event becomes, readiness at the first
// frame and the player's opt-out.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/EngineAnalyticsImplementation.h"
#include "tests/game/analytics/AnalyticsTestSupport.h"
#include "tests/support/WorldTest.h"

namespace Brenvale::Analytics {
namespace {

using nlohmann::json;
using EventType = AnalyticsManager::EventType;
using AdType = AnalyticsManager::AdType;

// Counts what reaches the service, whatever the opt-out says, to show the back-end's own check.
class CountingService : public engine::RecordingAnalyticsService {
public:
    // Raised before the call is passed on, so it counts even when the recorder itself would keep
    // nothing. Only the two overridden calls are counted, so a test relying on this number must
    // stick to game and level starts.
    int calls = 0;
    void GameStart() override {
        ++calls;
        RecordingAnalyticsService::GameStart();
    }
    void LevelStart(const std::optional<std::string>& name) override {
        ++calls;
        RecordingAnalyticsService::LevelStart(name);
    }
};

class AnalyticsEngineBackEndTest : public engine::testing::WorldTest {
protected:
    // The back-end goes on before the manager, which looks for its implementations when it is
    // created. No frame has run at this point, so a test that wants events sent at once steps one
    // frame first.
    AnalyticsEngineBackEndTest() {
        engine::GameObject& object = Make("analytics");
        object.AddComponent<EngineAnalyticsImplementation>();
        object.AddComponent<AnalyticsManager>();
    }
    // Looks the service up on each call and returns the recorder's own list, so a reference taken
    // earlier also sees later events and clears.
    const std::vector<json>& Events() { return testing::RecordingAnalytics(world()).events(); }
};

TEST_F(AnalyticsEngineBackEndTest, EachEventTypeBecomesItsStandardOrCustomEvent) {
    // Without this frame the events would wait in the queue and the list would still be empty when
    // it is checked.
    StepFrames(1);
    struct Case {
        EventType type;
        std::optional<std::string> value;
        json expected;
    };
    // The value is used differently by type: it is the level name for level events, is parsed as a
    // number for tutorial steps (" 2 " gives 2, a missing value gives 0), and becomes "param" for
    // the ad types. Game over and the other tutorial events drop it, so "4" and "x" leave nulls.
    const Case cases[] = {
        {EventType::GameStart, std::nullopt, {{"event", "game_start"}}},
        {EventType::GameOver, "4", {{"event", "game_over"}, {"name", nullptr}}},
        {EventType::LevelStart, "4", {{"event", "level_start"}, {"levelName", "4"}}},
        {EventType::LevelComplete, "4", {{"event", "level_complete"}, {"levelName", "4"}}},
        {EventType::TutorialStart, "x", {{"event", "tutorial_start"}, {"tutorialId", nullptr}}},
        {EventType::TutorialStep,
         " 2 ",
         {{"event", "tutorial_step"}, {"stepIndex", 2}, {"tutorialId", nullptr}}},
        {EventType::TutorialStep,
         std::nullopt,
         {{"event", "tutorial_step"}, {"stepIndex", 0}, {"tutorialId", nullptr}}},
        {EventType::TutorialComplete,
         std::nullopt,
         {{"event", "tutorial_complete"}, {"tutorialId", nullptr}}},
        {EventType::AdStart,
         "a",
         {{"event", "custom"}, {"name", "ad_start"}, {"parameters", {{"param", "a"}}}}},
        {EventType::AdClosed,
         std::nullopt,
         {{"event", "custom"}, {"name", "ad_closed"}, {"parameters", {{"param", nullptr}}}}},
        {EventType::RewardComplete,
         "r",
         {{"event", "custom"}, {"name", "ad_complete"}, {"parameters", {{"param", "r"}}}}},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the size check below proves that one record call makes exactly
        // one event.
        testing::RecordingAnalytics(world()).Clear();
        AnalyticsManager::RecordEvent(c.type, c.value);
        ASSERT_EQ(Events().size(), 1u) << c.expected.dump();
        // A copy, because the recorded list is const and the frame stamp has to go before whole
        // objects can be compared.
        json event = Events()[0];
        event.erase("frame");
        EXPECT_EQ(event, c.expected);
    }
}

TEST_F(AnalyticsEngineBackEndTest, CustomEventGoesOutUnderTheCallersName) {
    StepFrames(1);
    AnalyticsManager::RecordCustomEvent("bonus", "5");
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0]["name"], "bonus");
    EXPECT_EQ(Events()[0]["parameters"], (json{{"param", "5"}}));
}

TEST_F(AnalyticsEngineBackEndTest, TutorialStepThatIsNotANumberThrows) {
    StepFrames(1);
    // The back-end is ready, so parsing happens inside the record call and the error reaches the
    // caller. The empty list afterwards shows that nothing was sent before the value was parsed.
    EXPECT_THROW(AnalyticsManager::RecordEvent(EventType::TutorialStep, "two"),
                 engine::FormatError);
    EXPECT_TRUE(Events().empty());
}

TEST_F(AnalyticsEngineBackEndTest, AdEventsBecomeStandardAdEvents) {
    StepFrames(1);
    // The network is given as a bare number to show that it is passed on as its numeric value, 3.
    AnalyticsManager::RecordAdEvent(EventType::AdStart, AdType::Rewarded, true,
                                    static_cast<engine::AdvertisingNetwork>(3), "p1");
    AnalyticsManager::RecordAdEvent(EventType::AdClosed, AdType::Banner, false,
                                    engine::AdvertisingNetwork::None, "p2");
    AnalyticsManager::RecordAdEvent(EventType::RewardComplete, AdType::Rewarded, true,
                                    engine::AdvertisingNetwork::None, "p3");
    // A level start has no standard ad event, so four records yield three events. A closed ad and
    // a completed reward both come out as "ad_complete".
    AnalyticsManager::RecordAdEvent(EventType::LevelStart, AdType::Banner, false,
                                    engine::AdvertisingNetwork::None, "ignored");
    ASSERT_EQ(Events().size(), 3u);
    EXPECT_EQ(Events()[0]["event"], "ad_start");
    EXPECT_EQ(Events()[0]["rewarded"], true);
    EXPECT_EQ(Events()[0]["network"], 3);
    EXPECT_EQ(Events()[0]["placementId"], "p1");
    EXPECT_EQ(Events()[1]["event"], "ad_complete");
    EXPECT_EQ(Events()[1]["placementId"], "p2");
    EXPECT_EQ(Events()[2]["event"], "ad_complete");
}

TEST_F(AnalyticsEngineBackEndTest, ReadyAtItsFirstFrame) {
    AnalyticsManager::RecordEvent(EventType::GameStart);
    AnalyticsManager::RecordEvent(EventType::LevelStart, "0");
    // Both events are held until the frame, then sent in the order they were recorded.
    EXPECT_TRUE(Events().empty());
    StepFrames(1);
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[0]["event"], "game_start");
    EXPECT_EQ(Events()[1]["event"], "level_start");
}

TEST_F(AnalyticsEngineBackEndTest, OptedOutSendsNothingNotEvenTheQueueWhichIsEmptiedAnyway) {
    // Put in place before the first frame, so the queued event also meets the counting service.
    // The world's services own it; the reference is only for inspection.
    CountingService& service = engine::Services::Of(world()).Provide<engine::AnalyticsService>(
        std::make_unique<CountingService>());
    // Opting out this early covers both paths: the game start is flushed from the queue during the
    // frame, and the level start after it is a direct send.
    service.SetPlayerOptedOut(true);
    AnalyticsManager::RecordEvent(EventType::GameStart);
    StepFrames(1);
    AnalyticsManager::RecordEvent(EventType::LevelStart, "0");
    EXPECT_EQ(service.calls, 0) << "the back-end reads the opt-out at every send";
    service.SetPlayerOptedOut(false);
    // An extra frame after opting back in gives any event still held a chance to go out. The count
    // then moves from 0 to 1 for level "1" alone, so nothing was held.
    StepFrames(1);
    AnalyticsManager::RecordEvent(EventType::LevelStart, "1");
    EXPECT_EQ(service.calls, 1) << "the queue was not kept for later";
    ASSERT_EQ(service.events().size(), 1u);
    EXPECT_EQ(service.events()[0]["levelName"], "1");
}

TEST_F(AnalyticsEngineBackEndTest, NoServiceIsReported) {
    StepFrames(1);
    // Removed after the back-end became ready, so the service has to be looked up at the send and
    // not remembered from the first frame. The log names the event that was lost.
    engine::Services::Of(world()).Remove<engine::AnalyticsService>();
    AnalyticsManager::RecordEvent(EventType::GameStart);
    EXPECT_TRUE(HasLog(engine::LogLevel::Error, "no analytics service; game_start not sent"));
}

}  // namespace
}  // namespace Brenvale::Analytics
