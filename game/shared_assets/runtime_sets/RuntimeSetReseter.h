#pragma once
// RuntimeSetReseter<T>: empties a typed set's Items in place each time it is enabled, without
// invoking any of the set's callbacks. It runs at order -100: after the set overwriters (-500)
// and before the components of the default order, such as the set updaters, in one scene load.
// Element types close it in subclasses.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/shared_assets/TestAccess.h"
#include "game/shared_assets/runtime_sets/RuntimeSet.h"

namespace Brenvale::SharedAssets::RuntimeSets {

template <typename T>
class RuntimeSetReseter : public engine::Component {
    ENGINE_COMPONENT(RuntimeSetReseter)
public:
    static constexpr int kExecutionOrder = -100;

    static void Reflect(engine::TypeBuilder<RuntimeSetReseter>& type) {
        type.template Base<engine::Component>().Field("runtimeSet", &RuntimeSetReseter::runtimeSet,
                                                      engine::Access::Private);
    }

protected:
    RuntimeSetReseter() = default;

    // A missing set throws NullReferenceError.
    void OnEnable() override { runtimeSet->Items->clear(); }

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    engine::Ref<RuntimeSet<T>> runtimeSet;
};

}  // namespace Brenvale::SharedAssets::RuntimeSets
