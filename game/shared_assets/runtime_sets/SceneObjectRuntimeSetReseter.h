/*
 * Closes the reset component over scene object handles, so that enabling it clears the live list
 * of the set it refers to; the clearing itself and its execution order are inherited.
 */
#pragma once
// SceneObjectRuntimeSetReseter: empties a SceneObjectRuntimeSet each time it is enabled.

#include "game/shared_assets/runtime_sets/RuntimeSetReseter.h"
#include "game/shared_assets/runtime_sets/SceneObjectRuntimeSet.h"

namespace Brenvale::SharedAssets::RuntimeSets {

// The type argument must match the set's element type exactly, since the inherited field takes a
// RuntimeSet of that same T.
class SceneObjectRuntimeSetReseter : public RuntimeSetReseter<engine::Ref<engine::GameObject>> {
public:
    SceneObjectRuntimeSetReseter() = default;

    static void Reflect(engine::TypeBuilder<SceneObjectRuntimeSetReseter>& type) {
        type.Base<RuntimeSetReseter<engine::Ref<engine::GameObject>>>();
    }
};

}  // namespace Brenvale::SharedAssets::RuntimeSets
