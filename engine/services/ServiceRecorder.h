#pragma once
// ServiceRecorder: what a recording service does with each call it receives. It keeps the call
// for tests, writes it to the log at debug level and, when given a file, appends it to that
// file as one line of JSON. A file that cannot be written is reported once; the calls still go
// to the log and the memory.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class ServiceRecorder {
public:
    ServiceRecorder(std::string serviceName, std::optional<std::filesystem::path> file);

    // Adds the frame number (when a world runs) and records the call.
    void Record(nlohmann::json call);

    const std::vector<nlohmann::json>& calls() const { return calls_; }
    void Clear() { calls_.clear(); }
    const std::optional<std::filesystem::path>& file() const { return file_; }

private:
    void Append(const std::string& line);

    std::string serviceName_;
    std::optional<std::filesystem::path> file_;
    std::ofstream out_;
    bool fileFailed_ = false;
    std::vector<nlohmann::json> calls_;
};

}  // namespace engine
