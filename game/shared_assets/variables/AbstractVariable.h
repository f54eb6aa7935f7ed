#pragma once
// AbstractVariable: the base of every shared variable asset. It only carries the change
// notification; the typed value lives in GenericVariable<T>.

#include <typeinfo>

#include "engine/assets/Asset.h"
#include "engine/callbacks/CallbackList.h"
#include "engine/reflect/TypeBuilder.h"

namespace Brenvale::SharedAssets::Variables {

class AbstractVariable : public engine::Asset {
public:
    AbstractVariable() = default;

    // Invoked after every write of the value, also one that writes the value already held.
    engine::CallbackList<> ValueChanged;

    // The type a variable of unknown T reports through its ValueType, or nullptr for a variable
    // that has no typed value. Tools that do not know T (the registerer's check) read it.
    virtual const std::type_info* HeldValueType() const { return nullptr; }

    static void Reflect(engine::TypeBuilder<AbstractVariable>& type) {
        type.Base<engine::Asset>().Field("ValueChanged", &AbstractVariable::ValueChanged);
    }
};

}  // namespace Brenvale::SharedAssets::Variables
