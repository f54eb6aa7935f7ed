#pragma once
// QuaternionVariable: a shared rotation. It starts at (0, 0, 0, 0), not at the identity.

#include "engine/math/Quaternion.h"

#include "game/shared_assets/variables/GenericVariable.h"

namespace Brenvale::SharedAssets::Variables {

class QuaternionVariable : public GenericVariable<engine::Quaternion> {
public:
    QuaternionVariable() : GenericVariable(engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f)) {}

    static void Reflect(engine::TypeBuilder<QuaternionVariable>& type) {
        type.Base<GenericVariable<engine::Quaternion>>();
    }
};

}  // namespace Brenvale::SharedAssets::Variables
