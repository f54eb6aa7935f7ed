#pragma once
// BoolVariable: a shared flag. Its operators read the value and never write it; two BoolVariable
// assets holding the same value are equal.

#include "game/shared_assets/variables/GenericVariable.h"

namespace Brenvale::SharedAssets::Variables {

class BoolVariable : public GenericVariable<bool> {
public:
    BoolVariable() = default;

    // Same object, or exactly a BoolVariable holding the same value.
    bool Equals(const engine::Object* other) const;
    int GetHashCode() const { return value ? 1 : 0; }

    friend bool operator&(const BoolVariable& v, bool operand) { return v.value && operand; }
    friend bool operator|(const BoolVariable& v, bool operand) { return v.value || operand; }
    friend bool operator^(const BoolVariable& v, bool operand) { return v.value != operand; }
    friend bool operator==(const BoolVariable& v, bool operand) { return v.value == operand; }
    friend bool operator!=(const BoolVariable& v, bool operand) { return v.value != operand; }

    static void Reflect(engine::TypeBuilder<BoolVariable>& type) {
        type.Base<GenericVariable<bool>>();
    }
};

}  // namespace Brenvale::SharedAssets::Variables
