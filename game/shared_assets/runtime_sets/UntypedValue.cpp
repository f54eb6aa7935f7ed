/*
 * Turns an untyped element into a short English phrase by testing the kinds it may hold one after
 * another.
 */
#include "game/shared_assets/runtime_sets/UntypedValue.h"

#include <typeinfo>

namespace Brenvale::SharedAssets::RuntimeSets {

std::string DescribeUntyped(const UntypedValue& value) {
    if (const auto* object = std::get_if<engine::Ref<engine::Object>>(&value)) {
        if (engine::Object* held = object->get()) {
            // Dereferencing inside typeid gives the object's runtime class, not engine::Object;
            // the null test above has to come first.
            return std::string("an object of type ") + engine::DemangledTypeName(typeid(*held));
        }
        return "nothing";
    }
    if (std::holds_alternative<std::string>(value)) {
        return "a text";
    }
    if (std::holds_alternative<engine::Vector2>(value)) {
        return "a 2D vector";
    }
    if (std::holds_alternative<engine::Vector3>(value)) {
        return "a 3D vector";
    }
    // Reached by the absent value and by any kind not tested above, with the same wording as a
    // null handle.
    return "nothing";
}

}  // namespace Brenvale::SharedAssets::RuntimeSets
