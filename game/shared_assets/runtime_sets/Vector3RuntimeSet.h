#pragma once
// Vector3RuntimeSet: a runtime set of 3D vectors.

#include "engine/math/Vector.h"
#include "game/shared_assets/runtime_sets/RuntimeSet.h"

namespace Brenvale::SharedAssets::RuntimeSets {

class Vector3RuntimeSet : public RuntimeSet<engine::Vector3> {
public:
    Vector3RuntimeSet() = default;

    static void Reflect(engine::TypeBuilder<Vector3RuntimeSet>& type) {
        type.Base<RuntimeSet<engine::Vector3>>();
    }
};

}  // namespace Brenvale::SharedAssets::RuntimeSets
