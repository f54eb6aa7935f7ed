#pragma once
// SceneObjectVariable: a shared handle to a scene object; none until written.

#include "engine/core/GameObject.h"

#include "game/shared_assets/variables/GenericVariable.h"

namespace Brenvale::SharedAssets::Variables {

class SceneObjectVariable : public GenericVariable<engine::Ref<engine::GameObject>> {
public:
    SceneObjectVariable() = default;

    static void Reflect(engine::TypeBuilder<SceneObjectVariable>& type) {
        type.Base<GenericVariable<engine::Ref<engine::GameObject>>>();
    }
};

}  // namespace Brenvale::SharedAssets::Variables
