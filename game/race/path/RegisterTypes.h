#pragma once
// Registers the types of the road path with the data layer.

namespace engine {
class TypeRegistry;
}

void RegisterRacePathTypes(engine::TypeRegistry& registry);
