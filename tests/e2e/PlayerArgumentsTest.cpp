// The race player's command line, run as a real process.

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

TEST(PlayerArguments, ExitCodesAndMessages) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* mentions;
    };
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
        const RunResult result = RunRace(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.output;
        EXPECT_NE(result.output.find(c.mentions), std::string::npos) << c.arguments << "\n"
                                                                     << result.output;
    }
}

}  // namespace
