/*
 * Compares flag references by their current value, not by where it comes from.
 */
#include "game/shared_assets/references/BoolReference.h"

#include <typeinfo>

namespace Brenvale::SharedAssets::References {

bool BoolReference::Equals(const ScriptableReference* other) const {
    if (other == this) {
        return true;
    }
    if (other == nullptr || typeid(*other) != typeid(BoolReference)) {
        return false;
    }
    // A constant true equals a reference bound to a variable holding true.
    return static_cast<const BoolReference*>(other)->Value() == Value();
}

}  // namespace Brenvale::SharedAssets::References
