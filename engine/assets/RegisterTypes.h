#pragma once

namespace engine {

class TypeRegistry;

// The asset base type.
void RegisterAssetsTypes(TypeRegistry& registry);

}  // namespace engine
