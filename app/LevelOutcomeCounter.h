#pragma once
// LevelOutcomeCounter: the player's view of how many levels ended. It stands in the world's
// services as the analytics service, hands every call on to the service it wraps, and counts the
// level outcomes going through it: a level complete ("level_complete") or a level failure
// ("game_over"). Outcomes the game does not send (the player opted out of analytics) are not
// counted.

#include <memory>

#include "engine/services/AnalyticsService.h"

namespace race {

class LevelOutcomeCounter : public engine::AnalyticsService {
public:
    explicit LevelOutcomeCounter(std::unique_ptr<engine::AnalyticsService> inner)
        : inner_(std::move(inner)) {}

    int outcomes() const { return outcomes_; }

    bool playerOptedOut() const override { return inner_->playerOptedOut(); }
    void SetPlayerOptedOut(bool optedOut) override { inner_->SetPlayerOptedOut(optedOut); }

    void GameStart() override { inner_->GameStart(); }
    void GameOver(const std::optional<std::string>& name) override {
        ++outcomes_;
        inner_->GameOver(name);
    }
    void LevelStart(const std::optional<std::string>& levelName) override {
        inner_->LevelStart(levelName);
    }
    void LevelComplete(const std::optional<std::string>& levelName) override {
        ++outcomes_;
        inner_->LevelComplete(levelName);
    }
    void TutorialStart(const std::optional<std::string>& tutorialId) override {
        inner_->TutorialStart(tutorialId);
    }
    void TutorialStep(int stepIndex, const std::optional<std::string>& tutorialId) override {
        inner_->TutorialStep(stepIndex, tutorialId);
    }
    void TutorialComplete(const std::optional<std::string>& tutorialId) override {
        inner_->TutorialComplete(tutorialId);
    }
    void AdStart(bool rewarded, engine::AdvertisingNetwork network,
                 const std::string& placementId) override {
        inner_->AdStart(rewarded, network, placementId);
    }
    void AdComplete(bool rewarded, engine::AdvertisingNetwork network,
                    const std::string& placementId) override {
        inner_->AdComplete(rewarded, network, placementId);
    }
    void CustomEvent(const std::string& name,
                     const engine::AnalyticsParameters& parameters) override {
        inner_->CustomEvent(name, parameters);
    }

private:
    std::unique_ptr<engine::AnalyticsService> inner_;
    int outcomes_ = 0;
};

}  // namespace race
