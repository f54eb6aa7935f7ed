#pragma once
// FloatReference: a 32-bit float, constant or bound to a FloatVariable; 0 when the variable is
// missing. Arithmetic reads Value and writes nothing. ++, --, the comparisons and equality of a
// bound reference are the variable's own operators, so they need the variable to be there and
// ++/-- notify nobody.

#include <utility>

#include "game/shared_assets/references/ScriptableReference.h"
#include "game/shared_assets/variables/FloatVariable.h"

namespace Brenvale::SharedAssets::References {

class FloatReference : public ScriptableReference {
public:
    FloatReference() = default;
    explicit FloatReference(float constant) : Constant(constant) {}
    explicit FloatReference(engine::Ref<Variables::FloatVariable> variable)
        : useConstant(false), Reference(std::move(variable)) {}

    float Value() const {
        if (useConstant) {
            return Constant;
        }
        return Reference ? Reference->Value() : 0.0f;
    }
    void SetValue(float v);
    operator float() const { return Value(); }

    bool UsesConstant() const { return useConstant; }
    void SetUseConstant(bool value) { useConstant = value; }

    // Same object, or exactly a FloatReference with the same Value (so NaN equals only itself).
    bool Equals(const ScriptableReference* other) const;
    int GetHashCode() const;

    friend FloatReference& operator++(FloatReference& r);
    friend FloatReference& operator--(FloatReference& r);
    friend FloatReference& operator++(FloatReference& r, int) { return ++r; }
    friend FloatReference& operator--(FloatReference& r, int) { return --r; }
    friend bool operator==(const FloatReference& r, float operand);
    friend bool operator!=(const FloatReference& r, float operand);
    friend bool operator>(const FloatReference& r, float operand);
    friend bool operator<(const FloatReference& r, float operand);

    friend float operator+(const FloatReference& r, float operand) { return r.Value() + operand; }
    friend float operator-(const FloatReference& r, float operand) { return r.Value() - operand; }
    friend float operator*(const FloatReference& r, float operand) { return r.Value() * operand; }
    friend float operator/(const FloatReference& r, float operand) { return r.Value() / operand; }

    static void Reflect(engine::TypeBuilder<FloatReference>& type) {
        type.Base<ScriptableReference>()
            .Field("useConstant", &FloatReference::useConstant, engine::Access::Private)
            .Field("Constant", &FloatReference::Constant)
            .Field("Reference", &FloatReference::Reference);
    }

private:
    bool useConstant = true;

public:
    float Constant = 0.0f;
    engine::Ref<Variables::FloatVariable> Reference;
};

}  // namespace Brenvale::SharedAssets::References
