#pragma once
// Registers the camera types with the data layer.

namespace engine {

class TypeRegistry;

void RegisterCameraTypes(TypeRegistry& registry);

}  // namespace engine
