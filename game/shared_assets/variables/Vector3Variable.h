#pragma once
// Vector3Variable: a shared 3D vector, (0, 0, 0) until written.

#include "engine/math/Vector.h"

#include "game/shared_assets/variables/GenericVariable.h"

namespace Brenvale::SharedAssets::Variables {

class Vector3Variable : public GenericVariable<engine::Vector3> {
public:
    Vector3Variable() = default;

    static void Reflect(engine::TypeBuilder<Vector3Variable>& type) {
        type.Base<GenericVariable<engine::Vector3>>();
    }
};

}  // namespace Brenvale::SharedAssets::Variables
