#pragma once
// StringRuntimeSetReseter: empties a StringRuntimeSet each time it is enabled.

#include "game/shared_assets/runtime_sets/RuntimeSetReseter.h"
#include "game/shared_assets/runtime_sets/StringRuntimeSet.h"

namespace Brenvale::SharedAssets::RuntimeSets {

class StringRuntimeSetReseter : public RuntimeSetReseter<std::optional<std::string>> {
public:
    StringRuntimeSetReseter() = default;

    static void Reflect(engine::TypeBuilder<StringRuntimeSetReseter>& type) {
        type.Base<RuntimeSetReseter<std::optional<std::string>>>();
    }
};

}  // namespace Brenvale::SharedAssets::RuntimeSets
