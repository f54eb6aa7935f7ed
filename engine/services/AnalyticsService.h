#pragma once
// AnalyticsService: the platform's standard analytics service. Standard game, level, tutorial
// and advertising events, custom events with named parameters, and the player's opt-out: while
// the player has opted out, implementations send nothing. Results are not reported: analytics
// never changes what the game does.

#include <optional>
#include <string>
#include <vector>

#include "engine/services/AdvertisingNetwork.h"
#include "engine/services/Service.h"

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::optional<std::string> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

class AnalyticsService : public Service {
public:
    virtual bool playerOptedOut() const = 0;
    virtual void SetPlayerOptedOut(bool optedOut) = 0;

    virtual void GameStart() = 0;
    virtual void GameOver(const std::optional<std::string>& name) = 0;
    virtual void LevelStart(const std::optional<std::string>& levelName) = 0;
    virtual void LevelComplete(const std::optional<std::string>& levelName) = 0;
    virtual void TutorialStart(const std::optional<std::string>& tutorialId) = 0;
    virtual void TutorialStep(int stepIndex, const std::optional<std::string>& tutorialId) = 0;
    virtual void TutorialComplete(const std::optional<std::string>& tutorialId) = 0;
    virtual void AdStart(bool rewarded, AdvertisingNetwork network,
                         const std::string& placementId) = 0;
    virtual void AdComplete(bool rewarded, AdvertisingNetwork network,
                            const std::string& placementId) = 0;
    virtual void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace engine
