#pragma once
// BaseRuntimeSet: a shared asset holding a live, ordered list of scene things that components
// add and remove while the game runs. The untyped operations here are what the set tools use
// without knowing the element type.

#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/callbacks/CallbackList.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/shared_assets/runtime_sets/UntypedValue.h"

namespace Brenvale::SharedAssets::RuntimeSets {

class BaseRuntimeSet : public engine::Asset {
public:
    // When false, adding an element already in the set does nothing.
    bool AllowDuplicate = false;
    // Invoked after each addition and each removal, once the list has changed.
    engine::CallbackList<> SizeChanged;
    engine::CallbackList<UntypedValue> ElementAdded;
    engine::CallbackList<UntypedValue> ElementRemoved;

    virtual int Count() const = 0;
    // Convert `element` to the element type and add or remove it. An element of another type
    // throws InvalidCastError; an absent one, for vector sets, NullReferenceError. Either way
    // before anything changes.
    virtual void Add(const UntypedValue& element) = 0;
    virtual void Remove(const UntypedValue& element) = 0;
    // Empties the list in place without invoking anything.
    virtual void Clear() = 0;
    virtual std::type_index GetItemsType() const = 0;
    // Replaces the list with a new one holding the source's entries, duplicates included, without
    // invoking anything. A missing source throws NullReferenceError; an entry the set cannot take
    // throws as Add does; in both cases the set is unchanged.
    virtual void Copy(const engine::Ref<BaseRuntimeSet>& set) = 0;
    // A new list of the current entries; later changes on either side do not reach the other.
    virtual std::vector<UntypedValue> GetItems() const = 0;

    static void Reflect(engine::TypeBuilder<BaseRuntimeSet>& type) {
        type.Base<engine::Asset>()
            .Field("AllowDuplicate", &BaseRuntimeSet::AllowDuplicate)
            .Field("SizeChanged", &BaseRuntimeSet::SizeChanged)
            .Field("ElementAdded", &BaseRuntimeSet::ElementAdded)
            .Field("ElementRemoved", &BaseRuntimeSet::ElementRemoved)
            .Method("Clear", &BaseRuntimeSet::Clear);
    }

protected:
    BaseRuntimeSet() = default;
};

}  // namespace Brenvale::SharedAssets::RuntimeSets
