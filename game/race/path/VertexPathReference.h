#pragma once
// VertexPathReference: a field that yields a vertex path, either its own constant (which nothing
// sets, so constant mode yields nothing) or the value of a shared VertexPathVariable. Runners set
// it in data to variable mode with the road's shared path.

#include <memory>
#include <utility>

#include "engine/path/VertexPath.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/race/path/VertexPathVariable.h"
#include "game/shared_assets/references/ScriptableReference.h"

class VertexPathReference : public Brenvale::SharedAssets::References::ScriptableReference {
public:
    VertexPathReference() = default;
    explicit VertexPathReference(engine::Ref<VertexPathVariable> variable)
        : useConstant(false), Reference(std::move(variable)) {}

    // The constant in constant mode; else the variable's path; nothing without a variable.
    std::shared_ptr<const engine::VertexPath> Value() const {
        if (useConstant) {
            return Constant;
        }
        return Reference ? Reference->value : nullptr;
    }
    operator std::shared_ptr<const engine::VertexPath>() const { return Value(); }

    bool UsesConstant() const { return useConstant; }
    void SetUseConstant(bool value) { useConstant = value; }

    static void Reflect(engine::TypeBuilder<VertexPathReference>& type) {
        type.Base<Brenvale::SharedAssets::References::ScriptableReference>()
            .Field("useConstant", &VertexPathReference::useConstant)
            .Field("Reference", &VertexPathReference::Reference);
    }

private:
    bool useConstant = true;

public:
    std::shared_ptr<const engine::VertexPath> Constant;
    engine::Ref<VertexPathVariable> Reference;
};
