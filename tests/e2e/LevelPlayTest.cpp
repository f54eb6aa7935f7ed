// The shipped levels played by the race player as a real process, headless, each from its scene
// name (the file name without its folder).

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct RunResult {
    int exitCode;
    std::string output;
};

RunResult RunRace(const std::string& arguments) {
    const std::string command = std::string(RACE_BINARY) + " " + arguments + " 2>&1";
    RunResult result{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        result.output += buffer.data();
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(RaceLevelPlay, ShippedLevelsPlayHeadlessWithoutErrors) {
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
        const RunResult result =
            RunRace(std::string("--headless --scene ") + c.scene + " --seconds " + c.seconds);
        EXPECT_EQ(result.exitCode, 0) << c.scene << "\n" << result.output;
        EXPECT_NE(result.output.find("Spawned 7 players"), std::string::npos) << c.scene << "\n"
                                                                              << result.output;
        EXPECT_NE(result.output.find(c.frames), std::string::npos) << c.scene << "\n"
                                                                   << result.output;
        EXPECT_EQ(result.output.find("[error]"), std::string::npos) << c.scene << "\n"
                                                                    << result.output;
    }
}

TEST(RaceLevelPlay, LevelsAreNamedWithoutTheirFolder) {
    const RunResult result = RunRace("--headless --scene Levels/Level01 --frames 1");
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("there is no scene \"Levels/Level01\""), std::string::npos)
        << result.output;
}

}  // namespace
