#pragma once
// Vector3RuntimeSetReseter: empties a Vector3RuntimeSet each time it is enabled.

#include "game/shared_assets/runtime_sets/RuntimeSetReseter.h"
#include "game/shared_assets/runtime_sets/Vector3RuntimeSet.h"

namespace Brenvale::SharedAssets::RuntimeSets {

class Vector3RuntimeSetReseter : public RuntimeSetReseter<engine::Vector3> {
public:
    Vector3RuntimeSetReseter() = default;

    static void Reflect(engine::TypeBuilder<Vector3RuntimeSetReseter>& type) {
        type.Base<RuntimeSetReseter<engine::Vector3>>();
    }
};

}  // namespace Brenvale::SharedAssets::RuntimeSets
