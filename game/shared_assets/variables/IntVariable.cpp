/*
 * Each arithmetic operator sends the held value through an integer helper and stores the result
 * with SetValue.
 */
#include "game/shared_assets/variables/IntVariable.h"

#include "engine/math/IntegerMath.h"

namespace Brenvale::SharedAssets::Variables {

bool IntVariable::Equals(const engine::Object* other) const {
    // Equal values are not enough: only the asset itself equals it.
    return other == this;
}

IntVariable& operator++(IntVariable& v) {
    v.SetValue(engine::WrappingAdd(v.value, 1));
    return v;
}

IntVariable& operator--(IntVariable& v) {
    v.SetValue(engine::WrappingSub(v.value, 1));
    return v;
}

// Chained operands act on the same variable in turn: from 3, v + 4 + 5 stores 7, then 12.
IntVariable& operator+(IntVariable& v, int operand) {
    v.SetValue(engine::WrappingAdd(v.value, operand));
    return v;
}

IntVariable& operator-(IntVariable& v, int operand) {
    v.SetValue(engine::WrappingSub(v.value, operand));
    return v;
}

IntVariable& operator*(IntVariable& v, int operand) {
    v.SetValue(engine::WrappingMul(v.value, operand));
    return v;
}

// From -7, v / 2 stores -3, not -4; v / 0 still notifies.
IntVariable& operator/(IntVariable& v, int operand) {
    v.SetValue(engine::SafeDivide(v.value, operand));
    return v;
}

}  // namespace Brenvale::SharedAssets::Variables
