#pragma once
// StringVariable: a shared text; no text (not the empty text) until written.

#include <optional>
#include <string>

#include "game/shared_assets/variables/GenericVariable.h"

namespace Brenvale::SharedAssets::Variables {

class StringVariable : public GenericVariable<std::optional<std::string>> {
public:
    StringVariable() = default;

    static void Reflect(engine::TypeBuilder<StringVariable>& type) {
        type.Base<GenericVariable<std::optional<std::string>>>();
    }
};

}  // namespace Brenvale::SharedAssets::Variables
