// The analytics facade: the singleton rule, event names and log lines, and the fan-out to the
// back-ends collected at creation.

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

// Each test builds its own manager, since some need none and others several. The back-ends write
// to one shared journal, where their label tells them apart.
class AnalyticsManagerTest : public engine::testing::WorldTest {
protected:
    // A manager on "analytics" with one ready back-end on its own object.
    AnalyticsManager& MakeManager(const char* name = "analytics") {
        engine::GameObject& object = Make(name);
        JournalImplementation& backEnd = object.AddComponent<JournalImplementation>();
        backEnd.journal = &journal;
        // The label leads each journal line, which is why the expected texts begin with "analytics
        // ".
        backEnd.label = name;
        // Ready is called before anything is recorded, so events reach the journal at once instead
        // of waiting in a queue.
        backEnd.Ready();
        // Added last, because a back-end that arrives after the manager is not collected.
        return object.AddComponent<AnalyticsManager>();
    }

    Journal journal;
};

// The static recording functions must be callable before a manager exists, and must return before
// they check their arguments or write a log line.
TEST_F(AnalyticsManagerTest, WithoutAManagerRecordingDoesNothing) {
    AnalyticsManager::RecordEvent(EventType::GameStart);
    AnalyticsManager::RecordCustomEvent("bonus", "5");
    AnalyticsManager::RecordAdEvent(EventType::AdStart, AdType::Banner, false,
                                    engine::AdvertisingNetwork::None, "p1");
    // Not even a bad event type is noticed.
    AnalyticsManager::RecordEvent(static_cast<EventType>(11));
    EXPECT_TRUE(logs().empty());
    EXPECT_FALSE(AnalyticsManager::Instance());
}

TEST_F(AnalyticsManagerTest, EveryEventTypeHasItsNameAndLogLine) {
    MakeManager();
    // The name is not always the spelling of the type: RewardComplete is sent as "ad_complete".
    const std::pair<EventType, const char*> cases[] = {
        {EventType::GameStart, "game_start"},
        {EventType::GameOver, "game_over"},
        {EventType::LevelStart, "level_start"},
        {EventType::LevelComplete, "level_complete"},
        {EventType::AdStart, "ad_start"},
        {EventType::AdClosed, "ad_closed"},
        {EventType::RewardComplete, "ad_complete"},
        {EventType::TutorialStart, "tutorial_start"},
        {EventType::TutorialStep, "tutorial_step"},
        {EventType::TutorialComplete, "tutorial_complete"},
        {EventType::Custom, "custom"},
    };
    // Ties the table to the list of names, so adding a name without a row here fails the test.
    ASSERT_EQ(AnalyticsManager::EventTypes.size(), std::size(cases));
    for (const auto& [type, name] : cases) {
        // Logs and journal are cleared for each row, so that the exact checks below see one event.
        ClearLogs();
        journal.clear();
        AnalyticsManager::RecordEvent(type, "12");
        // The numeric value of the type is the index into the names, so reordering either one
        // alone would break this.
        EXPECT_EQ(AnalyticsManager::EventTypes[static_cast<size_t>(type)], name);
        ASSERT_EQ(logs().size(), 1u) << name;
        EXPECT_EQ(logs()[0].level, engine::LogLevel::Info);
        EXPECT_EQ(logs()[0].message, std::string("Record event ") + name + ", value: 12");
        EXPECT_EQ(journal, (Journal{std::string("analytics ") + name + ":12"}));
    }
}

// An event without a value and one with an empty value give the same end of the log line, but the
// back-ends must be able to tell them apart.
TEST_F(AnalyticsManagerTest, ValuesAreTextAndNoneLeavesTheTailEmpty) {
    MakeManager();
    const int levelCounter = 3;
    AnalyticsManager::RecordEvent(EventType::GameStart);
    // Values are passed as text, so the caller converts the number.
    AnalyticsManager::RecordEvent(EventType::LevelStart, std::to_string(levelCounter));
    AnalyticsManager::RecordEvent(EventType::LevelComplete, "");
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Record event game_start, value: "));
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Record event level_start, value: 3"));
    EXPECT_EQ(journal, (Journal{"analytics game_start:<none>", "analytics level_start:3",
                                "analytics level_complete:"}))
        << "none and the empty text stay apart for the back-ends";
}

