#pragma once
// SceneObjectReference: a scene object; none when the variable is missing.

#include <utility>

#include "game/shared_assets/references/ScriptableReference.h"
#include "game/shared_assets/variables/SceneObjectVariable.h"

namespace Brenvale::SharedAssets::References {

class SceneObjectReference : public ScriptableReference {
public:
    SceneObjectReference() = default;
    explicit SceneObjectReference(engine::Ref<engine::GameObject> constant)
        : Constant(std::move(constant)) {}
    explicit SceneObjectReference(engine::Ref<Variables::SceneObjectVariable> variable)
        : useConstant(false), Reference(std::move(variable)) {}

    engine::Ref<engine::GameObject> Value() const {
        if (useConstant) {
            return Constant;
        }
        return Reference ? Reference->Value() : engine::Ref<engine::GameObject>();
    }
    // A constant write changes only this reference; a bound write goes through the variable and
    // notifies its listeners; a write to a missing variable is dropped.
    void SetValue(engine::Ref<engine::GameObject> v) {
        if (useConstant) {
            Constant = std::move(v);
        } else if (Reference) {
            Reference->SetValue(std::move(v));
        }
    }
    operator engine::Ref<engine::GameObject>() const { return Value(); }

    bool UsesConstant() const { return useConstant; }
    void SetUseConstant(bool value) { useConstant = value; }

    static void Reflect(engine::TypeBuilder<SceneObjectReference>& type) {
        type.Base<ScriptableReference>()
            .Field("useConstant", &SceneObjectReference::useConstant, engine::Access::Private)
            .Field("Constant", &SceneObjectReference::Constant)
            .Field("Reference", &SceneObjectReference::Reference);
    }

private:
    bool useConstant = true;

public:
    engine::Ref<engine::GameObject> Constant{};
    engine::Ref<Variables::SceneObjectVariable> Reference;
};

}  // namespace Brenvale::SharedAssets::References
