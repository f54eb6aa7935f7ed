#pragma once
// Logging with levels, a context object and pluggable sinks. A line reads
// "[warning] text (context name)". Log::Info and friends go to the current world's logger, or to
// a process-wide standard-error logger when no world exists.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

const char* ToString(LogLevel level);
// Parses "debug", "info", "warning", "error" or "none"; false when the text is none of these.
bool ParseLogLevel(std::string_view text, LogLevel& out);

struct LogEntry {
    LogLevel level;
    std::string message;
    std::string context;  // name of the context object, empty without one

    // The line as sinks print it.
    std::string Format() const;
};

using LogSink = std::function<void(const LogEntry&)>;

class Logger {
public:
    Logger();

    // Entries below this level are dropped before they reach any sink.
    void SetLevel(LogLevel level) { level_ = level; }
    LogLevel level() const { return level_; }

    // Replaces the standard-error sink; tests turn it off to keep output quiet.
    void SetStderrEnabled(bool enabled) { stderrEnabled_ = enabled; }
    int AddSink(LogSink sink);
    void RemoveSink(int id);
    // Appends every line to a file as well; false when it cannot be opened.
    bool OpenFile(const std::string& path);

    void Write(LogLevel level, std::string_view message, const Object* context);

private:
    LogLevel level_ = LogLevel::Info;
    bool stderrEnabled_ = true;
    std::vector<std::pair<int, LogSink>> sinks_;
    int nextSinkId_ = 1;
    std::string filePath_;
};

class Log {
public:
    static void Debug(std::string_view message, const Object* context = nullptr);
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);
    static bool IsEnabled(LogLevel level);

    // The logger used when no world is current.
    static Logger& ProcessLogger();
};

}  // namespace engine
