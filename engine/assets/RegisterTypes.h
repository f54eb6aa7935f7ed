#pragma once
// Registers the asset types of engine/assets with the data layer.

namespace engine {

class TypeRegistry;

void RegisterAssetsTypes(TypeRegistry& registry);

}  // namespace engine
