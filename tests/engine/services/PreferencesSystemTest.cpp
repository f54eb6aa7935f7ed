/*
 * Runs the preference store inside a world and checks when it touches the disk. Changes gather in
 * memory during a frame, one save follows at its end, and shutdown saves what is left. The fixture
 * gives the store a scratch folder and a file system that counts saves, so tests compare counts
 * around stepped frames and then reread the folder through a fresh store.
 */
#include "engine/services/PreferencesSystem.h"

#include <gtest/gtest.h>

#include "tests/engine/services/PreferencesTestSupport.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using testing::InterruptingFileSystem;
using testing::ScratchFolder;

class PreferencesSystemTest : public testing::WorldTest {
protected:
    PreferencesSystem& AddStore() {
        return world().AddSystem(std::make_unique<PreferencesSystem>(folder_.path(), fs_));
    }

    ScratchFolder folder_;
    InterruptingFileSystem fs_;
};

TEST_F(PreferencesSystemTest, ChangesAreWrittenOnceAtTheEndOfTheFrame) {
    PreferencesSystem& system = AddStore();
    ASSERT_EQ(PreferencesSystem::Current(), &system);
    ASSERT_TRUE(
        system.encryptedPreferences().Initialize("q7R!x2vL#9mZp4T", "RaceDemo-q7R!x2vL#9mZp4T"));
    system.encryptedPreferences().SetInt("current_level", 3);
    system.encryptedPreferences().SetString("random_level", "Level_02");
    system.preferences().SetFloat("volume", 0.5f);
    EXPECT_EQ(fs_.saves(), 0);
    StepFrames(1);
    // Encrypted and plain values share one pending batch, so three sets through two interfaces
    // cost one save.
    EXPECT_EQ(fs_.saves(), 1);
    EXPECT_FALSE(system.preferences().HasUnsavedChanges());
    StepFrames(3);
    EXPECT_EQ(fs_.saves(), 1);

    Preferences reread(folder_.path());
    EncryptedPreferences encrypted(reread);
    ASSERT_TRUE(encrypted.Initialize("q7R!x2vL#9mZp4T", "RaceDemo-q7R!x2vL#9mZp4T"));
    EXPECT_EQ(encrypted.GetInt("current_level"), 3);
    EXPECT_EQ(reread.GetFloat("volume"), 0.5f);
}

TEST_F(PreferencesSystemTest, ShutdownWritesWhatTheLastFrameLeft) {
    PreferencesSystem& system = AddStore();
    StepFrames(1);
    // No frame runs after this change, so the save counted below must come from Shutdown.
    system.preferences().SetInt("k", 7);
    world().Shutdown();
    EXPECT_EQ(fs_.saves(), 1);
    EXPECT_EQ(Preferences(folder_.path()).GetInt("k"), 7);
}

TEST_F(PreferencesSystemTest, ProblemsWithTheFileGoToTheWorldsLog) {
    // The broken file must exist before AddStore, because the warning is expected as soon as the
    // store is added.
    testing::WriteText(folder_ / "preferences.json", "{");
    AddStore();
    EXPECT_EQ(CountLogs(LogLevel::Warning, "preferences.json"), 1);
}

TEST(PreferencesSystemCurrent, IsNullWithoutAStore) {
    WorldSettings settings;
    settings.logToStderr = false;
    World world(settings);
    EXPECT_EQ(PreferencesSystem::Current(), nullptr);
}

}  // namespace
}  // namespace engine
