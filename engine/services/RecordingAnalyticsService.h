#pragma once
// RecordingAnalyticsService: the analytics service of this machine. It sends nowhere: each
// event goes to the log at debug level, to the list that tests read and, with a save folder, to
// "analytics.jsonl" there. While the player has opted out, events are dropped unrecorded.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/AnalyticsService.h"
#include "engine/services/ServiceRecorder.h"

namespace engine {

class RecordingAnalyticsService : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit RecordingAnalyticsService(
        const std::optional<std::filesystem::path>& saveFolder = std::nullopt,
        bool playerOptedOut = false);

    bool playerOptedOut() const override { return playerOptedOut_; }
    void SetPlayerOptedOut(bool optedOut) override { playerOptedOut_ = optedOut; }

    void GameStart() override;
    void GameOver(const std::optional<std::string>& name) override;
    void LevelStart(const std::optional<std::string>& levelName) override;
    void LevelComplete(const std::optional<std::string>& levelName) override;
    void TutorialStart(const std::optional<std::string>& tutorialId) override;
    void TutorialStep(int stepIndex, const std::optional<std::string>& tutorialId) override;
    void TutorialComplete(const std::optional<std::string>& tutorialId) override;
    void AdStart(bool rewarded, AdvertisingNetwork network,
                 const std::string& placementId) override;
    void AdComplete(bool rewarded, AdvertisingNetwork network,
                    const std::string& placementId) override;
    void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) override;

    // Every event recorded, oldest first: {"event": "level_start", "levelName": "3", ...}.
    const std::vector<nlohmann::json>& events() const { return recorder_.calls(); }
    void Clear() { recorder_.Clear(); }

private:
    void Send(nlohmann::json event);

    ServiceRecorder recorder_;
    bool playerOptedOut_;
};

}  // namespace engine
