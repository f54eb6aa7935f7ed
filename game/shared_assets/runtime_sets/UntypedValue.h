#pragma once
// UntypedValue: an element of any runtime set as the untyped operations pass it: absent, an
// engine object (scene objects, transforms, components, assets), a text, or a copy of a vector.
// It is the engine's reflective value, so data-bound calls can hand elements on.

#include "engine/core/Object.h"
#include "engine/reflect/Variant.h"

namespace Brenvale::SharedAssets::RuntimeSets {

using UntypedValue = engine::Variant;

// An object as an untyped value: absent when the handle is missing.
inline UntypedValue ToUntyped(const engine::Ref<engine::Object>& object) {
    return object ? UntypedValue(object) : UntypedValue();
}

}  // namespace Brenvale::SharedAssets::RuntimeSets
