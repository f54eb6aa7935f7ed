#pragma once
// IntReference: a 32-bit integer, constant or bound to an IntVariable; 0 when the variable is
// missing. Arithmetic yields a result and writes nothing (32-bit wrapping, division toward zero,
// 0 for a divisor of 0). ++ and -- on a bound reference go through the variable's own operators
// and so notify. Comparisons convert the integer to a 32-bit float first.

#include <utility>

#include "game/shared_assets/references/ScriptableReference.h"
#include "game/shared_assets/variables/IntVariable.h"

namespace Brenvale::SharedAssets::References {

class IntReference : public ScriptableReference {
public:
    IntReference() = default;
    explicit IntReference(int constant) : Constant(constant) {}
    explicit IntReference(engine::Ref<Variables::IntVariable> variable)
        : useConstant(false), Reference(std::move(variable)) {}

    int Value() const {
        if (useConstant) {
            return Constant;
        }
        return Reference ? Reference->Value() : 0;
    }
    void SetValue(int v);
    operator int() const { return Value(); }

    bool UsesConstant() const { return useConstant; }
    void SetUseConstant(bool value) { useConstant = value; }

    // Same object, or exactly an IntReference with the same Value.
    bool Equals(const ScriptableReference* other) const;
    int GetHashCode() const { return Value(); }

    // These reach the variable directly: a missing one throws NullReferenceError.
    friend IntReference& operator++(IntReference& r);
    friend IntReference& operator--(IntReference& r);
    friend IntReference& operator++(IntReference& r, int) { return ++r; }
    friend IntReference& operator--(IntReference& r, int) { return --r; }
    friend bool operator==(const IntReference& r, float operand);
    friend bool operator!=(const IntReference& r, float operand);
    friend bool operator>(const IntReference& r, float operand);
    friend bool operator<(const IntReference& r, float operand);

    // These read Value, so a missing variable counts as 0.
    friend int operator+(const IntReference& r, int operand);
    friend int operator-(const IntReference& r, int operand);
    friend int operator*(const IntReference& r, int operand);
    friend int operator/(const IntReference& r, int operand);

    static void Reflect(engine::TypeBuilder<IntReference>& type) {
        type.Base<ScriptableReference>()
            .Field("useConstant", &IntReference::useConstant, engine::Access::Private)
            .Field("Constant", &IntReference::Constant)
            .Field("Reference", &IntReference::Reference);
    }

private:
    // The integer the comparisons use: the constant, or the variable's (which must be there).
    float ComparedValue() const;

    bool useConstant = true;

public:
    int Constant = 0;
    engine::Ref<Variables::IntVariable> Reference;
};

}  // namespace Brenvale::SharedAssets::References
