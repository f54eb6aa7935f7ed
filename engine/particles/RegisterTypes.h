#pragma once
// Registers the particle types with the data layer.

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RegisterParticlesTypes(TypeRegistry& registry);

}  // namespace engine
