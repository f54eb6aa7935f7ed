/*
 * Translates the game's events into calls on the world's analytics service. Both send operations
 * first ask ServiceToSend, then switch on the event type; a null answer drops the event for good,
 * since the base class does not queue again once ready. Plain events with no call of their own go
 * out as custom events, while ad events without one are dropped.
 */
#include "game/analytics/EngineAnalyticsImplementation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "engine/text/NumberParse.h"

namespace Brenvale::Analytics {

using EventType = AnalyticsManager::EventType;

// Looked up anew for each event, so no pointer is held between sends. The event name serves only
// the error line.
engine::AnalyticsService* EngineAnalyticsImplementation::ServiceToSend(
    const std::string& eventName) {
    engine::AnalyticsService* service =
        engine::Services::Of(gameObject().world()).Get<engine::AnalyticsService>();
    if (service == nullptr) {
        engine::Log::Error(
            "EngineAnalyticsImplementation: no analytics service; " + eventName + " not sent",
            this);
        return nullptr;
    }
    // An opt-out is a normal state, so it gives null without a log line.
    return service->playerOptedOut() ? nullptr : service;
}

void EngineAnalyticsImplementation::SendEvent(
    const AnalyticsManager::AnalyticEvent& analyticEvent) {
    engine::AnalyticsService* service = ServiceToSend(analyticEvent.Name);
    if (service == nullptr) {
        return;
    }
    switch (analyticEvent.EventType) {
        case EventType::GameStart:
            service->GameStart();
            break;
        case EventType::GameOver:
            service->GameOver(std::nullopt);
            break;
        case EventType::LevelStart:
            service->LevelStart(analyticEvent.Value);
            break;
        case EventType::LevelComplete:
            service->LevelComplete(analyticEvent.Value);
            break;
        case EventType::TutorialStart:
            service->TutorialStart(std::nullopt);
            break;
        // A missing value counts as step 0; "3" is sent as step 3.
        case EventType::TutorialStep:
            // Text that is not a number throws FormatError to the caller, as a programming error.
            service->TutorialStep(engine::text::ParseInt(analyticEvent.Value.value_or("0")),
                                  std::nullopt);
            break;
        case EventType::TutorialComplete:
            service->TutorialComplete(std::nullopt);
            break;
        // Takes Custom, but also ad types recorded as plain events: AdStart through RecordEvent
        // leaves as a custom event named "ad_start", its value under "param".
        default:
            service->CustomEvent(analyticEvent.Name, {{"param", analyticEvent.Value}});
            break;
    }
}

void EngineAnalyticsImplementation::SendAdEvent(
    const AnalyticsManager::AnalyticAdEvent& analyticAdEvent) {
    engine::AnalyticsService* service = ServiceToSend(analyticAdEvent.Name);
    if (service == nullptr) {
        return;
    }
    switch (analyticAdEvent.EventType) {
        case EventType::AdStart:
            service->AdStart(analyticAdEvent.IsRewarded, analyticAdEvent.AdvertisingNetwork,
                             analyticAdEvent.PlacementId);
            break;
        // Both endings become the same AdComplete call, which carries nothing to tell them apart.
        case EventType::AdClosed:
        case EventType::RewardComplete:
            service->AdComplete(analyticAdEvent.IsRewarded, analyticAdEvent.AdvertisingNetwork,
                                analyticAdEvent.PlacementId);
            break;
        // Types that are not about ads end here unsent. The service check has already run, so a
        // missing service is still logged for them.
        default:
            break;
    }
}

}  // namespace Brenvale::Analytics
