/*
 * Fills a world's service registry with recording services as it is constructed, and finds or
 * creates that registry for a given world or the current one.
 */
#include "engine/services/Services.h"

#include "engine/services/RecordingAnalyticsService.h"
#include "engine/services/RecordingPublisherKit.h"

namespace engine {

Services::Services() {
    UseRecordingServices(std::nullopt);
}

Services::~Services() = default;

Services& Services::Of(World& world) {
    if (Services* services = world.GetSystem<Services>()) {
        return *services;
    }
    return world.AddSystem(std::make_unique<Services>());
}

Services* Services::Current() {
    World* world = World::Current();
    return world != nullptr ? &Of(*world) : nullptr;
}

void Services::UseRecordingServices(const std::optional<std::filesystem::path>& saveFolder) {
    // Provide replaces by interface, so a later call destroys the two services registered before.
    Provide<AnalyticsService>(std::make_unique<RecordingAnalyticsService>(saveFolder));
    Provide<PublisherKit>(std::make_unique<RecordingPublisherKit>(saveFolder));
}

}  // namespace engine
