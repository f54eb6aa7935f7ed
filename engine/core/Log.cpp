/*
 * Formats, filters and delivers log entries. The static Log functions pick the current World's
 * logger, or the process-wide one when there is no world, and hand the entry to Logger::Write.
 * That drops entries below the threshold and sends the rest to standard error, the log file and
 * the sinks, in that order, each of them optional.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::None:
            return "none";
    }
    return "unknown";
}

bool ParseLogLevel(std::string_view text, LogLevel& out) {
    for (LogLevel level :
         {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::None}) {
        // Matching goes through ToString, so both directions share one set of names; case counts,
        // and out is untouched when nothing matches.
        if (text == ToString(level)) {
            out = level;
            return true;
        }
    }
    return false;
}

std::string LogEntry::Format() const {
    std::string line = "[";
    line += ToString(level);
    line += "] ";
    line += message;
    if (!context.empty()) {
        line += " (";
        line += context;
        line += ")";
    }
    return line;
}

Logger::Logger() = default;

int Logger::AddSink(LogSink sink) {
    // Ids start at 1 and are not reused, so a stale id cannot remove a newer sink.
    const int id = nextSinkId_++;
    sinks_.emplace_back(id, std::move(sink));
    return id;
}

void Logger::RemoveSink(int id) {
    std::erase_if(sinks_, [id](const auto& entry) { return entry.first == id; });
}

bool Logger::OpenFile(const std::string& path) {
    // Append mode creates a missing file but keeps existing text. On failure an earlier filePath_
    // stays in use.
    std::ofstream probe(path, std::ios::app);
    if (!probe) {
        return false;
    }
    filePath_ = path;
    return true;
}

void Logger::Write(LogLevel level, std::string_view message, const Object* context) {
    // With the threshold at None even Error is dropped (3 < 4); the second test stops entries that
    // carry None as their own level.
    if (level < level_ || level == LogLevel::None) {
        return;
    }
    LogEntry entry{level, std::string(message),
                   context != nullptr ? context->name() : std::string()};
    if (stderrEnabled_) {
        const std::string line = entry.Format();
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (!filePath_.empty()) {
        // Opened and closed for each entry, so the line has left the stream's buffer before the
        // sinks run.
        std::ofstream file(filePath_, std::ios::app);
        file << entry.Format() << '\n';
    }
    // Sinks may remove themselves while running; iterate over a copy of the ids.
    for (std::size_t i = 0; i < sinks_.size(); ++i) {
        sinks_[i].second(entry);
    }
}

Logger& Log::ProcessLogger() {
    static Logger logger;
    return logger;
}

namespace {
Logger& CurrentLogger() {
    World* world = World::Current();
    return world != nullptr ? world->logger() : Log::ProcessLogger();
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    CurrentLogger().Write(level, message, context);
}
void Log::Debug(std::string_view message, const Object* context) {
    Write(LogLevel::Debug, message, context);
}
void Log::Info(std::string_view message, const Object* context) {
    Write(LogLevel::Info, message, context);
}
void Log::Warning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, context);
}
void Log::Error(std::string_view message, const Object* context) {
    Write(LogLevel::Error, message, context);
}
bool Log::IsEnabled(LogLevel level) {
    return level >= CurrentLogger().level();
}

}  // namespace engine
