/*
 * Turns a static Record call into an event object and passes it to the back-ends collected by
 * Awake. Each Record operation takes the current manager from instance_, settles the name, logs,
 * then fans the event out synchronously. A back-end that is not ready queues its own copy, so the
 * event built here need only live until the fan-out returns. An exception from a back-end ends the
 * fan-out, and those after it do not get the event.
 */
#include "game/analytics/AnalyticsManager.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/analytics/AbstractAnalyticsImplementation.h"

namespace Brenvale::Analytics {

namespace {

// The index is the network's numeric value, so the enumeration has to run from 0 to
// kAdvertisingNetworkCount - 1 without gaps.
std::array<std::string, engine::kAdvertisingNetworkCount> BuildNetworkTable() {
    std::array<std::string, engine::kAdvertisingNetworkCount> table;
    for (int32_t value = 0; value < engine::kAdvertisingNetworkCount; ++value) {
        table[static_cast<size_t>(value)] =
            engine::ToString(static_cast<engine::AdvertisingNetwork>(value));
    }
    return table;
}

std::string AdTypeName(AnalyticsManager::AdType adType) {
    switch (adType) {
        case AnalyticsManager::AdType::Banner:
            return "Banner";
        case AnalyticsManager::AdType::Interstitial:
            return "Interstitial";
        case AnalyticsManager::AdType::Rewarded:
            return "Rewarded";
    }
    // A value outside the enumeration is written as its number.
    return std::to_string(static_cast<int>(adType));
}

// Hands an event to each back-end in order. By index, re-testing the manager: a back-end may end
// the manager, and the list with it.
template <typename Send>
void FanOut(const engine::Ref<AnalyticsManager>& manager, const Send& send) {
    for (size_t i = 0; manager && i < manager->analyticsImplementations().size(); ++i) {
        // An entry whose object is gone yields null and is skipped; its place in the list remains.
        if (AbstractAnalyticsImplementation* backEnd =
                manager->analyticsImplementations()[i].get()) {
            send(*backEnd);
        }
    }
}

}  // namespace

// Filled during static initialization, whose order between source files is not fixed, so
// initializers elsewhere must not rely on it.
const std::array<std::string, engine::kAdvertisingNetworkCount>
    AnalyticsManager::AdvertisingNetworkMatchTable = BuildNetworkTable();

// Order matters: NameOf indexes this list with the enumerator's value. RewardComplete is 6 and so
// is named "ad_complete". A new enumerator needs its entry at the same position.
const std::vector<std::string> AnalyticsManager::EventTypes = {
    "game_start",  "game_over",      "level_start",   "level_complete",    "ad_start", "ad_closed",
    "ad_complete", "tutorial_start", "tutorial_step", "tutorial_complete", "custom",
};

engine::Ref<AnalyticsManager> AnalyticsManager::instance_;

void AnalyticsManager::Awake() {
    // The duplicate returns before collecting anything, so instance_ and the first manager's list
    // stay untouched.
    if (instance_ && instance_.get() != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    std::vector<AbstractAnalyticsImplementation*> found;
    // Collected once, here. A back-end added or activated later is not picked up.
    gameObject().GetComponentsInChildren(found, false);
    _analyticsImplementations.assign(found.begin(), found.end());
}

// With eleven names, 10 gives "custom" while 11 and -1 throw. The returned reference points into
// the static list, so it outlives the call.
const std::string& AnalyticsManager::NameOf(EventType eventType) {
    const int value = static_cast<int>(eventType);
    if (value < 0 || value >= static_cast<int>(EventTypes.size())) {
        throw engine::ArgumentOutOfRangeError("AnalyticsManager: event type " +
                                              std::to_string(value) + " is not one of 0 to " +
                                              std::to_string(EventTypes.size() - 1));
    }
    return EventTypes[static_cast<size_t>(value)];
}

void AnalyticsManager::RecordEvent(EventType eventType, const std::optional<std::string>& value) {
    // A copy, so the whole call stays with one manager even if instance_ changes during the
    // fan-out.
    const engine::Ref<AnalyticsManager> manager = instance_;
    if (!manager) {
        return;
    }
    const std::string& name = NameOf(eventType);
    // A missing value shows as empty text in the log only; the event keeps the difference between
    // missing and empty.
    engine::Log::Info("Record event " + name + ", value: " + value.value_or(""), manager.get());
    const AnalyticEvent analyticEvent{eventType, name, value};
    FanOut(manager,
           [&](AbstractAnalyticsImplementation& backEnd) { backEnd.RecordEvent(analyticEvent); });
}

void AnalyticsManager::RecordCustomEvent(const std::string& name,
                                         const std::optional<std::string>& value) {
    const engine::Ref<AnalyticsManager> manager = instance_;
    if (!manager) {
        return;
    }
    engine::Log::Info("Record custom event " + name + ", value: " + value.value_or(""),
                      manager.get());
    // The caller's name goes through unchecked. RecordEvent with Custom would carry the name
    // "custom" instead.
    const AnalyticEvent analyticEvent{EventType::Custom, name, value};
    FanOut(manager,
           [&](AbstractAnalyticsImplementation& backEnd) { backEnd.RecordEvent(analyticEvent); });
}

void AnalyticsManager::RecordAdEvent(EventType eventType, AdType adType, bool isRewarded,
                                     engine::AdvertisingNetwork advertisingNetwork,
                                     const std::string& placementId) {
    const engine::Ref<AnalyticsManager> manager = instance_;
    if (!manager) {
        return;
    }
    const std::string& name = NameOf(eventType);
    engine::Log::Info("Record ad event " + name + ", placement " + placementId + ", ad type " +
                          AdTypeName(adType) + ", rewarded " + (isRewarded ? "True" : "False") +
                          ", network " + GetNetworkAdName(advertisingNetwork),
                      manager.get());
    // Filled by position, so the order here must follow the fields of AnalyticAdEvent. The ad type
    // and the rewarded flag are passed on as given, without being checked against each other.
    const AnalyticAdEvent analyticAdEvent{eventType,          name,       adType, isRewarded,
                                          advertisingNetwork, placementId};
    FanOut(manager, [&](AbstractAnalyticsImplementation& backEnd) {
        backEnd.RecordAdEvent(analyticAdEvent);
    });
}

std::string AnalyticsManager::GetNetworkAdName(engine::AdvertisingNetwork network) {
    const int32_t value = static_cast<int32_t>(network);
    // Tested as a signed number before the conversion to size_t, which would turn a negative value
    // into a huge index.
    if (value < 0 || value >= engine::kAdvertisingNetworkCount) {
        return {};
    }
    return AdvertisingNetworkMatchTable[static_cast<size_t>(value)];
}

}  // namespace Brenvale::Analytics
