#pragma once
// VariableObserver: relays every change of one shared variable into a callback list of its own,
// so scene data can answer the change with bindings of its own scene. Subscribed exactly while
// enabled.

#include "engine/callbacks/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/shared_assets/TestAccess.h"
#include "game/shared_assets/variables/AbstractVariable.h"

namespace Runtime::Scripts::Observers {

class VariableObserver : public engine::Component {
    ENGINE_COMPONENT(VariableObserver)
public:
    VariableObserver() = default;

    engine::CallbackList<> ValueChanged;

    static void Reflect(engine::TypeBuilder<VariableObserver>& type);

protected:
    // A missing variable throws NullReferenceError from both steps.
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnVariableChanged();

    engine::Ref<Brenvale::SharedAssets::Variables::AbstractVariable> variable;

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;
};

}  // namespace Runtime::Scripts::Observers
