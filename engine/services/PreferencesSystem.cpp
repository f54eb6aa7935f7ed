/*
 * Looks up the preferences system through the current world, testing for no world first.
 */
#include "engine/services/PreferencesSystem.h"

namespace engine {

PreferencesSystem* PreferencesSystem::Current() {
    World* world = World::Current();
    return world != nullptr ? world->GetSystem<PreferencesSystem>() : nullptr;
}

}  // namespace engine
