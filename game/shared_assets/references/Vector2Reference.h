#pragma once
// Vector2Reference: a 2D vector; (0, 0) when the variable is missing.

#include <utility>

#include "game/shared_assets/references/ScriptableReference.h"
#include "game/shared_assets/variables/Vector2Variable.h"

namespace Brenvale::SharedAssets::References {

class Vector2Reference : public ScriptableReference {
public:
    Vector2Reference() = default;
    explicit Vector2Reference(engine::Vector2 constant) : Constant(std::move(constant)) {}
    explicit Vector2Reference(engine::Ref<Variables::Vector2Variable> variable)
        : useConstant(false), Reference(std::move(variable)) {}

    engine::Vector2 Value() const {
        if (useConstant) {
            return Constant;
        }
        return Reference ? Reference->Value() : engine::Vector2::zero();
    }
    // A constant write changes only this reference; a bound write goes through the variable and
    // notifies its listeners; a write to a missing variable is dropped.
    void SetValue(engine::Vector2 v) {
        if (useConstant) {
            Constant = std::move(v);
        } else if (Reference) {
            Reference->SetValue(std::move(v));
        }
    }
    operator engine::Vector2() const { return Value(); }

    bool UsesConstant() const { return useConstant; }
    void SetUseConstant(bool value) { useConstant = value; }

    static void Reflect(engine::TypeBuilder<Vector2Reference>& type) {
        type.Base<ScriptableReference>()
            .Field("useConstant", &Vector2Reference::useConstant, engine::Access::Private)
            .Field("Constant", &Vector2Reference::Constant)
            .Field("Reference", &Vector2Reference::Reference);
    }

private:
    bool useConstant = true;

public:
    engine::Vector2 Constant{};
    engine::Ref<Variables::Vector2Variable> Reference;
};

}  // namespace Brenvale::SharedAssets::References
