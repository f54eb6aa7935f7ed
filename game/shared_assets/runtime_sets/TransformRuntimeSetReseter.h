/*
 * Closes the reset component over transform handles, so that enabling it clears the live list of
 * the set it refers to, without running the set's callbacks.
 */
#pragma once
// TransformRuntimeSetReseter: empties a TransformRuntimeSet each time it is enabled.

#include "game/shared_assets/runtime_sets/RuntimeSetReseter.h"
#include "game/shared_assets/runtime_sets/TransformRuntimeSet.h"

namespace Brenvale::SharedAssets::RuntimeSets {

// The inherited field accepts only a RuntimeSet of transform handles, so the element type here and
// in the set must stay the same.
class TransformRuntimeSetReseter : public RuntimeSetReseter<engine::Ref<engine::Transform>> {
public:
    TransformRuntimeSetReseter() = default;

    static void Reflect(engine::TypeBuilder<TransformRuntimeSetReseter>& type) {
        type.Base<RuntimeSetReseter<engine::Ref<engine::Transform>>>();
    }
};

}  // namespace Brenvale::SharedAssets::RuntimeSets
