#pragma once
// TransformRuntimeSetReference: the designer's constant list, or the live list of a
// TransformRuntimeSet. Value hands out the list itself, not a copy: changes made through a set's
// list change the set without invoking any of its callbacks. None when the chosen side holds no
// list.

#include <memory>
#include <utility>
#include <vector>

#include "game/shared_assets/references/ScriptableRuntimeSetReference.h"
#include "game/shared_assets/runtime_sets/TransformRuntimeSet.h"

namespace Brenvale::SharedAssets::References {

class TransformRuntimeSetReference : public ScriptableRuntimeSetReference {
public:
    using List = std::vector<engine::Ref<engine::Transform>>;

    TransformRuntimeSetReference() = default;
    explicit TransformRuntimeSetReference(std::shared_ptr<List> constant)
        : Constant(std::move(constant)) {}
    explicit TransformRuntimeSetReference(engine::Ref<RuntimeSets::TransformRuntimeSet> set)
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

    static void Reflect(engine::TypeBuilder<TransformRuntimeSetReference>& type) {
        type.Base<ScriptableRuntimeSetReference>()
            .Field("useConstant", &TransformRuntimeSetReference::useConstant,
                   engine::Access::Private)
            .Field("Constant", &TransformRuntimeSetReference::storedConstant_)
            .Field("Reference", &TransformRuntimeSetReference::Reference)
            .AfterLoad(+[](TransformRuntimeSetReference& reference) {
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
    engine::Ref<RuntimeSets::TransformRuntimeSet> Reference;
};

}  // namespace Brenvale::SharedAssets::References
