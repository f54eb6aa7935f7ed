/*
 * Binds the untyped reference code to a concrete U. ReadReference works on Object pointers alone;
 * WantOf<U> hands it the type, a way to pick a U from a GameObject and a test for U, and RefCodec
 * turns the accepted pointer back into a Ref<U>.
 */
#pragma once
// The codec of Ref<U> fields: references to scene objects, components, assets and templates.
// U must be complete where the field is reflected.

#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/reflect/References.h"
#include "engine/reflect/ValueCodec.h"

namespace engine {

namespace detail {

template <typename U>
Object* PickFromObject(GameObject& object) {
    if constexpr (std::is_same_v<U, Object> || std::is_same_v<U, GameObject>) {
        return &object;
    } else if constexpr (std::is_base_of_v<Component, U>) {
        return object.GetComponent<U>();
    } else {
        (void)object;
        // WantOf names this function even for types that get a null pick, so it has to compile for
        // asset types as well.
        return nullptr;
    }
}

template <typename U>
bool AcceptsObject(Object* object) {
    return dynamic_cast<U*>(object) != nullptr;
}

template <typename U>
ReferenceWant WantOf() {
    constexpr bool canBeSceneObject = std::is_same_v<U, Object> ||
                                      std::is_base_of_v<GameObject, U> ||
                                      std::is_base_of_v<Component, U>;
    // A null pick tells ReadReference that a U cannot be found on a scene object, so naming an
    // object without a "component" is an error.
    return ReferenceWant{&typeid(U), canBeSceneObject ? &PickFromObject<U> : nullptr,
                         &AcceptsObject<U>};
}

}  // namespace detail

template <typename U>
class RefCodec final : public TypedCodec<Ref<U>> {
public:
    std::string Describe() const override {
        return std::string("a reference to a ") + DemangledTypeName(typeid(U)) + " or null";
    }

protected:
    void ReadValue(const Json& in, Ref<U>& value, ReadContext& context) const override {
        bool ok = true;
        Object* object = ReadReference(in, context, detail::WantOf<U>(), ok);
        // ok separates a null reference, which clears the field, from a failed read, which leaves
        // the field as it was.
        if (ok) {
            value = Ref<U>(object != nullptr ? dynamic_cast<U*>(object) : nullptr);
        }
    }
    Json WriteValue(const Ref<U>& value, WriteContext& context) const override {
        return WriteReference(value.get(), context);
    }
};

}  // namespace engine
