/*
 * Ties an object's membership in a runtime set to the enabled state of a component. Enable and
 * disable each check their own flag and then go through the public add and remove operations,
 * which hand the target to the set as an untyped value. The set then decides whether the element
 * type fits and whether a duplicate is accepted.
 */
#include "game/shared_assets/tools/RuntimeSetUpdater.h"

#include <typeindex>
#include <typeinfo>

namespace Brenvale::SharedAssets::Tools {

void RuntimeSetUpdater::Reflect(engine::TypeBuilder<RuntimeSetUpdater>& type) {
    type.Base<engine::Component>()
        .Field("runtimeSet", &RuntimeSetUpdater::runtimeSet, engine::Access::Private)
        .Field("target", &RuntimeSetUpdater::target, engine::Access::Private)
        .Field("updateOnEnabled", &RuntimeSetUpdater::updateOnEnabled, engine::Access::Private)
        .Field("updateOnDisable", &RuntimeSetUpdater::updateOnDisable, engine::Access::Private)
        .Method("AddToRuntimeSet", &RuntimeSetUpdater::AddToRuntimeSet)
        .Method("RemoveFromRuntimeSet", &RuntimeSetUpdater::RemoveFromRuntimeSet);
}

void RuntimeSetUpdater::OnEnable() {
    if (updateOnEnabled) {
        AddToRuntimeSet();
    }
}

// Independent of the enable flag: with only this one on, the component removes a target that
// something else added.
void RuntimeSetUpdater::OnDisable() {
    if (updateOnDisable) {
        RemoveFromRuntimeSet();
    }
}

void RuntimeSetUpdater::AddToRuntimeSet() {
    // A missing target is passed as the absent value: object and text sets store it as an empty
    // entry, while vector sets throw.
    runtimeSet->Add(RuntimeSets::ToUntyped(target));
}

void RuntimeSetUpdater::RemoveFromRuntimeSet() {
    // Takes out only the first equal entry. If duplicates are allowed and the target was added
    // twice, one remains; if it is not in the set, nothing happens and no callback runs.
    runtimeSet->Remove(RuntimeSets::ToUntyped(target));
}

bool RuntimeSetUpdater::ValidateTarget(const engine::Ref<engine::Object>& targetToValidate) const {
    const engine::Object* object = targetToValidate.get();
    // The null test must precede typeid, which needs a live object to read its runtime class.
    return object != nullptr && std::type_index(typeid(*object)) == runtimeSet->GetItemsType();
}

}  // namespace Brenvale::SharedAssets::Tools
