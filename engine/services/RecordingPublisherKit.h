#pragma once
// RecordingPublisherKit: the publisher kit of this machine. Each call goes to the log at debug
// level, to the list that tests read and, with a save folder, to "publisher_kit.jsonl" there.

#include <filesystem>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/PublisherKit.h"
#include "engine/services/ServiceRecorder.h"

namespace engine {

class RecordingPublisherKit : public PublisherKit {
public:
    static constexpr const char* kFileName = "publisher_kit.jsonl";

    explicit RecordingPublisherKit(
        const std::optional<std::filesystem::path>& saveFolder = std::nullopt);

    void GameStarted(int32_t level) override;
    void GameFinished(bool won, float score) override;

    // Every call, oldest first: {"call": "game_started", "level": 0, ...}.
    const std::vector<nlohmann::json>& calls() const { return recorder_.calls(); }
    void Clear() { recorder_.Clear(); }

private:
    ServiceRecorder recorder_;
};

}  // namespace engine
