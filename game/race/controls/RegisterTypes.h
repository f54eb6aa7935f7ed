/*
 * Declares the controls' registration function, needing only a forward declaration of
 * TypeRegistry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterRaceControlsTypes(engine::TypeRegistry& registry);
