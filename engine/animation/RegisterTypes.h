#pragma once
// Registers the animation types with the data layer.

namespace engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace engine
