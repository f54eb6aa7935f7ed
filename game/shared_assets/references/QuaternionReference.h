#pragma once
// QuaternionReference: a rotation; the identity both as the default constant and when the variable
// is missing.

#include <utility>

#include "game/shared_assets/references/ScriptableReference.h"
#include "game/shared_assets/variables/QuaternionVariable.h"

namespace Brenvale::SharedAssets::References {

class QuaternionReference : public ScriptableReference {
public:
    QuaternionReference() = default;
    explicit QuaternionReference(engine::Quaternion constant) : Constant(std::move(constant)) {}
    explicit QuaternionReference(engine::Ref<Variables::QuaternionVariable> variable)
        : useConstant(false), Reference(std::move(variable)) {}

    engine::Quaternion Value() const {
        if (useConstant) {
            return Constant;
        }
        return Reference ? Reference->Value() : engine::Quaternion::identity();
    }
    // A constant write changes only this reference; a bound write goes through the variable and
    // notifies its listeners; a write to a missing variable is dropped.
    void SetValue(engine::Quaternion v) {
        if (useConstant) {
            Constant = std::move(v);
        } else if (Reference) {
            Reference->SetValue(std::move(v));
        }
    }
    operator engine::Quaternion() const { return Value(); }

    bool UsesConstant() const { return useConstant; }
    void SetUseConstant(bool value) { useConstant = value; }

    static void Reflect(engine::TypeBuilder<QuaternionReference>& type) {
        type.Base<ScriptableReference>()
            .Field("useConstant", &QuaternionReference::useConstant, engine::Access::Private)
            .Field("Constant", &QuaternionReference::Constant)
            .Field("Reference", &QuaternionReference::Reference);
    }

private:
    bool useConstant = true;

public:
    engine::Quaternion Constant{engine::Quaternion::identity()};
    engine::Ref<Variables::QuaternionVariable> Reference;
};

}  // namespace Brenvale::SharedAssets::References
