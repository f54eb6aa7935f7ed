/*
 * Describes the core engine types to a TypeRegistry. For each class a Reflect function names its
 * base and the members that can be reached by name, and RegisterCoreTypes passes those functions
 * on together with the registered type names. The LoadSceneMode values are registered by name as
 * well.
 */
#include "engine/core/RegisterTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

void ReflectObject(TypeBuilder<Object>& type) {
    type.Property("name", &Object::name, &Object::SetName);
}

void ReflectGameObject(TypeBuilder<GameObject>& type) {
    type.Base<Object>()
        .Method("SetActive", &GameObject::SetActive)
        .Property("activeSelf", &GameObject::activeSelf, nullptr)
        .Property("tag", &GameObject::tag, &GameObject::SetTag)
        .Property("layer", &GameObject::layer, &GameObject::SetLayer);
}

void ReflectComponent(TypeBuilder<Component>& type) {
    // Registered once here for components in general; ReflectTransform names Component as its base
    // instead of listing enabled again.
    type.Base<Object>().Property("enabled", &Component::enabled, &Component::SetEnabled);
}

void ReflectTransform(TypeBuilder<Transform>& type) {
    // Properties are bound to the Transform's own accessors, not to its fields, so a new pose
    // property needs a getter and, if writable, a setter there.
    type.Base<Component>()
        .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .Property("localScale", &Transform::localScale, &Transform::SetLocalScale)
        .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("position", &Transform::position, &Transform::SetPosition)
        .Property("rotation", &Transform::rotation, &Transform::SetRotation)
        .Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles);
}

}  // namespace

// Bases are registered ahead of the types that name them: Object first, then GameObject and
// Component, then Transform.
void RegisterCoreTypes(TypeRegistry& registry) {
    registry.RegisterAbstract<Object>("engine::Object", &ReflectObject);
    registry.RegisterAbstract<GameObject>("engine::GameObject", &ReflectGameObject);
    registry.RegisterAbstract<Component>("engine::Component", &ReflectComponent);
    // Every object has exactly one, made with it.
    registry.RegisterAbstract<Transform>("engine::Transform", &ReflectTransform);
    registry.RegisterEnum<LoadSceneMode>(
        "engine::LoadSceneMode",
        {{"Single", LoadSceneMode::Single}, {"Additive", LoadSceneMode::Additive}});
}

}  // namespace engine
