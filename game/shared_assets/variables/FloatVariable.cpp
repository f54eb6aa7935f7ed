#include "game/shared_assets/variables/FloatVariable.h"

#include <bit>
#include <cstdint>

namespace Brenvale::SharedAssets::Variables {

bool FloatVariable::Equals(const engine::Object* other) const {
    // Equal values are not enough: only the asset itself equals it.
    return other == this;
}

int FloatVariable::GetHashCode() const {
    // 0 and -0 compare equal, so they hash alike.
    return value == 0.0f ? 0 : static_cast<int>(std::bit_cast<int32_t>(value));
}

}  // namespace Brenvale::SharedAssets::Variables
