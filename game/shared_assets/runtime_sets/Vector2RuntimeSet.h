#pragma once
// Vector2RuntimeSet: a runtime set of 2D vectors.

#include "engine/math/Vector.h"
#include "game/shared_assets/runtime_sets/RuntimeSet.h"

namespace Brenvale::SharedAssets::RuntimeSets {

class Vector2RuntimeSet : public RuntimeSet<engine::Vector2> {
public:
    Vector2RuntimeSet() = default;

    static void Reflect(engine::TypeBuilder<Vector2RuntimeSet>& type) {
        type.Base<RuntimeSet<engine::Vector2>>();
    }
};

}  // namespace Brenvale::SharedAssets::RuntimeSets
