#pragma once
// TransformVariable: a shared handle to a transform; none until written.

#include "engine/core/Transform.h"

#include "game/shared_assets/variables/GenericVariable.h"

namespace Brenvale::SharedAssets::Variables {

class TransformVariable : public GenericVariable<engine::Ref<engine::Transform>> {
public:
    TransformVariable() = default;

    static void Reflect(engine::TypeBuilder<TransformVariable>& type) {
        type.Base<GenericVariable<engine::Ref<engine::Transform>>>();
    }
};

}  // namespace Brenvale::SharedAssets::Variables
