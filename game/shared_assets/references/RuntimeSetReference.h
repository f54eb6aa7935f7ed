#pragma once
// RuntimeSetReference<TReference, TSet>: what every set reference shares. It stands for the
// designer's constant list or for the live list of a TSet. Value hands out the list itself, not a
// copy: changes made through a set's list change the set without invoking any of its callbacks.
// None when the chosen side holds no list. TReference is the named reference deriving from this,
// so the data layer describes each one directly under ScriptableRuntimeSetReference.

#include <memory>
#include <utility>

#include "engine/reflect/TypeBuilder.h"
#include "game/shared_assets/references/ScriptableRuntimeSetReference.h"

namespace Brenvale::SharedAssets::References {

template <typename TReference, typename TSet>
class RuntimeSetReference : public ScriptableRuntimeSetReference {
public:
    using List = typename TSet::List;

    // Public, as the named references take these over with a using-declaration.
    RuntimeSetReference() = default;
    explicit RuntimeSetReference(std::shared_ptr<List> constant) : Constant(std::move(constant)) {}
    explicit RuntimeSetReference(engine::Ref<TSet> set)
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

    static void Reflect(engine::TypeBuilder<TReference>& type) {
        type.template Base<ScriptableRuntimeSetReference>()
            .Field("useConstant", &RuntimeSetReference::useConstant, engine::Access::Private)
            .Field("Constant", &RuntimeSetReference::storedConstant_)
            .Field("Reference", &RuntimeSetReference::Reference)
            .AfterLoad(+[](TReference& reference) {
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
    engine::Ref<TSet> Reference;
};

}  // namespace Brenvale::SharedAssets::References
