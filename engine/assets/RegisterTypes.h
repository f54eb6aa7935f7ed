#pragma once
// Registers the asset types of engine/assets with the data layer.

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RegisterAssetsTypes(TypeRegistry& registry);

}  // namespace engine
