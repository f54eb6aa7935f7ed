#pragma once
// AnalyticsManager: the one entry point through which the game records analytics events. The
// static Record operations name the event, write one info line and hand it to every back-end
// found on the manager's scene object and its active descendants when the manager was created.
// Without a manager, recording does nothing. The first manager stays; a later one destroys its
// own scene object at creation.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/callbacks/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/services/AdvertisingNetwork.h"

namespace Brenvale::Analytics {

class AbstractAnalyticsImplementation;

class AnalyticsManager : public engine::Component {
    ENGINE_COMPONENT(AnalyticsManager)

public:
    // The value is also the index of the event's name in EventTypes.
    enum class EventType {
        GameStart = 0,
        GameOver = 1,
        LevelStart = 2,
        LevelComplete = 3,
        AdStart = 4,
        AdClosed = 5,
        RewardComplete = 6,
        TutorialStart = 7,
        TutorialStep = 8,
        TutorialComplete = 9,
        Custom = 10,
    };

    enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 2 };

    struct AnalyticEvent {
        AnalyticsManager::EventType EventType = AnalyticsManager::EventType::GameStart;
        // The event's name, or the caller's name for a custom event.
        std::string Name;
        std::optional<std::string> Value;
    };

    struct AnalyticAdEvent {
        AnalyticsManager::EventType EventType = AnalyticsManager::EventType::AdStart;
        std::string Name;
        AnalyticsManager::AdType AdType = AnalyticsManager::AdType::Banner;
        bool IsRewarded = false;
        engine::AdvertisingNetwork AdvertisingNetwork = engine::AdvertisingNetwork::None;
        std::string PlacementId;
    };

    using AnalyticEventEvent = engine::CallbackList<AnalyticEvent>;
    using AnalyticAdEventEvent = engine::CallbackList<AnalyticAdEvent>;

    // Names of the analytics service's advertising networks, by value; entry 0 is "None".
    static const std::array<std::string, engine::kAdvertisingNetworkCount>
        AdvertisingNetworkMatchTable;
    // Event names, in EventType order.
    static const std::vector<std::string> EventTypes;

    // The manager that stays; tests false when there is none.
    static const engine::Ref<AnalyticsManager>& Instance() { return instance_; }

    // An event type outside the enumeration throws ArgumentOutOfRangeError (when a manager
    // exists), before anything is logged.
    static void RecordEvent(EventType eventType,
                            const std::optional<std::string>& value = std::nullopt);
    static void RecordCustomEvent(const std::string& name,
                                  const std::optional<std::string>& value = std::nullopt);
    static void RecordAdEvent(EventType eventType, AdType adType, bool isRewarded,
                              engine::AdvertisingNetwork advertisingNetwork,
                              const std::string& placementId);
    // The network's name; the empty text for a value outside the table (negative ones too).
    static std::string GetNetworkAdName(engine::AdvertisingNetwork network);

    const std::vector<engine::Ref<AbstractAnalyticsImplementation>>& analyticsImplementations()
        const {
        return _analyticsImplementations;
    }

    static void Reflect(engine::TypeBuilder<AnalyticsManager>& type) { (void)type; }

protected:
    void Awake() override;

private:
    static const std::string& NameOf(EventType eventType);

    std::vector<engine::Ref<AbstractAnalyticsImplementation>> _analyticsImplementations;

    static engine::Ref<AnalyticsManager> instance_;
};

}  // namespace Brenvale::Analytics
