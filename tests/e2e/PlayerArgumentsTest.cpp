// The race player's command line, run as a real process.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/RaceProcess.h"

namespace {

// Each row starts its own process and checks both the exit code and a piece of the combined
// output, so a refusal for the wrong reason fails too.
TEST(PlayerArguments, ExitCodesAndMessages) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* mentions;
    };
    // Half a second gives 30 frames, so headless time runs at 60 frames per second. The refused
    // rows all expect 2, and "--seconds" alone differs from "--seconds -1": one lacks a value, the
    // other has an unusable one.
    const Case cases[] = {
        {"--help", 0, "usage: race"},
        {"--headless --frames 5", 0, "ran 5 frames"},
        {"--headless --seconds 0.5", 0, "ran 30 frames"},
        {"--bogus", 2, "unknown argument \"--bogus\""},
        {"--seconds", 2, "--seconds needs a value"},
        {"--seconds -1", 2, "--seconds needs a number"},
        {"--frames x", 2, "--frames needs a whole number"},
        {"--log-level loud", 2, "unknown log level \"loud\""},
    };
    for (const Case& c : cases) {
        const race::testing::RaceRun result = race::testing::RunRace(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.output;
        EXPECT_NE(result.output.find(c.mentions), std::string::npos) << c.arguments << "\n"
                                                                     << result.output;
    }
}

}  // namespace
