#pragma once
// Registers the camera types with the data layer.

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RegisterCameraTypes(TypeRegistry& registry);

}  // namespace engine
