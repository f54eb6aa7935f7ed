/*
 * Passes a shared variable's change signal on to this component's own callback list, subscribing
 * on enable and unsubscribing on disable.
 */
#include "game/shared_assets/observers/VariableObserver.h"

namespace Runtime::Scripts::Observers {

void VariableObserver::Reflect(engine::TypeBuilder<VariableObserver>& type) {
    type.Base<engine::Component>()
        .Field("variable", &VariableObserver::variable, engine::Access::Private)
        .Field("ValueChanged", &VariableObserver::ValueChanged);
}

void VariableObserver::OnEnable() {
    variable->ValueChanged.AddListener(this, &VariableObserver::OnVariableChanged);
}

void VariableObserver::OnDisable() {
    // Names the same object and method pair that OnEnable added.
    variable->ValueChanged.RemoveListener(this, &VariableObserver::OnVariableChanged);
}

void VariableObserver::OnVariableChanged() {
    // Carries no value, so callbacks that need it must read the variable.
    ValueChanged.Invoke();
}

}  // namespace Runtime::Scripts::Observers
