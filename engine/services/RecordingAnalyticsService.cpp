/*
 * Turns each analytics call into a JSON object whose "event" member names it, then passes it to
 * Send. Send is the single gate: it checks the opt-out flag and either drops the event or moves it
 * into the recorder. Optional texts keep their member even when absent, so events of one kind have
 * the same shape.
 */
#include "engine/services/RecordingAnalyticsService.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

// An absent text becomes JSON null, which stays distinct from an empty string.
nlohmann::json Text(const std::optional<std::string>& text) {
    return text ? nlohmann::json(*text) : nlohmann::json(nullptr);
}

nlohmann::json AdEvent(const char* name, bool rewarded, AdvertisingNetwork network,
                       const std::string& placementId) {
    // nlohmann reads a braced list as an object when each element is a pair that starts with a
    // string. The network is given both as its number and as its name.
    return {{"event", name},
            {"rewarded", rewarded},
            {"network", static_cast<int32_t>(network)},
            {"networkName", ToString(network)},
            {"placementId", placementId}};
}

// No folder gives no file, which leaves the recorder with the log and its in-memory list.
std::optional<std::filesystem::path> FileIn(const std::optional<std::filesystem::path>& folder) {
    if (!folder) {
        return std::nullopt;
    }
    return *folder / RecordingAnalyticsService::kFileName;
}

}  // namespace

RecordingAnalyticsService::RecordingAnalyticsService(
    const std::optional<std::filesystem::path>& saveFolder, bool playerOptedOut)
    : recorder_("analytics", FileIn(saveFolder)), playerOptedOut_(playerOptedOut) {}

void RecordingAnalyticsService::Send(nlohmann::json event) {
    // The flag is read for every event, so a change through SetPlayerOptedOut applies from the
    // next call on and leaves recorded events in place.
    if (playerOptedOut_) {
        // Reading the name as a string relies on each caller putting a string under "event".
        Log::Debug("analytics: the player opted out; " + event["event"].get<std::string>() +
                   " not sent");
        return;
    }
    recorder_.Record(std::move(event));
}

void RecordingAnalyticsService::GameStart() {
    Send({{"event", "game_start"}});
}

void RecordingAnalyticsService::GameOver(const std::optional<std::string>& name) {
    Send({{"event", "game_over"}, {"name", Text(name)}});
}

void RecordingAnalyticsService::LevelStart(const std::optional<std::string>& levelName) {
    Send({{"event", "level_start"}, {"levelName", Text(levelName)}});
}

void RecordingAnalyticsService::LevelComplete(const std::optional<std::string>& levelName) {
    Send({{"event", "level_complete"}, {"levelName", Text(levelName)}});
}

void RecordingAnalyticsService::TutorialStart(const std::optional<std::string>& tutorialId) {
    Send({{"event", "tutorial_start"}, {"tutorialId", Text(tutorialId)}});
}

void RecordingAnalyticsService::TutorialStep(int stepIndex,
                                             const std::optional<std::string>& tutorialId) {
    Send({{"event", "tutorial_step"}, {"stepIndex", stepIndex}, {"tutorialId", Text(tutorialId)}});
}

void RecordingAnalyticsService::TutorialComplete(const std::optional<std::string>& tutorialId) {
    Send({{"event", "tutorial_complete"}, {"tutorialId", Text(tutorialId)}});
}

void RecordingAnalyticsService::AdStart(bool rewarded, AdvertisingNetwork network,
                                        const std::string& placementId) {
    Send(AdEvent("ad_start", rewarded, network, placementId));
}

void RecordingAnalyticsService::AdComplete(bool rewarded, AdvertisingNetwork network,
                                           const std::string& placementId) {
    Send(AdEvent("ad_complete", rewarded, network, placementId));
}

void RecordingAnalyticsService::CustomEvent(const std::string& name,
                                            const AnalyticsParameters& parameters) {
    // An explicit object makes an event without parameters carry {} rather than null.
    nlohmann::json values = nlohmann::json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // Assignment by name means that the last of several parameters with the same name wins.
        values[parameter.name] = Text(parameter.value);
    }
    // The parameters stay nested, so one called "event" or "name" cannot overwrite the event's own
    // members.
    Send({{"event", "custom"}, {"name", name}, {"parameters", std::move(values)}});
}

}  // namespace engine
