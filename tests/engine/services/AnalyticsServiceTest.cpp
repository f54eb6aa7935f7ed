// The recording analytics service and publisher kit, and the world's service registry.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/RecordingAnalyticsService.h"
#include "engine/services/RecordingPublisherKit.h"
#include "engine/services/Services.h"
#include "tests/engine/services/PreferencesTestSupport.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using nlohmann::json;

// Calls on the recording services are checked in the places they leave a trace: the events held in
// memory, the debug log and, when a folder is given, a file with one JSON object per line.
// ReadLines parses such a file back, and a line that is not valid JSON throws and so fails the
// test. The last test turns to the registry, which hands out services by their interface type and
// lets them be replaced or removed.
std::vector<json> ReadLines(const std::filesystem::path& file) {
    std::vector<json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(json::parse(line));
    }
    return lines;
}

class ServicesAnalyticsTest : public testing::WorldTest {};

TEST_F(ServicesAnalyticsTest, EachCallIsRecordedWithItsValues) {
    RecordingAnalyticsService service;
    service.GameStart();
    service.LevelStart("3");
    service.GameOver(std::nullopt);
    service.TutorialStep(0, std::nullopt);
    service.AdStart(true, AdvertisingNetwork::None, "p1");
    service.CustomEvent("bonus", {{"param", "5"}});
    const std::vector<json>& events = service.events();
    // Guards the fixed indices below. The list is const, so each key that is read must also be
    // present in its event.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0]["event"], "game_start");
    EXPECT_EQ(events[1]["levelName"], "3");
    // A missing name is recorded as a JSON null under its key; the key is not left out.
    EXPECT_TRUE(events[2]["name"].is_null());
    EXPECT_EQ(events[3]["stepIndex"], 0);
    EXPECT_EQ(events[4]["networkName"], "None");
    EXPECT_EQ(events[4]["placementId"], "p1");
    EXPECT_EQ(events[5]["name"], "bonus");
    EXPECT_EQ(events[5]["parameters"]["param"], "5");
    EXPECT_EQ(CountLogs(LogLevel::Debug, "analytics: {"), 6) << "each call is logged";
}

TEST_F(ServicesAnalyticsTest, NothingIsSentWhileThePlayerOptedOut) {
    // No folder is given, so this service writes no file, and it starts with the player opted out.
    RecordingAnalyticsService service(std::nullopt, true);
    service.GameStart();
    service.CustomEvent("bonus", {{"param", std::nullopt}});
    EXPECT_TRUE(service.events().empty());
    service.SetPlayerOptedOut(false);
    service.GameStart();
    // Calls made while opted out are dropped, not held back: after opting in again the count is 1,
    // not 3.
    EXPECT_EQ(service.events().size(), 1u);
}

TEST_F(ServicesAnalyticsTest, SaveFolderGetsOneJsonLinePerCall) {
    testing::ScratchFolder folder;
    {
        // The nested folder does not exist yet, so the service has to create it. The inner scope
        // ends both recorders before their files are read.
        RecordingAnalyticsService service(folder.path() / "nested");
        service.LevelStart("0");
        service.LevelComplete("0");
        RecordingPublisherKit kit(folder.path());
        kit.GameStarted(4);
        kit.GameFinished(false, 0.0f);
    }
    const std::vector<json> events = ReadLines(folder / "nested/analytics.jsonl");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["event"], "level_complete");
    // No frame is stepped in this test, so the event carries frame 0.
    EXPECT_EQ(events[1]["frame"], 0);
    const std::vector<json> calls = ReadLines(folder / "publisher_kit.jsonl");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["level"], 4);
    EXPECT_EQ(calls[1]["won"], false);

    RecordingAnalyticsService again(folder.path() / "nested");
    again.GameStart();
    // The two earlier lines survive a new service on the same folder, 2 + 1 = 3. The service is
    // still alive during this read, so each line must reach the file at the call and not wait in a
    // buffer until the end.
    EXPECT_EQ(ReadLines(folder / "nested/analytics.jsonl").size(), 3u) << "appends";
}

TEST_F(ServicesAnalyticsTest, UnwritableFolderIsReportedOnceAndCallsGoOn) {
    testing::ScratchFolder folder;
    // Puts an ordinary file where the service expects a folder. The temporary stream closes at the
    // end of the statement, so the file is in place before the service is made.
    std::ofstream(folder / "file") << "not a folder";
    RecordingAnalyticsService service(folder.path() / "file");
    service.GameStart();
    service.GameStart();
    // Two calls fail to write but only the first is reported, while both still reach the events in
    // memory.
    EXPECT_EQ(CountLogs(LogLevel::Error, "analytics: cannot write"), 1);
    EXPECT_EQ(service.events().size(), 2u);
}

TEST_F(ServicesAnalyticsTest, TextsThatAreNotUtf8DoNotBreakTheRecord) {
    RecordingAnalyticsService service;
    // The byte 0xff never occurs in UTF-8, and the JSON library throws by default when it writes
    // out such text, so the service has to handle it for the log line to appear.
    service.LevelStart(std::string("lvl\xff"));
    ASSERT_EQ(service.events().size(), 1u);
    EXPECT_EQ(CountLogs(LogLevel::Debug, "level_start"), 1);
}

TEST_F(ServicesAnalyticsTest, RegistryStartsWithTheRecordingServicesAndTakesReplacements) {
    Services& services = Services::Of(world());
    EXPECT_EQ(&Services::Of(world()), &services) << "one registry per world";
    EXPECT_EQ(Services::Current(), &services);
    // The service is stored under its interface, so the cast is what reveals which implementation
    // is behind it.
    EXPECT_NE(dynamic_cast<RecordingAnalyticsService*>(services.Get<AnalyticsService>()), nullptr);
    EXPECT_NE(dynamic_cast<RecordingPublisherKit*>(services.Get<PublisherKit>()), nullptr);

    // The template argument, not the type of the object, decides which entry is replaced. The
    // registry takes over ownership, and the returned reference has the concrete type.
    RecordingAnalyticsService& replacement = services.Provide<AnalyticsService>(
        std::make_unique<RecordingAnalyticsService>(std::nullopt, true));
    EXPECT_EQ(services.Get<AnalyticsService>(), &replacement);
    services.Remove<PublisherKit>();
    // A removed service is reported as null, so code that asks for one must be ready for that.
    // Null cannot get in through Provide, which refuses an empty pointer.
    EXPECT_EQ(services.Get<PublisherKit>(), nullptr);
    EXPECT_THROW(services.Provide<PublisherKit>(std::unique_ptr<RecordingPublisherKit>()),
                 ArgumentError);
}

}  // namespace
}  // namespace engine
