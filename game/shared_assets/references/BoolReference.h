#pragma once
// BoolReference: a flag, constant or bound to a BoolVariable; false when the variable is missing.
// Every operator reads Value, so none of them fails on a missing variable, and none writes.

#include <utility>

#include "game/shared_assets/references/ScriptableReference.h"
#include "game/shared_assets/variables/BoolVariable.h"

namespace Brenvale::SharedAssets::References {

class BoolReference : public ScriptableReference {
public:
    BoolReference() = default;
    explicit BoolReference(bool constant) : Constant(constant) {}
    explicit BoolReference(engine::Ref<Variables::BoolVariable> variable)
        : useConstant(false), Reference(std::move(variable)) {}

    bool Value() const {
        if (useConstant) {
            return Constant;
        }
        return Reference ? Reference->Value() : false;
    }
    void SetValue(bool v) {
        if (useConstant) {
            Constant = v;
        } else if (Reference) {
            Reference->SetValue(v);
        }
    }
    operator bool() const { return Value(); }

    bool UsesConstant() const { return useConstant; }
    void SetUseConstant(bool value) { useConstant = value; }

    // Same object, or exactly a BoolReference with the same Value.
    bool Equals(const ScriptableReference* other) const;
    int GetHashCode() const { return Value() ? 1 : 0; }

    friend bool operator&(const BoolReference& r, bool operand) { return r.Value() && operand; }
    friend bool operator|(const BoolReference& r, bool operand) { return r.Value() || operand; }
    friend bool operator^(const BoolReference& r, bool operand) { return r.Value() != operand; }
    friend bool operator==(const BoolReference& r, bool operand) { return r.Value() == operand; }
    friend bool operator!=(const BoolReference& r, bool operand) { return r.Value() != operand; }

    static void Reflect(engine::TypeBuilder<BoolReference>& type) {
        type.Base<ScriptableReference>()
            .Field("useConstant", &BoolReference::useConstant, engine::Access::Private)
            .Field("Constant", &BoolReference::Constant)
            .Field("Reference", &BoolReference::Reference);
    }

private:
    bool useConstant = true;

public:
    bool Constant = false;
    engine::Ref<Variables::BoolVariable> Reference;
};

}  // namespace Brenvale::SharedAssets::References
