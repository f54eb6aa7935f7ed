// The shipped levels played by the race player as a real process, headless: each level alone
// from its scene name (the file name without its folder), and the game from its main scene
// through the introduction into the first race.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/RaceProcess.h"
#include "tests/engine/services/PreferencesTestSupport.h"

namespace {

using race::testing::Quoted;
using race::testing::RaceRun;
using race::testing::RunRace;

bool Decided(const RaceRun& run) {
    return run.Lines("LevelManager: Level complete!").size() +
               run.Lines("LevelManager: Level failed...").size() ==
           1;
}

TEST(RaceLevelPlay, ShippedLevelsPlayHeadlessToTheirOutcome) {
    struct Case {
        const char* scene;
        const char* seconds;
        const char* frames;
    };
    // Level01 for the whole two minutes a race may take; the others past their finish.
    const Case cases[] = {
        {"Level01", "120", "ran 7200 frames"},
        {"Level02", "45", "ran 2700 frames"},
        {"Level03", "45", "ran 2700 frames"},
    };
    for (const Case& c : cases) {
        const RaceRun run =
            RunRace(std::string("--headless --scene ") + c.scene + " --seconds " + c.seconds);
        EXPECT_EQ(run.exitCode, 0) << c.scene << "\n" << run.output;
        EXPECT_TRUE(run.Mentions("Spawned 7 players")) << c.scene << "\n" << run.output;
        EXPECT_TRUE(run.Mentions("LevelManager: Start level")) << c.scene << "\n" << run.output;
        EXPECT_TRUE(Decided(run)) << c.scene << "\n" << run.output;
        EXPECT_TRUE(run.Mentions(c.frames)) << c.scene << "\n" << run.output;
        EXPECT_TRUE(run.Lines("[error]").empty()) << c.scene << "\n" << run.output;
    }
}

TEST(RaceLevelPlay, LevelsAreNamedWithoutTheirFolder) {
    const RaceRun run = RunRace("--headless --scene Levels/Level01 --frames 1");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(run.Mentions("there is no scene \"Levels/Level01\"")) << run.output;
}

// From the main scene: the introduction, then the first race under the game manager, to its
// outcome.
TEST(RaceLevelPlay, TheGameGoesFromTheIntroductionIntoTheFirstRace) {
    engine::testing::ScratchFolder folder;
    const RaceRun run =
        RunRace("--headless --levels 2 --save-dir " + Quoted(folder.path().string()));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Mentions("SceneTransitionManager: Load scene Intro")) << run.output;
    EXPECT_TRUE(run.Mentions("SceneTransitionManager: Load scene Level01")) << run.output;
    EXPECT_TRUE(run.Mentions("Spawned 7 players")) << run.output;
    EXPECT_TRUE(run.Mentions("race: 2 level outcomes")) << run.output;
    EXPECT_TRUE(run.Lines("[error]").empty()) << run.output;
}

}  // namespace
