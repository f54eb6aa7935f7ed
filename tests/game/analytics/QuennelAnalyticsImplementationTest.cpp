// The publisher kit back-end: level starts and outcomes become game started and finished calls;
// everything else is ignored.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/EngineAnalyticsImplementation.h"
#include "game/analytics/QuennelAnalyticsImplementation.h"
#include "tests/game/analytics/AnalyticsTestSupport.h"
#include "tests/support/WorldTest.h"

namespace Brenvale::Analytics {
namespace {

using nlohmann::json;
using EventType = AnalyticsManager::EventType;
using AdType = AnalyticsManager::AdType;

// Sends analytics events through a manager to the publisher kit back-end and compares the calls
// the recording kit received. The first fixture steps a frame while it is built, so its tests send
// directly and conversion errors surface in the record call itself. The second fixture starts with
// an empty world: its tests put both back-ends below one manager, by code or from scene data, and
// record before the first frame. Queued and direct events can then be followed to both services at
// once.
class AnalyticsPublisherBackEndTest : public engine::testing::WorldTest {
protected:
    AnalyticsPublisherBackEndTest() {
        engine::GameObject& object = Make("analytics");
        backEnd = &object.AddComponent<QuennelAnalyticsImplementation>();
        object.AddComponent<AnalyticsManager>();
        StepFrames(1);
    }
    // Owned by its game object. Kept so that a test can hand the back-end an event without going
    // through the manager.
    QuennelAnalyticsImplementation* backEnd = nullptr;
    std::vector<json> Calls() {
        // Copied, so removing the frame stamps leaves the kit's own record as it was and whole
        // lists can be compared.
        std::vector<json> calls = testing::RecordingKit(world()).calls();
        for (json& call : calls) {
            call.erase("frame");
        }
        return calls;
    }
};

TEST_F(AnalyticsPublisherBackEndTest, LevelEventsBecomeGameCalls) {
    AnalyticsManager::RecordEvent(EventType::LevelStart, "3");
    AnalyticsManager::RecordEvent(EventType::LevelComplete, "3");
    AnalyticsManager::RecordEvent(EventType::LevelStart, "4");
    AnalyticsManager::RecordEvent(EventType::GameOver, "4");
    // The level number travels only with the start. The finish says which outcome it was through
    // "won", and its score is 0.0 for a win and a loss alike.
    EXPECT_EQ(Calls(), (std::vector<json>{
                           {{"call", "game_started"}, {"level", 3}},
                           {{"call", "game_finished"}, {"won", true}, {"score", 0.0}},
                           {{"call", "game_started"}, {"level", 4}},
                           {{"call", "game_finished"}, {"won", false}, {"score", 0.0}},
                       }));
}

TEST_F(AnalyticsPublisherBackEndTest, EverythingElseIsIgnored) {
    for (const EventType type :
         {EventType::GameStart, EventType::AdStart, EventType::AdClosed, EventType::RewardComplete,
          EventType::TutorialStart, EventType::TutorialStep, EventType::TutorialComplete,
          EventType::Custom}) {
        // "1" would parse as a level number, so the silence comes from the event type and not from
        // a value that was refused.
        AnalyticsManager::RecordEvent(type, "1");
    }
    // Ad events reach a back-end through a separate send method, so they need a check of their
    // own.
    AnalyticsManager::RecordAdEvent(EventType::AdStart, AdType::Rewarded, true,
                                    engine::AdvertisingNetwork::None, "p1");
    EXPECT_TRUE(Calls().empty());
}

TEST_F(AnalyticsPublisherBackEndTest, LevelStartNeedsANumber) {
    EXPECT_THROW(AnalyticsManager::RecordEvent(EventType::LevelStart, "three"),
                 engine::FormatError);
    // A missing value fails just like text does. This differs from the tutorial step in the
    // standard back-end, where a missing value counts as 0.
    EXPECT_THROW(AnalyticsManager::RecordEvent(EventType::LevelStart), engine::FormatError);
    // The number is parsed before the kit is called, so a bad value leaves no half-made game start
    // behind.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(AnalyticsPublisherBackEndTest, EventTypeOutsideTheEnumerationThrows) {
    // The cast builds a type that matches no enumerator, and calling the back-end directly puts
    // its own range check to the test.
    EXPECT_THROW(backEnd->RecordEvent({static_cast<EventType>(11), "?", "1"}),
                 engine::ArgumentOutOfRangeError);
}

TEST_F(AnalyticsPublisherBackEndTest, MissingKitIsReportedAndTheCallDropped) {
    // The back-end has been ready since the fixture's frame, so this shows that the kit is looked
    // up for each call. The record call logs the loss and returns without throwing.
    engine::Services::Of(world()).Remove<engine::PublisherKit>();
    AnalyticsManager::RecordEvent(EventType::LevelStart, "2");
    EXPECT_TRUE(HasLog(engine::LogLevel::Error, "no publisher kit; game started not sent"));
}

// Both back-ends under one manager, as the game's main scene has them.
class AnalyticsBothBackEndsTest : public engine::testing::WorldTest {};

TEST_F(AnalyticsBothBackEndsTest, ALevelReachesBothServicesAfterTheFirstFrame) {
    engine::GameObject& object = Make("analytics");
    Make("engine", &object.transform()).AddComponent<EngineAnalyticsImplementation>();
    Make("publisher", &object.transform()).AddComponent<QuennelAnalyticsImplementation>();
    // Added last, because the manager collects its back-ends when it is created and both children
    // must exist by then.
    object.AddComponent<AnalyticsManager>();
    AnalyticsManager::RecordEvent(EventType::GameStart);
    AnalyticsManager::RecordEvent(EventType::LevelStart, "0");
    StepFrames(1);
    // Recorded after the frame, so this one is sent directly, while the two before it came from
    // the queue.
    AnalyticsManager::RecordEvent(EventType::LevelComplete, "0");

    const std::vector<json>& events = testing::RecordingAnalytics(world()).events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["event"], "game_start");
    EXPECT_EQ(events[1]["levelName"], "0");
    EXPECT_EQ(events[2]["event"], "level_complete");
    const std::vector<json>& calls = testing::RecordingKit(world()).calls();
    // The service gets three events but the kit only two calls, since the game start means nothing
    // to the kit.
    ASSERT_EQ(calls.size(), 2u);
    // The same value "0" arrives here as the number 0, while the service above keeps it as text.
    EXPECT_EQ(calls[0]["level"], 0);
    EXPECT_EQ(calls[1]["won"], true);
}

TEST_F(AnalyticsBothBackEndsTest, ManagerAndBackEndsFromSceneData) {
    // The manager sits on the parent and its back-ends on the children, so this also checks that
    // the load has created the children by the time the manager searches for them.
    engine::Scene scene = BuildScene(R"({"objects": [{"id": "analytics", "name": "Analytics",
        "components": [{"type": "AnalyticsManager"}],
        "children": [
          {"id": "e", "name": "Engine", "components": [{"type": "EngineAnalyticsImplementation"}]},
          {"id": "q", "name": "Publisher",
           "components": [{"type": "QuennelAnalyticsImplementation"}]}]}]})");
    ASSERT_TRUE(AnalyticsManager::Instance());
    EXPECT_EQ(AnalyticsManager::Instance()->analyticsImplementations().size(), 2u)
        << "children created in the same load are found at the manager's creation";
    // No frame has run since the load, so the event waits in the queue and reaches both services
    // during the step below.
    AnalyticsManager::RecordEvent(EventType::LevelStart, "7");
    StepFrames(1);
    EXPECT_EQ(testing::RecordingAnalytics(world()).events().size(), 1u);
    ASSERT_EQ(testing::RecordingKit(world()).calls().size(), 1u);
    EXPECT_EQ(testing::RecordingKit(world()).calls()[0]["level"], 7);
    (void)scene;
}

}  // namespace
}  // namespace Brenvale::Analytics
