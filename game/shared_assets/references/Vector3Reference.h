#pragma once
// Vector3Reference: a 3D vector; (0, 0, 0) when the variable is missing.

#include <utility>

#include "game/shared_assets/references/ScriptableReference.h"
#include "game/shared_assets/variables/Vector3Variable.h"

namespace Brenvale::SharedAssets::References {

class Vector3Reference : public ScriptableReference {
public:
    Vector3Reference() = default;
    explicit Vector3Reference(engine::Vector3 constant) : Constant(std::move(constant)) {}
    explicit Vector3Reference(engine::Ref<Variables::Vector3Variable> variable)
        : useConstant(false), Reference(std::move(variable)) {}

    engine::Vector3 Value() const {
        if (useConstant) {
            return Constant;
        }
        return Reference ? Reference->Value() : engine::Vector3::zero();
    }
    // A constant write changes only this reference; a bound write goes through the variable and
    // notifies its listeners; a write to a missing variable is dropped.
    void SetValue(engine::Vector3 v) {
        if (useConstant) {
            Constant = std::move(v);
        } else if (Reference) {
            Reference->SetValue(std::move(v));
        }
    }
    operator engine::Vector3() const { return Value(); }

    bool UsesConstant() const { return useConstant; }
    void SetUseConstant(bool value) { useConstant = value; }

    static void Reflect(engine::TypeBuilder<Vector3Reference>& type) {
        type.Base<ScriptableReference>()
            .Field("useConstant", &Vector3Reference::useConstant, engine::Access::Private)
            .Field("Constant", &Vector3Reference::Constant)
            .Field("Reference", &Vector3Reference::Reference);
    }

private:
    bool useConstant = true;

public:
    engine::Vector3 Constant{};
    engine::Ref<Variables::Vector3Variable> Reference;
};

}  // namespace Brenvale::SharedAssets::References
