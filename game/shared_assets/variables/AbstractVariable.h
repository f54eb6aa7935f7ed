#pragma once
// AbstractVariable: the base of every shared variable asset. It only carries the change
// notification; the typed value lives in GenericVariable<T>.

#include "engine/assets/Asset.h"
#include "engine/callbacks/CallbackList.h"
#include "engine/reflect/TypeBuilder.h"

namespace Brenvale::SharedAssets::Variables {

class AbstractVariable : public engine::Asset {
public:
    AbstractVariable() = default;

    // Invoked after every write of the value, also one that writes the value already held.
    engine::CallbackList<> ValueChanged;

    static void Reflect(engine::TypeBuilder<AbstractVariable>& type) {
        type.Base<engine::Asset>().Field("ValueChanged", &AbstractVariable::ValueChanged);
    }
};

}  // namespace Brenvale::SharedAssets::Variables
