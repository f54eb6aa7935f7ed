#pragma once
// StringReference: a text. The constant starts as the empty text, but a missing variable reads as
// no text.

#include <utility>

#include "game/shared_assets/references/ScriptableReference.h"
#include "game/shared_assets/variables/StringVariable.h"

namespace Brenvale::SharedAssets::References {

class StringReference : public ScriptableReference {
public:
    StringReference() = default;
    explicit StringReference(std::optional<std::string> constant) : Constant(std::move(constant)) {}
    explicit StringReference(engine::Ref<Variables::StringVariable> variable)
        : useConstant(false), Reference(std::move(variable)) {}

    const std::optional<std::string>& Value() const {
        static const std::optional<std::string> kMissing;
        if (useConstant) {
            return Constant;
        }
        return Reference ? Reference->Value() : kMissing;
    }
    // A constant write changes only this reference; a bound write goes through the variable and
    // notifies its listeners; a write to a missing variable is dropped.
    void SetValue(std::optional<std::string> v) {
        if (useConstant) {
            Constant = std::move(v);
        } else if (Reference) {
            Reference->SetValue(std::move(v));
        }
    }
    operator std::optional<std::string>() const { return Value(); }

    bool UsesConstant() const { return useConstant; }
    void SetUseConstant(bool value) { useConstant = value; }

    static void Reflect(engine::TypeBuilder<StringReference>& type) {
        type.Base<ScriptableReference>()
            .Field("useConstant", &StringReference::useConstant, engine::Access::Private)
            .Field("Constant", &StringReference::Constant)
            .Field("Reference", &StringReference::Reference);
    }

private:
    bool useConstant = true;

public:
    std::optional<std::string> Constant{std::string()};
    engine::Ref<Variables::StringVariable> Reference;
};

}  // namespace Brenvale::SharedAssets::References
