#pragma once
// Services: the platform services of one world, by interface. Game code asks for an interface
// (Services::Of(world).Get<AnalyticsService>()) and gets whatever the player or the test put
// there. A new registry holds the standard services of this machine: the recording analytics
// service and publisher kit, which write to the log only. See docs/services.md.

#include <filesystem>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/World.h"
#include "engine/services/Service.h"

namespace engine {

class Services : public WorldSystem {
public:
    Services();
    ~Services() override;

    // The world's registry, added to the world on first use.
    static Services& Of(World& world);
    // The current world's registry; nullptr when no world is current.
    static Services* Current();

    // The service provided for interface I, or nullptr.
    template <typename I>
    I* Get() const {
        for (const auto& [type, service] : services_) {
            if (type == typeid(I)) {
                return static_cast<I*>(service.get());
            }
        }
        return nullptr;
    }

    // Provides `service` for interface I, replacing (and destroying) the one before. Callers
    // fetch a service when they use it rather than keep the pointer. A null service throws
    // ArgumentError: Remove is the way to take one away.
    template <typename I, typename S>
    S& Provide(std::unique_ptr<S> service) {
        static_assert(std::is_base_of_v<Service, I> && std::is_base_of_v<I, S>);
        if (service == nullptr) {
            throw ArgumentError("Services::Provide needs a service");
        }
        S* raw = service.get();
        std::unique_ptr<Service> owned(static_cast<I*>(service.release()));
        for (auto& [type, existing] : services_) {
            if (type == typeid(I)) {
                existing = std::move(owned);
                return *raw;
            }
        }
        services_.emplace_back(std::type_index(typeid(I)), std::move(owned));
        return *raw;
    }

    template <typename I>
    void Remove() {
        for (auto it = services_.begin(); it != services_.end(); ++it) {
            if (it->first == typeid(I)) {
                services_.erase(it);
                return;
            }
        }
    }

    // Puts the recording analytics service and publisher kit in place; with a folder, each also
    // appends what it receives to a JSON-lines file there.
    void UseRecordingServices(const std::optional<std::filesystem::path>& saveFolder);

private:
    std::vector<std::pair<std::type_index, std::unique_ptr<Service>>> services_;
};

}  // namespace engine
