#pragma once
// AbstractAnalyticsImplementation: the base of the analytics back-ends, components under the
// analytics manager's scene object that forward events to one outside service. Events recorded
// before the back-end declares itself ready wait in two queues (plain and advertising events);
// when it is ready, all queued plain events are sent, then all queued advertising events.

#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/analytics/AnalyticsManager.h"

namespace Brenvale::Analytics {

class AbstractAnalyticsImplementation : public engine::Component {
public:
    void RecordEvent(const AnalyticsManager::AnalyticEvent& analyticEvent);
    void RecordAdEvent(const AnalyticsManager::AnalyticAdEvent& analyticAdEvent);

    static void Reflect(engine::TypeBuilder<AbstractAnalyticsImplementation>& type) { (void)type; }

protected:
    // Declares the back-end ready and sends what waited. Errors of a send are not caught.
    virtual void OnInitialized();
    virtual void SendEvent(const AnalyticsManager::AnalyticEvent& analyticEvent) = 0;
    virtual void SendAdEvent(const AnalyticsManager::AnalyticAdEvent& analyticAdEvent) = 0;

private:
    bool IsInitialized() const { return isInitialized_; }

    bool isInitialized_ = false;
    // Unbounded: a back-end that never becomes ready (disabled) keeps every event.
    std::vector<AnalyticsManager::AnalyticEvent> _stackedEvents;
    std::vector<AnalyticsManager::AnalyticAdEvent> _stackedAdEvents;
};

}  // namespace Brenvale::Analytics
