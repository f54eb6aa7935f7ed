#pragma once
// RuntimeSet<T>: a runtime set of one element type. `Items` is the live list itself, shared with
// whoever obtained it (a set reference's Value): Add and Remove change it in place, Copy puts a
// new list in its stead. Membership is a linear scan from the first entry.

#include <algorithm>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "game/shared_assets/runtime_sets/BaseRuntimeSet.h"
#include "game/shared_assets/runtime_sets/SetElement.h"

namespace Brenvale::SharedAssets::RuntimeSets {

template <typename T>
class RuntimeSet : public BaseRuntimeSet {
public:
    using Element = SetElement<T>;
    using List = std::vector<T>;

    std::shared_ptr<List> Items = std::make_shared<List>();

    int Count() const override { return static_cast<int>(Items->size()); }

    void Add(const T& element) {
        if (!AllowDuplicate && Find(element) != Items->end()) {
            return;
        }
        Items->push_back(element);
        SizeChanged.Invoke();
        ElementAdded.Invoke(Element::ToUntyped(element));
    }

    void Remove(const T& element) {
        const auto found = Find(element);
        if (found == Items->end()) {
            return;
        }
        Items->erase(found);
        SizeChanged.Invoke();
        ElementRemoved.Invoke(Element::ToUntyped(element));
    }

    void Add(const UntypedValue& element) override { Add(Element::FromUntyped(element, *this)); }
    void Remove(const UntypedValue& element) override {
        Remove(Element::FromUntyped(element, *this));
    }

    void Clear() override { Items->clear(); }

    std::type_index GetItemsType() const override {
        return std::type_index(typeid(typename Element::Type));
    }

    void Copy(const engine::Ref<BaseRuntimeSet>& set) override {
        const std::vector<UntypedValue> source = set->GetItems();
        auto copied = std::make_shared<List>();
        copied->reserve(source.size());
        for (const UntypedValue& entry : source) {
            copied->push_back(Element::FromUntyped(entry, *this));
        }
        Items = std::move(copied);
    }

    std::vector<UntypedValue> GetItems() const override {
        std::vector<UntypedValue> items;
        items.reserve(Items->size());
        for (const T& entry : *Items) {
            items.push_back(Element::ToUntyped(entry));
        }
        return items;
    }

    // Data lists the initial members under "Items"; they become the live list once loaded.
    static void Reflect(engine::TypeBuilder<RuntimeSet>& type) {
        type.template Base<BaseRuntimeSet>()
            .Field("Items", &RuntimeSet::storedItems_)
            .AfterLoad(+[](RuntimeSet& set) {
                *set.Items = std::move(set.storedItems_);
                set.storedItems_.clear();
            });
    }

protected:
    RuntimeSet() = default;

private:
    List storedItems_;

    typename List::iterator Find(const T& element) {
        return std::find_if(Items->begin(), Items->end(),
                            [&](const T& entry) { return Element::Equal(entry, element); });
    }
};

}  // namespace Brenvale::SharedAssets::RuntimeSets
