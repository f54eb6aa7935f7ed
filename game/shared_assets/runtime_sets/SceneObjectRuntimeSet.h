/*
 * Fixes RuntimeSet's element type to a scene object handle and adds no behaviour of its own, so
 * conversion, membership test and callbacks all come from the template.
 */
#pragma once
// SceneObjectRuntimeSet: a runtime set of scene objects.

#include "engine/core/GameObject.h"
#include "game/shared_assets/runtime_sets/RuntimeSet.h"

namespace Brenvale::SharedAssets::RuntimeSets {

class SceneObjectRuntimeSet : public RuntimeSet<engine::Ref<engine::GameObject>> {
public:
    // Public because the template's own constructor is protected, which leaves the closed class as
    // the one to create.
    SceneObjectRuntimeSet() = default;

    static void Reflect(engine::TypeBuilder<SceneObjectRuntimeSet>& type) {
        type.Base<RuntimeSet<engine::Ref<engine::GameObject>>>();
    }
};

}  // namespace Brenvale::SharedAssets::RuntimeSets
