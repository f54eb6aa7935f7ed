#pragma once
// GenericVariable<T>: a shared variable holding one value of T. Every write stores the value and
// then notifies ValueChanged, without comparing with the old value.

#include <typeindex>
#include <typeinfo>
#include <utility>

#include "game/shared_assets/ValueTypeOf.h"
#include "game/shared_assets/variables/AbstractVariable.h"

namespace Brenvale::SharedAssets::Variables {

template <typename T>
class GenericVariable : public AbstractVariable {
public:
    using ValueT = T;

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        value = std::move(newValue);
        ValueChanged.Invoke();
    }
    // The type of the values this variable holds (the object type for handles).
    std::type_index ValueType() const { return TypeDescriptorOf<T>(); }

    operator T() const { return value; }

    const std::type_info* HeldValueType() const override {
        return &typeid(typename ValueTypeOf<T>::type);
    }

    static void Reflect(engine::TypeBuilder<GenericVariable>& type) {
        type.template Base<AbstractVariable>()
            .Field("value", &GenericVariable::value, engine::Access::Private)
            .Property("Value", &GenericVariable::Value, &GenericVariable::SetValue);
    }

protected:
    GenericVariable() = default;
    explicit GenericVariable(T initial) : value(std::move(initial)) {}

    T value{};
};

}  // namespace Brenvale::SharedAssets::Variables
