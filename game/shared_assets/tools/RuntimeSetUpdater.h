#pragma once
// RuntimeSetUpdater: keeps one object a member of a runtime set while it is enabled (adds at
// enable, removes at disable; each step can be switched off). Whether the set takes the target
// is the set's business: a set refusing duplicates ignores a second updater of the same target.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/shared_assets/TestAccess.h"
#include "game/shared_assets/runtime_sets/BaseRuntimeSet.h"

namespace Brenvale::SharedAssets::Tools {

class RuntimeSetUpdater : public engine::Component {
    ENGINE_COMPONENT(RuntimeSetUpdater)
public:
    RuntimeSetUpdater() = default;

    // The set's Add and Remove with the target, whatever the flags.
    void AddToRuntimeSet();
    void RemoveFromRuntimeSet();

    // Configuration check for the tools: true exactly when the target's class is the set's
    // element type (a subclass fails, although the set itself would take it).
    bool ValidateTarget(const engine::Ref<engine::Object>& targetToValidate) const;

    static void Reflect(engine::TypeBuilder<RuntimeSetUpdater>& type);

protected:
    // A missing set throws NullReferenceError when a step would touch it.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    engine::Ref<RuntimeSets::BaseRuntimeSet> runtimeSet;
    engine::Ref<engine::Object> target;
    bool updateOnEnabled = true;
    bool updateOnDisable = true;
};

}  // namespace Brenvale::SharedAssets::Tools
