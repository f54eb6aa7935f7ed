/*
 * Supplies the per-type policy that RuntimeSet<T> relies on for everything it cannot do
 * generically. An untyped Add or Remove first passes through FromUntyped, then the typed overload
 * searches the list with Equal, and ToUntyped produces the argument for the element callbacks.
 * FromUntyped either returns a T or throws, and it runs before the list is touched, so a refused
 * element leaves the set as it was. The set is passed along only to label the error.
 */
#pragma once
// SetElement<T>: how one element type of a runtime set converts to and from an untyped value and
// which equality the membership test uses: identity for objects, ordinal for texts, exact
// component equality for vectors (0 equals -0; a NaN component never matches).

#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/shared_assets/runtime_sets/UntypedValue.h"

namespace Brenvale::SharedAssets::RuntimeSets {

namespace detail {
// Being noreturn lets the FromUntyped functions end in a call to it without a return statement
// after it.
[[noreturn]] void ThrowCannotTake(const engine::Object& set, const UntypedValue& value,
                                  const char* elementType);
[[noreturn]] void ThrowAbsentVector(const engine::Object& set, const char* elementType);
}  // namespace detail

// Left undefined on purpose of the scheme: a RuntimeSet of a type without a specialization below
// fails to compile instead of falling back to some default equality.
template <typename T>
struct SetElement;

// Scene objects, transforms: an absent element stays absent, a subclass passes.
template <typename U>
struct SetElement<engine::Ref<U>> {
    using Type = U;
    static UntypedValue ToUntyped(const engine::Ref<U>& element) {
        // The qualification is needed because the member of the same name hides the namespace
        // function. That function turns an empty handle into the absent value.
        return RuntimeSets::ToUntyped(engine::Ref<engine::Object>(element));
    }
    static engine::Ref<U> FromUntyped(const UntypedValue& value, const engine::Object& set) {
        if (std::holds_alternative<std::monostate>(value)) {
            return {};
        }
        // Absence can arrive in two forms, as an empty variant or as an object handle holding
        // null; both become an empty handle, which the set stores like any other entry.
        if (const auto* object = std::get_if<engine::Ref<engine::Object>>(&value)) {
            engine::Object* held = object->get();
            if (held == nullptr) {
                return {};
            }
            // The cast checks the runtime class, so an object of U or of a class derived from it
            // passes. Any other object falls out of the block to the throw, as does a text or a
            // vector.
            if (U* typed = dynamic_cast<U*>(held)) {
                return engine::Ref<U>(typed);
            }
        }
        detail::ThrowCannotTake(set, value, engine::DemangledTypeName(typeid(U)));
    }
    static bool Equal(const engine::Ref<U>& a, const engine::Ref<U>& b) { return a == b; }
};

// Texts: an absent element stays absent.
template <>
struct SetElement<std::optional<std::string>> {
    using Type = std::string;
    static UntypedValue ToUntyped(const std::optional<std::string>& element) {
        // Only a missing optional becomes the absent value; an empty text is still a text and
        // survives the round trip as one.
        return element ? UntypedValue(*element) : UntypedValue();
    }
    static std::optional<std::string> FromUntyped(const UntypedValue& value,
                                                  const engine::Object& set) {
        if (std::holds_alternative<std::monostate>(value)) {
            return std::nullopt;
        }
        if (const auto* text = std::get_if<std::string>(&value)) {
            return *text;
        }
        // A null object handle also counts as an absent text, while a handle to a real object goes
        // on to the throw.
        if (const auto* object = std::get_if<engine::Ref<engine::Object>>(&value);
            object != nullptr && !*object) {
            return std::nullopt;
        }
        detail::ThrowCannotTake(set, value, "text");
    }
    // Two absent texts are equal, but an absent text differs from an empty one. With duplicates
    // off, a set can therefore hold one of each.
    static bool Equal(const std::optional<std::string>& a, const std::optional<std::string>& b) {
        return a == b;
    }
};

// Vectors travel as copies; an absent element cannot become a vector.
template <typename V>
struct VectorSetElement {
    using Type = V;
    static UntypedValue ToUntyped(const V& element) { return element; }
    static V FromUntyped(const UntypedValue& value, const engine::Object& set) {
        if (const auto* vector = std::get_if<V>(&value)) {
            return *vector;
        }
        // Separates nothing given from the wrong thing given: an empty variant or a null handle
        // raises NullReferenceError, whereas a text, a live object or a vector of the other
        // dimension raises InvalidCastError.
        const auto* object = std::get_if<engine::Ref<engine::Object>>(&value);
        if (std::holds_alternative<std::monostate>(value) || (object != nullptr && !*object)) {
            detail::ThrowAbsentVector(set, engine::DemangledTypeName(typeid(V)));
        }
        detail::ThrowCannotTake(set, value, engine::DemangledTypeName(typeid(V)));
    }
};

// Equal sits in each specialization because the components to compare differ. As a NaN component
// matches nothing, a vector containing one is added again even with duplicates off, and Remove
// never finds it.
template <>
struct SetElement<engine::Vector2> : VectorSetElement<engine::Vector2> {
    static bool Equal(const engine::Vector2& a, const engine::Vector2& b) {
        return a.x == b.x && a.y == b.y;
    }
};

// The match has no tolerance: (1, 2, 3) and (1, 2, 3.0001) are separate entries, so removal needs
// exactly the components that were added.
template <>
struct SetElement<engine::Vector3> : VectorSetElement<engine::Vector3> {
    static bool Equal(const engine::Vector3& a, const engine::Vector3& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
};

}  // namespace Brenvale::SharedAssets::RuntimeSets
