#pragma once
// The run-time type a shared asset reports for its stored type: handles and optional texts
// report the object or text type they stand for, so the answer can be compared with the type of
// an actual object (typeid(*object)).

#include <optional>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Object.h"

namespace Brenvale::SharedAssets {

template <typename T>
struct ValueTypeOf {
    using type = T;
};
template <typename T>
struct ValueTypeOf<engine::Ref<T>> {
    using type = T;
};
template <typename T>
struct ValueTypeOf<std::optional<T>> {
    using type = T;
};

template <typename T>
std::type_index TypeDescriptorOf() {
    return std::type_index(typeid(typename ValueTypeOf<T>::type));
}

}  // namespace Brenvale::SharedAssets
