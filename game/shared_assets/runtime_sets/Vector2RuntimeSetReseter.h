#pragma once
// Vector2RuntimeSetReseter: empties a Vector2RuntimeSet each time it is enabled.

#include "game/shared_assets/runtime_sets/RuntimeSetReseter.h"
#include "game/shared_assets/runtime_sets/Vector2RuntimeSet.h"

namespace Brenvale::SharedAssets::RuntimeSets {

class Vector2RuntimeSetReseter : public RuntimeSetReseter<engine::Vector2> {
public:
    Vector2RuntimeSetReseter() = default;

    static void Reflect(engine::TypeBuilder<Vector2RuntimeSetReseter>& type) {
        type.Base<RuntimeSetReseter<engine::Vector2>>();
    }
};

}  // namespace Brenvale::SharedAssets::RuntimeSets
