/*
 * Writes, steps, compares and calculates with an integer that useConstant places either in the
 * reference itself or in a shared variable. Comparisons with a number all pass through
 * ComparedValue, arithmetic through Value and the engine's integer helpers.
 */
#include "game/shared_assets/references/IntReference.h"

#include <typeinfo>

#include "engine/math/IntegerMath.h"

namespace Brenvale::SharedAssets::References {

void IntReference::SetValue(int v) {
    if (useConstant) {
        Constant = v;
    } else if (Reference) {
        Reference->SetValue(v);
    }
}

bool IntReference::Equals(const ScriptableReference* other) const {
    if (other == this) {
        return true;
    }
    if (other == nullptr || typeid(*other) != typeid(IntReference)) {
        return false;
    }
    return static_cast<const IntReference*>(other)->Value() == Value();
}

float IntReference::ComparedValue() const {
    // Floats hold integers exactly only up to 2^24, so larger ones may round: 16777217 becomes
    // 16777216.0f and then compares equal to 16777216.
    return static_cast<float>(useConstant ? Constant : static_cast<int>(*Reference));
}

IntReference& operator++(IntReference& r) {
    if (r.useConstant) {
        // Plain signed overflow is undefined in C++; wrapping takes 2147483647 to -2147483648.
        r.Constant = engine::WrappingAdd(r.Constant, 1);
    } else {
        ++*r.Reference;
    }
    return r;
}

IntReference& operator--(IntReference& r) {
    if (r.useConstant) {
        r.Constant = engine::WrappingSub(r.Constant, 1);
    } else {
        --*r.Reference;
    }
    return r;
}

bool operator==(const IntReference& r, float operand) {
    return r.ComparedValue() == operand;
}
bool operator!=(const IntReference& r, float operand) {
    return r.ComparedValue() != operand;
}
bool operator>(const IntReference& r, float operand) {
    return r.ComparedValue() > operand;
}
bool operator<(const IntReference& r, float operand) {
    return r.ComparedValue() < operand;
}

int operator+(const IntReference& r, int operand) {
    return engine::WrappingAdd(r.Value(), operand);
}
int operator-(const IntReference& r, int operand) {
    return engine::WrappingSub(r.Value(), operand);
}
int operator*(const IntReference& r, int operand) {
    return engine::WrappingMul(r.Value(), operand);
}
int operator/(const IntReference& r, int operand) {
    // A zero divisor yields 0 instead of undefined behaviour, and -7 / 2 gives -3.
    return engine::SafeDivide(r.Value(), operand);
}

}  // namespace Brenvale::SharedAssets::References
