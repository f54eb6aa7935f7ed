#pragma once
// UntypedValue: an element of any runtime set as the untyped operations pass it: absent, an
// engine object (scene objects, transforms, components, assets), a text, or a copy of a vector.

#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Brenvale::SharedAssets::RuntimeSets {

using UntypedValue = std::variant<std::monostate, engine::Ref<engine::Object>, std::string,
                                  engine::Vector2, engine::Vector3>;

// An object as an untyped value: absent when the handle is missing.
inline UntypedValue ToUntyped(const engine::Ref<engine::Object>& object) {
    return object ? UntypedValue(object) : UntypedValue();
}

// What an untyped value holds, for messages: "nothing", "a text", or the object's class.
std::string DescribeUntyped(const UntypedValue& value);

}  // namespace Brenvale::SharedAssets::RuntimeSets
