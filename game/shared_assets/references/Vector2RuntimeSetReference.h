#pragma once
// Vector2RuntimeSetReference: the designer's constant list, or the live list of a
// Vector2RuntimeSet. Value hands out the list itself, not a copy: changes made through a set's list
// change the set without invoking any of its callbacks. None when the chosen side holds no list.

#include <memory>
#include <utility>
#include <vector>

#include "game/shared_assets/references/ScriptableRuntimeSetReference.h"
#include "game/shared_assets/runtime_sets/Vector2RuntimeSet.h"

namespace Brenvale::SharedAssets::References {

class Vector2RuntimeSetReference : public ScriptableRuntimeSetReference {
public:
    using List = std::vector<engine::Vector2>;

    Vector2RuntimeSetReference() = default;
    explicit Vector2RuntimeSetReference(std::shared_ptr<List> constant)
        : Constant(std::move(constant)) {}
    explicit Vector2RuntimeSetReference(engine::Ref<RuntimeSets::Vector2RuntimeSet> set)
        : useConstant(false), Reference(std::move(set)) {}

    std::shared_ptr<List> Value() const {
        if (useConstant) {
            return Constant;
        }
        return Reference ? Reference->Items : nullptr;
    }
    operator std::shared_ptr<List>() const { return Value(); }

    bool UsesConstant() const { return useConstant; }
    void SetUseConstant(bool value) { useConstant = value; }

    static void Reflect(engine::TypeBuilder<Vector2RuntimeSetReference>& type) {
        type.Base<ScriptableRuntimeSetReference>()
            .Field("useConstant", &Vector2RuntimeSetReference::useConstant, engine::Access::Private)
            .Field("Constant", &Vector2RuntimeSetReference::storedConstant_)
            .Field("Reference", &Vector2RuntimeSetReference::Reference)
            .AfterLoad(+[](Vector2RuntimeSetReference& reference) {
                reference.Constant = std::make_shared<List>(std::move(reference.storedConstant_));
                reference.storedConstant_.clear();
            });
    }

private:
    bool useConstant = true;
    // The constant list as data gives it; it becomes Constant once loaded.
    List storedConstant_;

public:
    std::shared_ptr<List> Constant;
    engine::Ref<RuntimeSets::Vector2RuntimeSet> Reference;
};

}  // namespace Brenvale::SharedAssets::References
