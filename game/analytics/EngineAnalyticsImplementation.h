#pragma once
// EngineAnalyticsImplementation: the back-end for the platform's standard analytics service.
// Ready at its first frame. Sends nothing while the player has opted out (read at every send,
// queued events included).

#include "engine/reflect/TypeBuilder.h"
#include "engine/services/AnalyticsService.h"
#include "game/analytics/AbstractAnalyticsImplementation.h"

namespace Brenvale::Analytics {

class EngineAnalyticsImplementation : public AbstractAnalyticsImplementation {
    ENGINE_COMPONENT(EngineAnalyticsImplementation)

public:
    static void Reflect(engine::TypeBuilder<EngineAnalyticsImplementation>& type) {
        type.Base<AbstractAnalyticsImplementation>();
    }

protected:
    void Start() override { OnInitialized(); }
    void SendEvent(const AnalyticsManager::AnalyticEvent& analyticEvent) override;
    void SendAdEvent(const AnalyticsManager::AnalyticAdEvent& analyticAdEvent) override;

private:
    // The service to send to, or nullptr (after an error line) when the world has none, or
    // when the player opted out.
    engine::AnalyticsService* ServiceToSend(const std::string& eventName);
};

}  // namespace Brenvale::Analytics
