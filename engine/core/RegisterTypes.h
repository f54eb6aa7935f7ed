#pragma once

namespace engine {

class TypeRegistry;

// Object, GameObject, Component and Transform, with the operations data may bind to
// (GameObject.SetActive, a component's `enabled`, the Transform's pose).
void RegisterCoreTypes(TypeRegistry& registry);

}  // namespace engine
