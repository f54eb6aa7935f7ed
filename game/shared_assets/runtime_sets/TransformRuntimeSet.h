/*
 * Fixes RuntimeSet's element type to a transform handle; storage, lookup by identity and callbacks
 * are inherited unchanged.
 */
#pragma once
// TransformRuntimeSet: a runtime set of transforms.

#include "engine/core/Transform.h"
#include "game/shared_assets/runtime_sets/RuntimeSet.h"

namespace Brenvale::SharedAssets::RuntimeSets {

class TransformRuntimeSet : public RuntimeSet<engine::Ref<engine::Transform>> {
public:
    // Public because the template's constructor is protected, so instances are made through this
    // class.
    TransformRuntimeSet() = default;

    static void Reflect(engine::TypeBuilder<TransformRuntimeSet>& type) {
        type.Base<RuntimeSet<engine::Ref<engine::Transform>>>();
    }
};

}  // namespace Brenvale::SharedAssets::RuntimeSets
