#pragma once
// Variant: an untyped value for reflective writes and reads of properties (a variable's "Value"
// set without knowing its type). Objects of every kind travel as Ref<Object>.

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

using Variant = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3,
                             Vector4, Quaternion, Color, Ref<Object>>;

namespace detail {

template <typename T>
struct IsRef : std::false_type {};
template <typename U>
struct IsRef<Ref<U>> : std::true_type {
    using Target = U;
};

template <typename T>
inline constexpr bool kIsVariantValue =
    std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color>;

// How a value of type D (a decayed parameter or property type) converts to and from a Variant.
// `Supported` is false for types a Variant cannot carry (lists, structs).
template <typename D, typename = void>
struct VariantTraits {
    static constexpr bool kSupported = false;
};

template <typename D>
struct VariantTraits<D, std::enable_if_t<kIsVariantValue<D>>> {
    static constexpr bool kSupported = true;
    static Variant To(const D& value) { return value; }
    static bool From(const Variant& v, D& out) {
        if (const D* held = std::get_if<D>(&v)) {
            out = *held;
            return true;
        }
        // Whole numbers widen to float, as they would in data.
        if constexpr (std::is_same_v<D, float>) {
            if (const int* i = std::get_if<int>(&v)) {
                out = static_cast<float>(*i);
                return true;
            }
        }
        return false;
    }
};

template <typename D>
struct VariantTraits<D, std::enable_if_t<std::is_enum_v<D>>> {
    static constexpr bool kSupported = true;
    static Variant To(const D& value) { return static_cast<int>(value); }
    static bool From(const Variant& v, D& out) {
        if (const int* i = std::get_if<int>(&v)) {
            out = static_cast<D>(*i);
            return true;
        }
        return false;
    }
};

template <>
struct VariantTraits<std::optional<std::string>> {
    static constexpr bool kSupported = true;
    static Variant To(const std::optional<std::string>& value) {
        return value ? Variant(*value) : Variant();
    }
    static bool From(const Variant& v, std::optional<std::string>& out) {
        if (std::holds_alternative<std::monostate>(v)) {
            out.reset();
            return true;
        }
        if (const std::string* s = std::get_if<std::string>(&v)) {
            out = *s;
            return true;
        }
        return false;
    }
};

// An object reference: null, or an object that is a U.
template <typename U>
bool ObjectFromVariant(const Variant& v, U*& out) {
    if (std::holds_alternative<std::monostate>(v)) {
        out = nullptr;
        return true;
    }
    if (const Ref<Object>* ref = std::get_if<Ref<Object>>(&v)) {
        Object* object = ref->get();
        if (object == nullptr) {
            out = nullptr;
            return true;
        }
        out = dynamic_cast<U*>(object);
        return out != nullptr;
    }
    return false;
}

template <typename U>
struct VariantTraits<Ref<U>> {
    static constexpr bool kSupported = true;
    static Variant To(const Ref<U>& value) { return Ref<Object>(value.get()); }
    static bool From(const Variant& v, Ref<U>& out) {
        U* object = nullptr;
        if (!ObjectFromVariant<U>(v, object)) {
            return false;
        }
        out = Ref<U>(object);
        return true;
    }
};

template <typename U>
struct VariantTraits<U*, std::enable_if_t<std::is_base_of_v<Object, U>>> {
    static constexpr bool kSupported = true;
    static Variant To(U* value) { return Ref<Object>(static_cast<Object*>(value)); }
    static bool From(const Variant& v, U*& out) { return ObjectFromVariant<U>(v, out); }
};

}  // namespace detail

// Short text naming what a Variant holds, for error messages.
const char* VariantKindName(const Variant& value);

}  // namespace engine