// The names have indices 0 to 10, so 11 is the first value past the end and -1 lies before the
// start. The check must come before logging and sending, or a refused event would leave traces.
TEST_F(AnalyticsManagerTest, EventTypeOutOfRangeThrowsBeforeAnyLogLine) {
    MakeManager();
    EXPECT_THROW(AnalyticsManager::RecordEvent(static_cast<EventType>(11), "x"),
                 engine::ArgumentOutOfRangeError);
    EXPECT_THROW(AnalyticsManager::RecordAdEvent(static_cast<EventType>(-1), AdType::Banner, false,
                                                 engine::AdvertisingNetwork::None, "p"),
                 engine::ArgumentOutOfRangeError);
    EXPECT_TRUE(logs().empty());
    EXPECT_TRUE(journal.empty());
}

TEST_F(AnalyticsManagerTest, CustomEventsKeepTheCallersName) {
    MakeManager();
    AnalyticsManager::RecordCustomEvent("bonus", "5");
    AnalyticsManager::RecordCustomEvent("combo");
    EXPECT_TRUE(HasLog(engine::LogLevel::Info, "Record custom event bonus, value: 5"));
    EXPECT_EQ(journal, (Journal{"analytics bonus:5", "analytics combo:<none>"}));
}

TEST_F(AnalyticsManagerTest, AdEventLogLine) {
    MakeManager();
    // The network is held as a plain number, so that rows can use values that have no name.
    struct Case {
        EventType type;
        AdType adType;
        bool rewarded;
        int32_t network;
        const char* line;
    };
    // Unknown values do not stop the event. Network 81 is the last with a name; 82 and -1 leave
    // the end of the line empty. An unknown ad type is written as its number, so 7 appears as "ad
    // type 7".
    const Case cases[] = {
        {EventType::RewardComplete, AdType::Rewarded, true, 0,
         "Record ad event ad_complete, placement p1, ad type Rewarded, rewarded True, network "
         "None"},
        {EventType::AdStart, AdType::Interstitial, false, 81,
         "Record ad event ad_start, placement p1, ad type Interstitial, rewarded False, network "
         "Network81"},
        {EventType::AdClosed, AdType::Banner, false, 82,
         "Record ad event ad_closed, placement p1, ad type Banner, rewarded False, network "},
        {EventType::AdStart, static_cast<AdType>(7), false, -1,
         "Record ad event ad_start, placement p1, ad type 7, rewarded False, network "},
    };
    for (const Case& c : cases) {
        ClearLogs();
        AnalyticsManager::RecordAdEvent(c.type, c.adType, c.rewarded,
                                        static_cast<engine::AdvertisingNetwork>(c.network), "p1");
        ASSERT_EQ(logs().size(), 1u);
        EXPECT_EQ(logs()[0].message, c.line);
    }
    // Each of the four rows also reached the back-end, including those with unknown networks.
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(AnalyticsManagerTest, NetworkNames) {
    // 82 names cover the values 0 to 81, so 82 is the first one outside.
    EXPECT_EQ(AnalyticsManager::AdvertisingNetworkMatchTable.size(), 82u);
    EXPECT_EQ(AnalyticsManager::GetNetworkAdName(engine::AdvertisingNetwork::None), "None");
    EXPECT_EQ(AnalyticsManager::GetNetworkAdName(static_cast<engine::AdvertisingNetwork>(81)),
              "Network81");
    // Values on both sides of the table must give an empty name and not read outside it.
    for (const int32_t outside : {82, 1000, -1}) {
        EXPECT_EQ(
            AnalyticsManager::GetNetworkAdName(static_cast<engine::AdvertisingNetwork>(outside)),
            "")
            << outside;
    }
}

// Three things decide who receives an event: the moment the manager is created, whether the object
// is active then, and the position in the hierarchy.
TEST_F(AnalyticsManagerTest, FansOutInHierarchyOrderToActiveBackEndsFoundAtCreation) {
    engine::GameObject& root = Make("root");
    engine::GameObject& child = Make("child", &root.transform());
    engine::GameObject& hidden = Make("hidden", &root.transform());
    hidden.SetActive(false);
    // Adds a ready back-end with its own label and returns it, so that the caller can still change
    // it.
    const auto add = [&](engine::GameObject& on, const char* label) -> JournalImplementation& {
        JournalImplementation& backEnd = on.AddComponent<JournalImplementation>();
        backEnd.journal = &journal;
        backEnd.label = label;
        backEnd.Ready();
        return backEnd;
    };
    // The child gets its back-end before the root does, so the expected order can only come from
    // the hierarchy and not from the order of creation.
    add(child, "child");
    add(root, "root");
    add(hidden, "hidden");
    JournalImplementation& disabled = add(root, "disabled");
    // Disabling the component does not exclude it; deactivating its object, as with "hidden",
    // does.
    disabled.SetEnabled(false);
    // The list of back-ends is taken here. The two steps after this line come too late to change
    // it.
    AnalyticsManager& manager = root.AddComponent<AnalyticsManager>();
    add(root, "late");
    hidden.SetActive(true);

    AnalyticsManager::RecordEvent(EventType::GameStart);
    EXPECT_EQ(journal, (Journal{"root game_start:<none>", "disabled game_start:<none>",
                                "child game_start:<none>"}))
        << "own object first, disabled back-ends too, inactive and later ones never";
    // The three are root, disabled and child; hidden and late are absent.
    EXPECT_EQ(manager.analyticsImplementations().size(), 3u);

    journal.clear();
    // The manager collected this back-end earlier, so sending must notice that it is gone before
    // calling it.
    engine::Object::DestroyImmediate(&child);
    AnalyticsManager::RecordEvent(EventType::GameOver, "1");
    EXPECT_EQ(journal, (Journal{"root game_over:1", "disabled game_over:1"}))
        << "a destroyed back-end is skipped";
}

TEST_F(AnalyticsManagerTest, FirstManagerStaysAndLaterOnesDestroyTheirObject) {
    AnalyticsManager& first = MakeManager("first");
    EXPECT_EQ(AnalyticsManager::Instance().get(), &first);
    AnalyticsManager& second = MakeManager("second");
    // A Ref tests false once its object is destroyed, so it can be checked after the frame, when
    // the plain reference second must no longer be used.
    const engine::Ref<engine::GameObject> secondObject(second.gameObject());
    // The first manager stays the instance even while the second one still exists.
    EXPECT_EQ(AnalyticsManager::Instance().get(), &first);
    // The surplus object is not destroyed at once but at the end of a frame, so one frame has to
    // run.
    StepFrames(1);
    EXPECT_FALSE(secondObject) << "destroyed with its back-ends at the end of the frame";
    AnalyticsManager::RecordEvent(EventType::GameStart);
    // A single line, from the first manager's back-end: the second one was also ready but received
    // nothing.
    EXPECT_EQ(journal, (Journal{"first game_start:<none>"}));

    // Destroying the instance must clear it, so that recording does nothing and a later manager
    // can take its place.
    engine::Object::DestroyImmediate(&first.gameObject());
    EXPECT_FALSE(AnalyticsManager::Instance());
    ClearLogs();
    AnalyticsManager::RecordEvent(EventType::GameStart);
    EXPECT_TRUE(logs().empty()) << "recording stops silently with the manager";

    AnalyticsManager& third = MakeManager("third");
    EXPECT_EQ(AnalyticsManager::Instance().get(), &third) << "a new manager takes over";
}

// A back-end may destroy the manager while an event is being sent. The loop over the back-ends
// then has to stop, because the manager and its list are gone.
TEST_F(AnalyticsManagerTest, BackEndThatEndsTheManagerStopsTheFanOut) {
    engine::GameObject& object = Make("analytics");
    // Its SendEvent destroys the object that holds it, the manager and the other back-end, so
    // nothing of this component may be used after that call.
    struct Ender : JournalImplementation {
        void SendEvent(const AnalyticsManager::AnalyticEvent&) override {
            engine::Object::DestroyImmediate(&gameObject());
        }
    };
    // Added first so that it is called first; the journal below would otherwise already hold a
    // line.
    object.AddComponent<Ender>().Ready();
    JournalImplementation& after = object.AddComponent<JournalImplementation>();
    // The journal belongs to the fixture and outlives the destroyed object, so it can still be
    // read after the event.
    after.journal = &journal;
    after.Ready();
    object.AddComponent<AnalyticsManager>();
    AnalyticsManager::RecordEvent(EventType::GameStart);
    // Stays empty because the second back-end, though ready, must not be called once the first has
    // ended the manager.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(AnalyticsManager::Instance());
}

}  // namespace
}  // namespace Brenvale::Analytics
