#pragma once
// StringRuntimeSet: a runtime set of texts (an absent text is an entry like any other).

#include <optional>
#include <string>

#include "game/shared_assets/runtime_sets/RuntimeSet.h"

namespace Brenvale::SharedAssets::RuntimeSets {

class StringRuntimeSet : public RuntimeSet<std::optional<std::string>> {
public:
    StringRuntimeSet() = default;

    static void Reflect(engine::TypeBuilder<StringRuntimeSet>& type) {
        type.Base<RuntimeSet<std::optional<std::string>>>();
    }
};

}  // namespace Brenvale::SharedAssets::RuntimeSets
