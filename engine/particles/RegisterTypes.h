#pragma once
// Registers the particle types with the data layer.

namespace engine {

class TypeRegistry;

void RegisterParticlesTypes(TypeRegistry& registry);

}  // namespace engine
