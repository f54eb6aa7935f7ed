#pragma once
// Pieces shared by the analytics tests: a back-end that journals what it is asked to send, and
// access to the world's recording services.

#include <string>
#include <vector>

#include "engine/services/RecordingAnalyticsService.h"
#include "engine/services/RecordingPublisherKit.h"
#include "engine/services/Services.h"
#include "game/analytics/AbstractAnalyticsImplementation.h"

namespace Brenvale::Analytics::testing {

// Ready only when told (Ready()); writes "name:value" or "ad name:placement" per send.
class JournalImplementation : public AbstractAnalyticsImplementation {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;

    void Ready() { OnInitialized(); }

protected:
    void SendEvent(const AnalyticsManager::AnalyticEvent& e) override {
        Write(e.Name + ":" + e.Value.value_or("<none>"));
    }
    void SendAdEvent(const AnalyticsManager::AnalyticAdEvent& e) override {
        Write("ad " + e.Name + ":" + e.PlacementId);
    }

private:
    void Write(const std::string& text) {
        if (journal != nullptr) {
            journal->push_back(label.empty() ? text : label + " " + text);
        }
    }
};

inline engine::RecordingAnalyticsService& RecordingAnalytics(engine::World& world) {
    return dynamic_cast<engine::RecordingAnalyticsService&>(
        *engine::Services::Of(world).Get<engine::AnalyticsService>());
}

inline engine::RecordingPublisherKit& RecordingKit(engine::World& world) {
    return dynamic_cast<engine::RecordingPublisherKit&>(
        *engine::Services::Of(world).Get<engine::PublisherKit>());
}

}  // namespace Brenvale::Analytics::testing
