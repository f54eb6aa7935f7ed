// The game's main road played by the race player: the introductory level from the shipped main
// scene to its outcome, the progress continued by the next run, saves that cannot be trusted,
// and the player's options for levels and the save folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/RaceProcess.h"
#include "tests/engine/services/PreferencesTestSupport.h"

namespace {

using race::testing::Quoted;
using race::testing::RaceRun;
using race::testing::RunRace;

// An environment assignment for RunRace to put before the command. Only the run that writes the
// save gets it, so the next run reads that save under a different password.
constexpr const char* kOtherPassword = "RACE_PREFERENCE_PASSWORD=Some-Other-Pw15";

class GameFlowRunTest : public ::testing::Test {
protected:
    // Starts with a space so that it can be appended straight to other arguments.
    std::string SaveDir() const { return " --save-dir " + Quoted(folder.path().string()); }
    std::filesystem::path PreferencesFile() const { return folder / "preferences.json"; }

    // GoogleTest builds a new fixture for each test, so runs within one test share saves while
    // separate tests do not.
    engine::testing::ScratchFolder folder;
};

TEST_F(GameFlowRunTest, TheIntroIsPlayedAndTheNextRunContinuesFromTheSavedCounter) {
    const RaceRun first =
        RunRace("--headless --levels 1 --log-level debug --record-services" + SaveDir());
    // Fatal on failure, because the later checks read files this run must have left behind.
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(first.Mentions("GameManager: Loading level 0")) << first.output;
    EXPECT_TRUE(first.Mentions("SceneTransitionManager: Load scene Intro"));
    // Counting lines also catches an event sent twice, which Mentions would let through.
    EXPECT_EQ(first.Lines("analytics: {\"event\":\"level_start\"").size(), 1u) << first.output;
    EXPECT_TRUE(first.Mentions("\"levelName\":\"0\""));
    EXPECT_EQ(first.Lines("analytics: {\"event\":\"level_complete\"").size(), 1u) << first.output;
    EXPECT_EQ(first.Lines("publisher kit: {\"call\":\"game_finished\"").size(), 1u);
    EXPECT_TRUE(first.Mentions("race: 1 level outcome in ")) << first.output;
    EXPECT_TRUE(first.Mentions("GameManager: Unload previous level Intro"))
        << "the run ends once the game has moved on from the level";

    const std::string recorded = engine::testing::ReadText(folder / "analytics.jsonl");
    EXPECT_NE(recorded.find("{\"event\":\"game_start\""), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("{\"event\":\"level_complete\""), std::string::npos) << recorded;
    EXPECT_TRUE(std::filesystem::exists(folder / "publisher_kit.jsonl"));
    const std::string saved = engine::testing::ReadText(PreferencesFile());
    // The plain key name must not be readable anywhere in the file.
    EXPECT_EQ(saved.find("current_level"), std::string::npos) << "keys are stored encrypted";

    // Uses the same save folder without a level count. Loading level 1 instead of 0 shows that the
    // first run's progress was read back.
    const RaceRun second = RunRace("--headless --seconds 1" + SaveDir());
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(second.Mentions("GameManager: Loading level 1")) << second.output;
    EXPECT_FALSE(second.Mentions("Loading level 0"));
    // The search is case sensitive, so both spellings are needed to show that the save loaded
    // without any message about it.
    EXPECT_TRUE(second.Lines("Preferences").empty()) << second.output;
    EXPECT_TRUE(second.Lines("preferences").empty()) << second.output;
}

// Each case plays a level to get a real save, rewrites the file through spoil, then starts again.
// The damaged save must cost the progress but not the run: exit code 0, one warning naming the
// file, no errors, level 0 again.
TEST_F(GameFlowRunTest, ASaveThatCannotBeTrustedGivesOneWarningAndAFreshStart) {
    struct Case {
        const char* label;
        const char* firstEnvironment;
        // A plain function pointer is enough because the lambdas below capture nothing.
        std::string (*spoil)(std::string);
    };
    const Case cases[] = {
        {"cut short", "", [](std::string text) { return text.substr(0, text.size() - 20); }},
        {"every value changed", "",
         [](std::string text) {
             const std::string marker = "\"string\": \"";
             for (std::size_t at = text.find(marker); at != std::string::npos;
                  at = text.find(marker, at + 1)) {
                 // Skips the marker and four more characters, so the fifth character of each
                 // stored string is the one changed.
                 char& c = text[at + marker.size() + 4];
                 // The replacement differs whatever was there: 'A' becomes 'B' and anything else
                 // becomes 'A'. The text keeps its length.
                 c = c == 'A' ? 'B' : 'A';
             }
             return text;
         }},
        {"written under another password", kOtherPassword, [](std::string text) { return text; }},
    };
    for (const Case& c : cases) {
        // Without this, the first run would load the spoiled save of the previous case. In the
        // first case there is no file yet, and remove then just returns false.
        std::filesystem::remove(PreferencesFile());
        const RaceRun first = RunRace("--headless --levels 1" + SaveDir(), c.firstEnvironment);
        ASSERT_EQ(first.exitCode, 0) << c.label << "\n" << first.output;
        engine::testing::WriteText(PreferencesFile(),
                                   c.spoil(engine::testing::ReadText(PreferencesFile())));

        // No environment is passed here, which is what makes the third case fail to read an
        // otherwise unchanged file.
        const RaceRun next = RunRace("--headless --seconds 1" + SaveDir());
        EXPECT_EQ(next.exitCode, 0) << c.label << "\n" << next.output;
        const auto warnings = next.Lines("[warning]");
        // Must be fatal, since warnings[0] is read next.
        ASSERT_EQ(warnings.size(), 1u) << c.label << "\n" << next.output;
        EXPECT_NE(warnings[0].find(PreferencesFile().string()), std::string::npos)
            << c.label << ": " << warnings[0];
        EXPECT_TRUE(next.Mentions("GameManager: Loading level 0")) << c.label << "\n"
                                                                   << next.output;
        EXPECT_TRUE(next.Lines("[error]").empty()) << c.label << "\n" << next.output;
    }
}

TEST_F(GameFlowRunTest, TheDefaultSaveFolderIsTheUsersDataFolder) {
    struct Case {
        const char* label;
        std::string environment;
        std::filesystem::path expected;
    };
    const std::string home = Quoted(folder.path().string());
    // The second case unsets XDG_DATA_HOME with env -u, so a value inherited from the machine
    // running the test cannot hide the fallback to HOME. The two expected paths differ, so the
    // first case's file cannot satisfy the second.
    const Case cases[] = {
        {"XDG_DATA_HOME", "XDG_DATA_HOME=" + Quoted((folder / "data").string()),
         folder / "data" / "Brenvale Run" / "preferences.json"},
        {"HOME", "env -u XDG_DATA_HOME HOME=" + home,
         folder / ".local" / "share" / "Brenvale Run" / "preferences.json"},
    };
    for (const Case& c : cases) {
        const RaceRun run = RunRace("--headless --levels 1", c.environment);
        EXPECT_EQ(run.exitCode, 0) << c.label << "\n" << run.output;
        EXPECT_TRUE(std::filesystem::exists(c.expected)) << c.label;
    }
}

TEST_F(GameFlowRunTest, LevelAndSaveFolderArgumentsAreChecked) {
    // An existing plain file, used below as a save folder that must be refused.
    engine::testing::WriteText(folder / "file", "not a folder");
    struct Case {
        std::string arguments;
        int exitCode;
        const char* mentions;
    };
    // Bad arguments give 2, while a run that ends short of its level outcomes gives 1. The quoted
    // empty string reaches the player as an empty value, unlike the missing value in the row
    // before. In the last row, 2 seconds at 60 frames each make the 120 frames in the message.
    const Case cases[] = {
        {"--levels 0", 2, "--levels needs a whole number from 1 to 1000000, not \"0\""},
        {"--levels many", 2, "--levels needs a whole number"},
        {"--levels", 2, "--levels needs a value"},
        {"--save-dir", 2, "--save-dir needs a value"},
        {"--save-dir ''", 2, "--save-dir needs a folder"},
        {"--headless --save-dir " + Quoted((folder / "file").string()), 2, "is not a folder"},
        {"--headless --levels 2 --seconds 2" + SaveDir(), 1,
         "race: 0 of 2 level outcomes after 120 frames headless"},
    };
    for (const Case& c : cases) {
        const RaceRun run = RunRace(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
        EXPECT_TRUE(run.Mentions(c.mentions)) << c.arguments << "\n" << run.output;
    }
}

}  // namespace
