#pragma once
// Vector2Variable: a shared 2D vector, (0, 0) until written.

#include "engine/math/Vector.h"

#include "game/shared_assets/variables/GenericVariable.h"

namespace Brenvale::SharedAssets::Variables {

class Vector2Variable : public GenericVariable<engine::Vector2> {
public:
    Vector2Variable() = default;

    static void Reflect(engine::TypeBuilder<Vector2Variable>& type) {
        type.Base<GenericVariable<engine::Vector2>>();
    }
};

}  // namespace Brenvale::SharedAssets::Variables
