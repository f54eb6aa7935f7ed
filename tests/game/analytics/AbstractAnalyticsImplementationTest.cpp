// Back-end readiness: events wait in order until the back-end is ready, plain events before
// advertising events, and go out at once afterwards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/analytics/AnalyticsManager.h"
#include "tests/game/analytics/AnalyticsTestSupport.h"
#include "tests/support/WorldTest.h"

namespace Brenvale::Analytics {
namespace {

using Journal = std::vector<std::string>;
using testing::JournalImplementation;
using EventType = AnalyticsManager::EventType;
using AdType = AnalyticsManager::AdType;

// Puts one back-end that is not yet ready on the same object as the manager. Each test decides
// when to call Ready.
class AnalyticsQueueTest : public engine::testing::WorldTest {
protected:
    AnalyticsQueueTest() {
        engine::GameObject& object = Make("analytics");
        // The back-end has to exist before the manager is added, because the manager collects its
        // back-ends when it is created.
        backEnd = &object.AddComponent<JournalImplementation>();
        backEnd->journal = &journal;
        object.AddComponent<AnalyticsManager>();
    }

    JournalImplementation* backEnd = nullptr;
    Journal journal;
};

TEST_F(AnalyticsQueueTest, QueuedPlainEventsGoBeforeQueuedAdEventsInRecordingOrder) {
    // Plain and advertising events alternate here, so the expected journal differs from the order
    // of recording and shows that the two kinds are queued apart.
    AnalyticsManager::RecordEvent(EventType::LevelStart, "0");
    AnalyticsManager::RecordAdEvent(EventType::AdStart, AdType::Rewarded, true,
                                    engine::AdvertisingNetwork::None, "p1");
    AnalyticsManager::RecordEvent(EventType::LevelComplete, "0");
    AnalyticsManager::RecordAdEvent(EventType::AdClosed, AdType::Rewarded, true,
                                    engine::AdvertisingNetwork::None, "p2");
    EXPECT_TRUE(journal.empty()) << "nothing is sent before the back-end is ready";
    // Becoming ready sends what has waited, within this call; no frame has to pass.
    backEnd->Ready();
    EXPECT_EQ(journal,
              (Journal{"level_start:0", "level_complete:0", "ad ad_start:p1", "ad ad_closed:p2"}));

    // Emptied so that the next check sees just the events recorded after readiness.
    journal.clear();
    // The advertising event now comes first and must stay first, since nothing is queued any more.
    AnalyticsManager::RecordAdEvent(EventType::AdStart, AdType::Banner, false,
                                    engine::AdvertisingNetwork::None, "p3");
    AnalyticsManager::RecordEvent(EventType::GameOver, "1");
    EXPECT_EQ(journal, (Journal{"ad ad_start:p3", "game_over:1"}))
        << "once ready, each event is sent as it is recorded";
}

TEST_F(AnalyticsQueueTest, QueueIsSentOnceOnly) {
    AnalyticsManager::RecordEvent(EventType::GameStart);
    backEnd->Ready();
    // The second call must find the queue empty; otherwise the event would appear twice.
    backEnd->Ready();
    EXPECT_EQ(journal, (Journal{"game_start:<none>"}));
}

}  // namespace
}  // namespace Brenvale::Analytics
