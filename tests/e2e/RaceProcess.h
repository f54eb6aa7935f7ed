#pragma once
// Runs the race player as a real process and collects what it prints.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace race::testing {

struct RaceRun {
    int exitCode = -1;
    std::string output;

    // The printed lines that contain `text`.
    std::vector<std::string> Lines(const std::string& text) const {
        std::vector<std::string> found;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);) {
            if (line.find(text) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }
    bool Mentions(const std::string& text) const { return output.find(text) != std::string::npos; }
};

// `environment` is put before the command ("NAME=value ..."); standard error is collected too.
inline RaceRun RunRace(const std::string& arguments, const std::string& environment = "") {
    const std::string command =
        environment + (environment.empty() ? "" : " ") + RACE_BINARY + " " + arguments + " 2>&1";
    RaceRun result;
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

// A folder path quoted for the shell.
inline std::string Quoted(const std::string& path) {
    std::string quoted = "'";
    for (char c : path) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

}  // namespace race::testing
