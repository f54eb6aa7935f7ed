// A save interrupted at any step, by a failure or by the process stopping there, leaves a file
// that loads completely: the old one, or the new one once the rename happened.

#include <gtest/gtest.h>

#include "engine/services/Preferences.h"
#include "tests/engine/services/PreferencesTestSupport.h"

namespace engine {
namespace {

using testing::InterruptingFileSystem;
using testing::LogCapture;
using testing::ScratchFolder;
using Mode = InterruptingFileSystem::Mode;

// Taken from the list itself, so the crash and failure loops cover a step added there. kRenameStep
// is a plain index that has to follow by hand; TheStepsComeInThisOrder checks it.
constexpr int kStepCount = static_cast<int>(std::size(InterruptingFileSystem::kSaveSteps));
constexpr int kRenameStep = 5;

// Writes the old state through the default file system, not the interrupting one. The save happens
// as prefs goes out of scope.
void WriteOld(const std::filesystem::path& folder) {
    Preferences prefs(folder);
    prefs.SetInt("current_level", 1);
    prefs.SetString("random_level", "old");
    prefs.SetFloat("volume", 0.5f);
}

// Changes, enlarges and deletes one entry each, so a mixture of old and new cannot match either
// state. The result is the same two entries with or without an old file, since the delete may find
// nothing.
void ChangeToNew(Preferences& prefs) {
    prefs.SetInt("current_level", 2);
    prefs.SetString("random_level", std::string(5000, 'n'));  // more than one small write
    prefs.DeleteKey("volume");
}

enum class Found { Nothing, Old, New };

// Loads the folder as the next run would and says which complete state it found.
Found Reload(const std::filesystem::path& folder, LogCapture& log) {
    // Only this load's messages may count. Any of them would mean the file on disk was damaged.
    log.Clear();
    Preferences prefs(folder);
    EXPECT_TRUE(log.All().empty()) << log.Text();
    if (prefs.Entries().empty()) {
        return Found::Nothing;
    }
    // current_level picks the state, and the other entries and the count then have to agree with
    // it, so a mix of both fails.
    if (prefs.GetInt("current_level") == 1) {
        EXPECT_EQ(prefs.GetString("random_level"), "old");
        EXPECT_EQ(prefs.GetFloat("volume"), 0.5f);
        EXPECT_EQ(prefs.Entries().size(), 3u);
        return Found::Old;
    }
    EXPECT_EQ(prefs.GetInt("current_level"), 2);
    EXPECT_EQ(prefs.GetString("random_level"), std::string(5000, 'n'));
    EXPECT_EQ(prefs.Entries().size(), 2u);
    return Found::New;
}

class PreferencesAtomicSaveTest : public ::testing::Test {
protected:
    ScratchFolder folder_;
    LogCapture log_;
    InterruptingFileSystem fs_;
};

TEST_F(PreferencesAtomicSaveTest, TheStepsComeInThisOrder) {
    Preferences prefs(folder_.path(), Preferences::kDefaultFileName, fs_);
    fs_.Disarm();
    prefs.SetInt("k", 1);
    prefs.Flush();
    const std::vector<std::string> expected(std::begin(InterruptingFileSystem::kSaveSteps),
                                            std::end(InterruptingFileSystem::kSaveSteps));
    EXPECT_EQ(fs_.steps(), expected);
    EXPECT_EQ(std::string(InterruptingFileSystem::kSaveSteps[kRenameStep]), "Rename");
}

// Each step is cut short just before and just after it runs, over an old file and as a first save,
// plus one crash partway through the write.
TEST_F(PreferencesAtomicSaveTest, ACrashAtAnyStepLeavesACompleteFile) {
    struct Crash {
        Mode mode;
        int step;
    };
    std::vector<Crash> crashes;
    for (int step = 0; step < kStepCount; ++step) {
        crashes.push_back({Mode::CrashBefore, step});
        crashes.push_back({Mode::CrashAfter, step});
    }
    crashes.push_back({Mode::CrashInsideWrite, 2});

    for (const bool hadFile : {true, false}) {
        for (const Crash& crash : crashes) {
            SCOPED_TRACE(::testing::Message() << (hadFile ? "over a file" : "first save")
                                              << ", mode " << static_cast<int>(crash.mode) << " at "
                                              << InterruptingFileSystem::kSaveSteps[crash.step]);
            std::filesystem::remove_all(folder_.path() / "save");
            const auto folder = folder_.path() / "save";
            if (hadFile) {
                WriteOld(folder);
            }
            {
                Preferences prefs(folder, Preferences::kDefaultFileName, fs_);
                ChangeToNew(prefs);
                // Armed after loading, so the crash hits the save. The ASSERT below keeps a round
                // in which no crash came from passing for nothing.
                fs_.Arm(crash.mode, crash.step);
                prefs.Flush();
                ASSERT_TRUE(fs_.crashed());
                // The store is dropped as the dead process would drop it: its last attempt at
                // exit meets the stopped file system too.
            }
            // The rename decides: CrashBefore at step 5 still gives the old file, CrashAfter at
            // step 5 gives the new one, and so does a crash at a later step. Without an old file
            // the first case gives Nothing.
            const bool renamed = crash.step > kRenameStep ||
                                 (crash.step == kRenameStep && crash.mode == Mode::CrashAfter);
            const Found expected = renamed ? Found::New : hadFile ? Found::Old : Found::Nothing;
            // Reload has to run before the files are listed, since loading is what clears a
            // leftover temporary file.
            EXPECT_EQ(Reload(folder, log_), expected);
            // The next run cleared what the crash left behind.
            EXPECT_EQ(std::filesystem::exists(folder) ? testing::FilesIn(folder)
                                                      : std::vector<std::string>{},
                      (hadFile || renamed) ? std::vector<std::string>{"preferences.json"}
                                           : std::vector<std::string>{});
        }
    }
}

TEST_F(PreferencesAtomicSaveTest, AFailedStepIsReportedCleanedUpAndRetriedAfterTheNextChange) {
    for (int step = 0; step < kStepCount; ++step) {
        SCOPED_TRACE(InterruptingFileSystem::kSaveSteps[step]);
        const auto folder = folder_.path() / "save";
        std::filesystem::remove_all(folder);
        WriteOld(folder);
        log_.Clear();
        Preferences prefs(folder, Preferences::kDefaultFileName, fs_);
        ChangeToNew(prefs);
        fs_.Arm(Mode::FailAt, step);
        prefs.Flush();

        const auto errors = log_.Of(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << log_.Text();
        EXPECT_NE(errors[0].message.find((folder / "preferences.json").string()),
                  std::string::npos);
        EXPECT_NE(errors[0].message.find(InterruptingFileSystem::kSaveSteps[step]),
                  std::string::npos)
            << errors[0].message;
        // No temporary file is left, and the file on disk is whole.
        EXPECT_EQ(testing::FilesIn(folder), std::vector<std::string>{"preferences.json"});
        EXPECT_TRUE(prefs.HasUnsavedChanges());

        // Without a new change the next frames do not hammer a failing disk.
        fs_.Disarm();
        prefs.Flush();
        EXPECT_EQ(fs_.saves(), 0);
        prefs.SetInt("current_level", 2);  // unchanged: still no write
        prefs.Flush();
        EXPECT_EQ(fs_.saves(), 0);
        // A real change is what allows the next attempt, and with fs_ disarmed it succeeds.
        prefs.SetInt("extra", 1);
        prefs.Flush();
        EXPECT_EQ(fs_.saves(), 1);
        EXPECT_FALSE(prefs.HasUnsavedChanges());
        EXPECT_EQ(log_.Count(LogLevel::Error), 1u) << log_.Text();
        // Reload accepts exactly two entries as the new state, so the extra one has to go first.
        prefs.DeleteKey("extra");
        prefs.Flush();
        EXPECT_EQ(Reload(folder, log_), Found::New);
    }
}

TEST_F(PreferencesAtomicSaveTest, SaveWritesEvenWithoutAChange) {
    const auto folder = folder_.path();
    WriteOld(folder);
    Preferences prefs(folder, Preferences::kDefaultFileName, fs_);
    fs_.Disarm();
    // Flush would skip this, as nothing has changed since loading; Save writes anyway and returns
    // whether it worked.
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(fs_.saves(), 1);
    // Step 3 comes before the rename at 5, so the failed save leaves the existing file in place.
    fs_.Arm(Mode::FailAt, 3);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(Reload(folder, log_), Found::Old);
}

TEST_F(PreferencesAtomicSaveTest, AStoreTooBigToReadBackIsNotSaved) {
    const auto folder = folder_.path();
    WriteOld(folder);
    log_.Clear();
    {
        Preferences prefs(folder);
        ChangeToNew(prefs);
        // This value alone is as long as the biggest readable file, so the JSON around it takes
        // the file past the limit and the save is refused with one error.
        prefs.SetString("huge", std::string(FileSystem::kMaxFileSize, 'x'));
        prefs.Flush();
        ASSERT_EQ(log_.Count(LogLevel::Error), 1u) << log_.Text();
        EXPECT_NE(log_.Of(LogLevel::Error)[0].message.find("can be read back"), std::string::npos);
        // Deleting it is a new change, so the save at the end of the scope goes through and stores
        // the remaining two entries.
        prefs.DeleteKey("huge");
    }
    EXPECT_EQ(Reload(folder, log_), Found::New);
}

}  // namespace
}  // namespace engine
