#pragma once
// TransformReference: a transform; none when the variable is missing.

#include <utility>

#include "game/shared_assets/references/ScriptableReference.h"
#include "game/shared_assets/variables/TransformVariable.h"

namespace Brenvale::SharedAssets::References {

class TransformReference : public ScriptableReference {
public:
    TransformReference() = default;
    explicit TransformReference(engine::Ref<engine::Transform> constant)
        : Constant(std::move(constant)) {}
    explicit TransformReference(engine::Ref<Variables::TransformVariable> variable)
        : useConstant(false), Reference(std::move(variable)) {}

    engine::Ref<engine::Transform> Value() const {
        if (useConstant) {
            return Constant;
        }
        return Reference ? Reference->Value() : engine::Ref<engine::Transform>();
    }
    // A constant write changes only this reference; a bound write goes through the variable and
    // notifies its listeners; a write to a missing variable is dropped.
    void SetValue(engine::Ref<engine::Transform> v) {
        if (useConstant) {
            Constant = std::move(v);
        } else if (Reference) {
            Reference->SetValue(std::move(v));
        }
    }
    operator engine::Ref<engine::Transform>() const { return Value(); }

    bool UsesConstant() const { return useConstant; }
    void SetUseConstant(bool value) { useConstant = value; }

    static void Reflect(engine::TypeBuilder<TransformReference>& type) {
        type.Base<ScriptableReference>()
            .Field("useConstant", &TransformReference::useConstant, engine::Access::Private)
            .Field("Constant", &TransformReference::Constant)
            .Field("Reference", &TransformReference::Reference);
    }

private:
    bool useConstant = true;

public:
    engine::Ref<engine::Transform> Constant{};
    engine::Ref<Variables::TransformVariable> Reference;
};

}  // namespace Brenvale::SharedAssets::References
