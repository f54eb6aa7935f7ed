#pragma once
// Instantiate: copies an object tree (a template's prototype or a live object) by writing it to
// a document and reading it back. References into the copied tree point at the copies; every
// other reference (assets, objects elsewhere) stays. The copy's Awake and OnEnable run inside the
// call, by execution order. Copies keep the original's name.
//
//   Instantiate(original)                          top level, at the original's world pose
//   Instantiate(original, parent)                  child keeping the original's local pose
//   Instantiate(original, position, rotation)      top level at a world pose
//   Instantiate(original, position, rotation, parent)   child at a world pose (also with the
//                                                  parent first)
//   InstantiateInLayout(original, parent)          child placed by the parent's layout hook
//                                                  (AssetDatabase::SetLayoutPlacement)
// The component forms copy the component's object and return the copy's matching component.
// Throws EngineError when the world has no AssetDatabase or the tree holds a component of an
// unregistered type.

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

struct InstantiatePlacement {
    Transform* parent = nullptr;
    bool atWorldPose = false;  // else: top level at the original's world pose, or the
                               // original's local pose under `parent`
    Vector3 position;
    Quaternion rotation;
    bool inLayout = false;
};

GameObject& InstantiateObject(const GameObject& original, const InstantiatePlacement& placement);
// The copy's component that matches `original` (same type and rank among its object's
// components of that type).
Component& MatchingComponent(const Component& original, GameObject& copy);

inline GameObject& Instantiate(const GameObject& original) {
    return InstantiateObject(original, {});
}
inline GameObject& Instantiate(const GameObject& original, Transform* parent) {
    return InstantiateObject(original, {parent, false, {}, {}, false});
}
inline GameObject& Instantiate(const GameObject& original, const Vector3& position,
                               const Quaternion& rotation, Transform* parent = nullptr) {
    return InstantiateObject(original, {parent, true, position, rotation, false});
}
// The same with the parent first.
inline GameObject& Instantiate(const GameObject& original, Transform* parent,
                               const Vector3& position, const Quaternion& rotation) {
    return InstantiateObject(original, {parent, true, position, rotation, false});
}
inline GameObject& InstantiateInLayout(const GameObject& original, Transform& parent) {
    return InstantiateObject(original, {&parent, false, {}, {}, true});
}

template <typename T, typename = std::enable_if_t<std::is_base_of_v<Component, T>>>
T& Instantiate(const T& original) {
    return static_cast<T&>(MatchingComponent(original, Instantiate(original.gameObject())));
}
template <typename T, typename = std::enable_if_t<std::is_base_of_v<Component, T>>>
T& Instantiate(const T& original, Transform* parent) {
    return static_cast<T&>(MatchingComponent(original, Instantiate(original.gameObject(), parent)));
}
template <typename T, typename = std::enable_if_t<std::is_base_of_v<Component, T>>>
T& Instantiate(const T& original, const Vector3& position, const Quaternion& rotation,
               Transform* parent = nullptr) {
    return static_cast<T&>(MatchingComponent(
        original, Instantiate(original.gameObject(), position, rotation, parent)));
}
template <typename T, typename = std::enable_if_t<std::is_base_of_v<Component, T>>>
T& Instantiate(const T& original, Transform* parent, const Vector3& position,
               const Quaternion& rotation) {
    return static_cast<T&>(MatchingComponent(
        original, Instantiate(original.gameObject(), parent, position, rotation)));
}
template <typename T, typename = std::enable_if_t<std::is_base_of_v<Component, T>>>
T& InstantiateInLayout(const T& original, Transform& parent) {
    return static_cast<T&>(
        MatchingComponent(original, InstantiateInLayout(original.gameObject(), parent)));
}

}  // namespace engine
