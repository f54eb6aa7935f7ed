#pragma once
// IntVariable: a shared 32-bit signed integer. Its arithmetic operators write the result back
// through Value (one notification each) and yield the variable itself, so `v + 5` changes v.
// Arithmetic wraps, divides toward zero and gives 0 for a divisor of 0. Equality is identity.

#include "game/shared_assets/variables/GenericVariable.h"

namespace Brenvale::SharedAssets::Variables {

class IntVariable : public GenericVariable<int> {
public:
    IntVariable() = default;

    bool Equals(const engine::Object* other) const;
    int GetHashCode() const { return value; }

    friend IntVariable& operator++(IntVariable& v);
    friend IntVariable& operator--(IntVariable& v);
    friend IntVariable& operator++(IntVariable& v, int) { return ++v; }
    friend IntVariable& operator--(IntVariable& v, int) { return --v; }
    friend IntVariable& operator+(IntVariable& v, int operand);
    friend IntVariable& operator-(IntVariable& v, int operand);
    friend IntVariable& operator*(IntVariable& v, int operand);
    friend IntVariable& operator/(IntVariable& v, int operand);
    friend bool operator==(const IntVariable& v, int operand) { return v.value == operand; }
    friend bool operator!=(const IntVariable& v, int operand) { return v.value != operand; }
    friend bool operator>(const IntVariable& v, int operand) { return v.value > operand; }
    friend bool operator<(const IntVariable& v, int operand) { return v.value < operand; }

    static void Reflect(engine::TypeBuilder<IntVariable>& type) {
        type.Base<GenericVariable<int>>();
    }
};

}  // namespace Brenvale::SharedAssets::Variables
