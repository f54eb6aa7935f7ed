#pragma once
// Adding components by type description (data, reflective copies) with the same rules as
// GameObject::AddComponent<T>: missing required siblings first, then the component.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

// Adds a component of `type` to `object`, after the required siblings it lacks (unless the
// caller sees to them). Null with `error` set when the type (or a required sibling's) cannot be
// created.
Component* AddComponentOfType(GameObject& object, const TypeInfo& type, std::string& error,
                              bool addRequired = true);

// Copies the fields of `from` onto `to` (both of `type`, or subclasses), bases first; with
// `publicOnly`, only the fields marked Access::Public. The copy is shallow: references keep
// pointing at the same objects. Throws InvalidCastError when an object is not a `type`.
void CopyFields(const TypeInfo& type, Object& from, Object& to, bool publicOnly);

}  // namespace engine
