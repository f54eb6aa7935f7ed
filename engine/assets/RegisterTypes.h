#pragma once

namespace engine {

class TypeRegistry;

// The asset base type and the engine's own asset types.
void RegisterAssetsTypes(TypeRegistry& registry);

}  // namespace engine
