#pragma once
// Helpers shared by the preference store tests: a scratch save folder, log capture, and a file
// system that fails or stops (as a crash would) at a chosen step of a save.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/PosixFileSystem.h"

namespace engine::testing {

// Names of the entries of a folder, sorted.
inline std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-test-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a scratch folder");
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    std::vector<std::string> Files() const { return FilesIn(path_); }

private:
    std::filesystem::path path_;
};

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Collects what reaches the process logger (no world runs in these tests) and keeps standard
// error quiet meanwhile.
class LogCapture {
public:
    LogCapture() {
        Log::ProcessLogger().SetStderrEnabled(false);
        sink_ = Log::ProcessLogger().AddSink(
            [this](const LogEntry& entry) { entries_.push_back(entry); });
    }
    ~LogCapture() {
        Log::ProcessLogger().RemoveSink(sink_);
        Log::ProcessLogger().SetStderrEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Of(LogLevel level) const {
        std::vector<LogEntry> found;
        for (const auto& entry : entries_) {
            if (entry.level == level) {
                found.push_back(entry);
            }
        }
        return found;
    }
    std::size_t Count(LogLevel level) const { return Of(level).size(); }
    const std::vector<LogEntry>& All() const { return entries_; }
    void Clear() { entries_.clear(); }
    std::string Text() const {
        std::ostringstream text;
        for (const auto& entry : entries_) {
            text << entry.Format() << '\n';
        }
        return text.str();
    }

private:
    int sink_ = 0;
    std::vector<LogEntry> entries_;
};

// The real file system with a switch: at the chosen step of a save it either fails that step
// (the writer then cleans up as it can) or stops the world there: that step and every call after
// it do nothing, cleanup included, which leaves the folder exactly as a crash would.
class InterruptingFileSystem : public PosixFileSystem {
public:
    enum class Mode { None, FailAt, CrashBefore, CrashAfter, CrashInsideWrite };

    // Steps of one save, counted from 0 since the last Arm.
    // saves() counts the saves begun since the last Arm.
    static constexpr const char* kSaveSteps[] = {
        "CreateFolder", "CreateTemporary", "Write", "Sync", "Close", "Rename", "SyncFolder"};

    void Arm(Mode mode, int step) {
        mode_ = mode;
        step_ = step;
        next_ = 0;
        crashed_ = false;
        saves_ = 0;
        steps_.clear();
    }
    void Disarm() { Arm(Mode::None, -1); }
    bool crashed() const { return crashed_; }
    const std::vector<std::string>& steps() const { return steps_; }
    int saves() const { return saves_; }

    FileReadResult ReadFile(const std::filesystem::path& file, std::string& contents,
                            std::string& error) override {
        if (crashed_) {
            Dead(error);
            return FileReadResult::Failed;
        }
        return PosixFileSystem::ReadFile(file, contents, error);
    }
    bool CreateFolder(const std::filesystem::path& folder, std::string& error) override {
        ++saves_;
        return Step("CreateFolder", error,
                    [&] { return PosixFileSystem::CreateFolder(folder, error); });
    }
    int CreateTemporary(const std::filesystem::path& folder, const std::string& prefix,
                        std::filesystem::path& created, std::string& error) override {
        int fd = -1;
        const bool ok = Step("CreateTemporary", error, [&] {
            fd = PosixFileSystem::CreateTemporary(folder, prefix, created, error);
            return fd != -1;
        });
        if (!ok && fd != -1) {
            // A crash after the step keeps the file but the process would lose the descriptor.
            ::close(fd);
        }
        return ok ? fd : -1;
    }
    bool Write(int file, std::string_view data, std::string& error) override {
        if (!crashed_ && mode_ == Mode::CrashInsideWrite && next_ == step_) {
            steps_.push_back("Write");
            ++next_;
            PosixFileSystem::Write(file, data.substr(0, data.size() / 2), error);
            crashed_ = true;
            return Dead(error);
        }
        return Step("Write", error, [&] { return PosixFileSystem::Write(file, data, error); });
    }
    bool Sync(int file, std::string& error) override {
        return Step("Sync", error, [&] { return PosixFileSystem::Sync(file, error); });
    }
    bool Close(int file, std::string& error) override {
        bool closed = false;
        const bool ok = Step("Close", error, [&] {
            closed = true;
            return PosixFileSystem::Close(file, error);
        });
        if (!closed) {
            // A dead process's descriptors close with it; do so to keep the test clean.
            ::close(file);
        }
        return ok;
    }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string& error) override {
        return Step("Rename", error, [&] { return PosixFileSystem::Rename(from, to, error); });
    }
    bool SyncFolder(const std::filesystem::path& folder, std::string& error) override {
        return Step("SyncFolder", error,
                    [&] { return PosixFileSystem::SyncFolder(folder, error); });
    }
    void Remove(const std::filesystem::path& file) override {
        if (!crashed_) {
            PosixFileSystem::Remove(file);
        }
    }
    void RemoveStartingWith(const std::filesystem::path& folder,
                            const std::string& prefix) override {
        if (!crashed_) {
            PosixFileSystem::RemoveStartingWith(folder, prefix);
        }
    }

private:
    static bool Dead(std::string& error) {
        error = "the process stopped here";
        return false;
    }

    template <typename Run>
    bool Step(const char* name, std::string& error, Run run) {
        if (crashed_) {
            return Dead(error);
        }
        steps_.push_back(name);
        const int index = next_++;
        if (index == step_) {
            switch (mode_) {
                case Mode::FailAt:
                    error = std::string("injected failure at ") + name;
                    return false;
                case Mode::CrashBefore:
                    crashed_ = true;
                    return Dead(error);
                case Mode::CrashAfter:
                    run();
                    crashed_ = true;
                    return Dead(error);
                case Mode::None:
                case Mode::CrashInsideWrite:
                    break;
            }
        }
        return run();
    }

    Mode mode_ = Mode::None;
    int step_ = -1;
    int next_ = 0;
    bool crashed_ = false;
    int saves_ = 0;
    std::vector<std::string> steps_;
};

}  // namespace engine::testing
