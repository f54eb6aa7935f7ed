#include "engine/services/ServiceRecorder.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

ServiceRecorder::ServiceRecorder(std::string serviceName, std::optional<std::filesystem::path> file)
    : serviceName_(std::move(serviceName)), file_(std::move(file)) {}

void ServiceRecorder::Record(nlohmann::json call) {
    if (World* world = World::Current()) {
        call["frame"] = world->time().frameCount;
    }
    // Texts the game hands over may hold bytes that are not UTF-8: they are replaced rather
    // than let the dump throw.
    const std::string line = call.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Log::Debug(serviceName_ + ": " + line);
    calls_.push_back(std::move(call));
    if (file_ && !fileFailed_) {
        Append(line);
    }
}

void ServiceRecorder::Append(const std::string& line) {
    if (!out_.is_open()) {
        std::error_code error;
        if (file_->has_parent_path()) {
            std::filesystem::create_directories(file_->parent_path(), error);
        }
        if (!error) {
            errno = 0;
            out_.open(*file_, std::ios::out | std::ios::app | std::ios::binary);
        }
        if (error || !out_.is_open()) {
            fileFailed_ = true;
            const std::string reason =
                error ? error.message() : (errno != 0 ? std::strerror(errno) : "cannot open");
            Log::Error(serviceName_ + ": cannot write \"" + file_->string() + "\" (" + reason +
                       "); calls go to the log only");
            return;
        }
    }
    // One flushed line per call: a crash loses at most the call being written.
    out_ << line << '\n';
    out_.flush();
    if (!out_) {
        fileFailed_ = true;
        Log::Error(serviceName_ + ": writing \"" + file_->string() +
                   "\" failed; calls go to the log only");
    }
}

}  // namespace engine
