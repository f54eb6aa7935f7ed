#pragma once
// FloatVariable: a shared 32-bit float. ++ and -- change the stored value without notifying;
// the arithmetic operators compute a result and leave the variable alone. Equality is identity.

#include "game/shared_assets/variables/GenericVariable.h"

namespace Brenvale::SharedAssets::Variables {

class FloatVariable : public GenericVariable<float> {
public:
    FloatVariable() = default;

    bool Equals(const engine::Object* other) const;
    int GetHashCode() const;

    // Readers see these changes only at their next read: nobody is notified.
    friend FloatVariable& operator++(FloatVariable& v) {
        v.value += 1.0f;
        return v;
    }
    friend FloatVariable& operator--(FloatVariable& v) {
        v.value -= 1.0f;
        return v;
    }
    friend FloatVariable& operator++(FloatVariable& v, int) { return ++v; }
    friend FloatVariable& operator--(FloatVariable& v, int) { return --v; }

    friend float operator+(const FloatVariable& v, float operand) { return v.value + operand; }
    friend float operator-(const FloatVariable& v, float operand) { return v.value - operand; }
    friend float operator*(const FloatVariable& v, float operand) { return v.value * operand; }
    friend float operator/(const FloatVariable& v, float operand) { return v.value / operand; }
    friend bool operator==(const FloatVariable& v, float operand) { return v.value == operand; }
    friend bool operator!=(const FloatVariable& v, float operand) { return v.value != operand; }
    friend bool operator>(const FloatVariable& v, float operand) { return v.value > operand; }
    friend bool operator<(const FloatVariable& v, float operand) { return v.value < operand; }

    static void Reflect(engine::TypeBuilder<FloatVariable>& type) {
        type.Base<GenericVariable<float>>();
    }
};

}  // namespace Brenvale::SharedAssets::Variables
