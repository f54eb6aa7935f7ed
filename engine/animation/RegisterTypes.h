#pragma once
// Registers the animation types with the data layer.

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace engine
