/*
 * Each operation picks its side by useConstant: the reference's own number or the shared
 * variable's. Equality between references and hashing both go through Value, so two references can
 * match while one is constant and the other bound.
 */
#include "game/shared_assets/references/FloatReference.h"

#include <bit>
#include <cstdint>
#include <typeinfo>

namespace Brenvale::SharedAssets::References {

void FloatReference::SetValue(float v) {
    if (useConstant) {
        Constant = v;
    } else if (Reference) {
        Reference->SetValue(v);
    }
}

bool FloatReference::Equals(const ScriptableReference* other) const {
    if (other == this) {
        return true;
    }
    // The null test has to come first, since typeid on a dereferenced null pointer throws. An
    // instance of a subclass is unequal even when it holds the same number.
    if (other == nullptr || typeid(*other) != typeid(FloatReference)) {
        return false;
    }
    return static_cast<const FloatReference*>(other)->Value() == Value();
}

int FloatReference::GetHashCode() const {
    const float v = Value();
    // 0.0f and -0.0f compare equal but differ in the sign bit, so both hash to 0 to agree with
    // Equals.
    return v == 0.0f ? 0 : static_cast<int>(std::bit_cast<int32_t>(v));
}

FloatReference& operator++(FloatReference& r) {
    if (r.useConstant) {
        r.Constant += 1.0f;
    } else {
        ++*r.Reference;
    }
    return r;
}

FloatReference& operator--(FloatReference& r) {
    if (r.useConstant) {
        r.Constant -= 1.0f;
    } else {
        --*r.Reference;
    }
    return r;
}

bool operator==(const FloatReference& r, float operand) {
    return r.useConstant ? r.Constant == operand : *r.Reference == operand;
}
bool operator!=(const FloatReference& r, float operand) {
    return r.useConstant ? r.Constant != operand : *r.Reference != operand;
}
bool operator>(const FloatReference& r, float operand) {
    return r.useConstant ? r.Constant > operand : *r.Reference > operand;
}
bool operator<(const FloatReference& r, float operand) {
    return r.useConstant ? r.Constant < operand : *r.Reference < operand;
}

}  // namespace Brenvale::SharedAssets::References
