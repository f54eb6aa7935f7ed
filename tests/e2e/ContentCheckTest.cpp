// The race binary on content folders: --check-content on the shipped content and on a broken
// folder, and headless runs from the start scene.

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// An exitCode of -1 means the process could not be started or did not exit normally, so it matches
// none of the codes expected below.
struct RaceRun {
    int exitCode = -1;
    std::string output;
};

RaceRun RunRace(const std::string& arguments) {
    // popen reads standard output only, so the shell merges standard error into it. The arguments
    // reach the shell as written.
    const std::string command = std::string(RACE_BINARY) + " " + arguments + " 2>&1";
    RaceRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    // fgets keeps the newline and stops at 4095 characters, so a longer line arrives in pieces
    // that join up again here.
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        run.output += buffer.data();
    }
    // pclose waits for the process and returns a wait status, not the exit code, which has to be
    // extracted.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class E2eContentTest : public ::testing::Test {
protected:
    // mkdtemp overwrites the six X characters in place, hence the writable string, and gives each
    // test its own folder. The content folder itself appears with the first Write.
    E2eContentTest() {
        std::string pattern = (fs::temp_directory_path() / "race-e2e-XXXXXX").string();
        base_ = mkdtemp(pattern.data());
        content_ = base_ / "content";
    }
    ~E2eContentTest() override {
        // With an error code, remove_all reports a failed cleanup there instead of throwing out of
        // the destructor.
        std::error_code ec;
        fs::remove_all(base_, ec);
    }
    void Write(const std::string& path, const std::string& text) {
        const fs::path file = content_ / path;
        // An ofstream does not create folders, so the parents come first. The temporary stream
        // closes at the end of its statement, so the text is on file before the binary starts.
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void WriteGoodProduct() {
        Write("product.json",
              R"({"productName": "Test", "preferencePassword": "abcdefghijklmno"})");
    }

    fs::path base_;
    fs::path content_;
};

TEST_F(E2eContentTest, ShippedContentIsClean) {
    const RaceRun run = RunRace("--check-content");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The leading space matters: without it, "10 errors" would match too.
    EXPECT_NE(run.output.find(" 0 errors"), std::string::npos) << run.output;
}

// Both faults must be reported in one run, so the check has to go on after the first bad file.
TEST_F(E2eContentTest, BrokenContentFailsAndNamesTheFile) {
    WriteGoodProduct();
    Write("scenes/Main.json", R"({"objects": []})");
    Write("scenes/Levels/Level01.json",
          R"({"objects": [{"name": "a", "components": [{"type": "NoSuchComponent"}]}]})");
    Write("assets/broken/Truncated.json", R"({"type": )");
    const RaceRun run = RunRace("--check-content --content " + content_.string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("content/scenes/Levels/Level01.json: /objects/0/components/0/type: "
                              "unknown type \"NoSuchComponent\""),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("content/assets/broken/Truncated.json: malformed JSON"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(" 2 errors"), std::string::npos) << run.output;
}

TEST_F(E2eContentTest, HeadlessRunFromTheStartScene) {
    const RaceRun run = RunRace("--headless --frames 3");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("ran 3 frames"), std::string::npos) << run.output;
}

TEST_F(E2eContentTest, UnknownStartSceneIsRefused) {
    const RaceRun run = RunRace("--headless --frames 3 --scene NoSuchScene");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("there is no scene \"NoSuchScene\""), std::string::npos)
        << run.output;
}

TEST_F(E2eContentTest, BrokenStartSceneIsLoggedAndTheRunFails) {
    WriteGoodProduct();
    Write("scenes/Start.json", R"({"objects": [{"name": "a", "layer": 99}]})");
    const RaceRun run =
        RunRace("--headless --frames 3 --content " + content_.string() + " --scene Start");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("[error] content/scenes/Start.json: /objects/0/layer: expected a "
                              "layer from 0 to 31, got 99"),
              std::string::npos)
        << run.output;
}

// base_ exists but "nowhere" was never created in it. The expected code is 2, while faulty content
// gives 1.
TEST_F(E2eContentTest, MissingContentFolderIsRefused) {
    const RaceRun run = RunRace("--check-content --content " + (base_ / "nowhere").string());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("does not exist"), std::string::npos) << run.output;
}

}  // namespace
