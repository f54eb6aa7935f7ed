/*
 * Routes each recorded event by one flag: straight to the derived class's send once ready, into a
 * queue before that. OnInitialized flips the flag and drains both queues.
 */
#include "game/analytics/AbstractAnalyticsImplementation.h"

namespace Brenvale::Analytics {

void AbstractAnalyticsImplementation::RecordEvent(
    const AnalyticsManager::AnalyticEvent& analyticEvent) {
    if (IsInitialized()) {
        SendEvent(analyticEvent);
    } else {
        // Stored as a copy, because the manager's event is a local that is gone when the queue is
        // sent.
        _stackedEvents.push_back(analyticEvent);
    }
}

void AbstractAnalyticsImplementation::RecordAdEvent(
    const AnalyticsManager::AnalyticAdEvent& analyticAdEvent) {
    if (IsInitialized()) {
        SendAdEvent(analyticAdEvent);
    } else {
        _stackedAdEvents.push_back(analyticAdEvent);
    }
}

void AbstractAnalyticsImplementation::OnInitialized() {
    isInitialized_ = true;
    // Sends cannot add to the queues any more (the back-end is ready), so plain walks are safe.
    for (const AnalyticsManager::AnalyticEvent& analyticEvent : _stackedEvents) {
        SendEvent(analyticEvent);
    }
    for (const AnalyticsManager::AnalyticAdEvent& analyticAdEvent : _stackedAdEvents) {
        SendAdEvent(analyticAdEvent);
    }
    // Emptied so that a repeated call does not send the same events twice.
    _stackedEvents.clear();
    _stackedAdEvents.clear();
}

}  // namespace Brenvale::Analytics
