/*
 * Reduces the event stream to the start and finish of a level for the publisher's kit. SendEvent
 * picks the call by event type and fetches the kit through Kit just before using it, so ignored
 * events never cause an error line. Exceptions pass through the base class to whoever recorded the
 * event, or to Start for queued ones.
 */
#include "game/analytics/QuennelAnalyticsImplementation.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "engine/text/NumberParse.h"

using Brenvale::Analytics::AnalyticsManager;
using EventType = AnalyticsManager::EventType;

// The argument is the phrase put into the error line and must not be null.
engine::PublisherKit* QuennelAnalyticsImplementation::Kit(const char* call) {
    engine::PublisherKit* kit =
        engine::Services::Of(gameObject().world()).Get<engine::PublisherKit>();
    if (kit == nullptr) {
        engine::Log::Error(
            std::string("QuennelAnalyticsImplementation: no publisher kit; ") + call + " not sent",
            this);
    }
    return kit;
}

void QuennelAnalyticsImplementation::SendEvent(
    const AnalyticsManager::AnalyticEvent& analyticEvent) {
    switch (analyticEvent.EventType) {
        case EventType::LevelStart: {
            if (!analyticEvent.Value) {
                throw engine::FormatError(
                    "QuennelAnalyticsImplementation: a level start needs the level number");
            }
            // Parsed before the kit is fetched, so bad text throws even in a world without a kit.
            const int32_t level = engine::text::ParseInt(*analyticEvent.Value);
            if (engine::PublisherKit* kit = Kit("game started")) {
                kit->GameStarted(level);
            }
            break;
        }
        case EventType::LevelComplete:
            // The event's value is not read here or for GameOver; the two differ only in the won
            // flag.
            if (engine::PublisherKit* kit = Kit("game finished")) {
                kit->GameFinished(true, 0.0f);
            }
            break;
        case EventType::GameOver:
            if (engine::PublisherKit* kit = Kit("game finished")) {
                kit->GameFinished(false, 0.0f);
            }
            break;
        // Ignored types are listed one by one so that default is left for invalid values. A new
        // enumerator must be added here or it throws.
        case EventType::GameStart:
        case EventType::AdStart:
        case EventType::AdClosed:
        case EventType::RewardComplete:
        case EventType::TutorialStart:
        case EventType::TutorialStep:
        case EventType::TutorialComplete:
        case EventType::Custom:
            break;
        default:
            throw engine::ArgumentOutOfRangeError(
                "QuennelAnalyticsImplementation: event type " +
                std::to_string(static_cast<int>(analyticEvent.EventType)) +
                " is not one of 0 to 10");
    }
}

void QuennelAnalyticsImplementation::SendAdEvent(
    const AnalyticsManager::AnalyticAdEvent& analyticAdEvent) {
    (void)analyticAdEvent;
}
