/*
 * Decides when two shared flags count as equal.
 */
#include "game/shared_assets/variables/BoolVariable.h"

#include <typeinfo>

namespace Brenvale::SharedAssets::Variables {

bool BoolVariable::Equals(const engine::Object* other) const {
    if (other == this) {
        return true;
    }
    // Null is tested first because typeid on a dereferenced null pointer throws std::bad_typeid.
    if (other == nullptr || typeid(*other) != typeid(BoolVariable)) {
        return false;
    }
    return static_cast<const BoolVariable*>(other)->value == value;
}

}  // namespace Brenvale::SharedAssets::Variables
