/*
 * Sorts field types into codec kinds at compile time and creates the codecs of the primitive ones.
 * CodecKindOf runs its tests in a fixed order and the first match decides, with the vector and
 * callback traits above it recognising those templates. MakePrimitiveCodec is meant only for types
 * that CodecKindOf reports as Primitive, so the two type lists must be kept in step.
 */
#pragma once
// Which codec serves which field type. Supported: bool, int, float, std::string,
// std::optional<std::string>, enumerations, Vector2/3/4, Quaternion, Color, LayerMask, Ref<T>,
// std::vector of any of these, callback lists (and classes derived from them), and nested value
// classes described by a Reflect function.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/callbacks/CallbackList.h"
#include "engine/reflect/CallbackCodec.h"
#include "engine/reflect/EnumCodec.h"
#include "engine/reflect/ListCodec.h"
#include "engine/reflect/PrimitiveCodecs.h"
#include "engine/reflect/RefCodec.h"
#include "engine/reflect/StructCodec.h"
#include "engine/reflect/Variant.h"

namespace engine {

class TypeRegistry;

namespace detail {

// Element exists only in the vector specialization, so test value before naming it. Vectors with a
// custom allocator do not match.
template <typename T>
struct IsVector : std::false_type {};
template <typename E>
struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};

// Holds for a callback list and for classes publicly derived from one, since deduction accepts a
// pointer to a derived class.
template <typename M>
concept IsCallbackList = requires(const M* m) {
    detail::CallbackArgsOf(m);
};

// The tuple only carries the argument types: with std::tuple<int, float> the type is
// CallbackCodec<M, int, float>.
template <typename M, typename Tuple>
struct CallbackCodecFor;
template <typename M, typename... Args>
struct CallbackCodecFor<M, std::tuple<Args...>> {
    using type = CallbackCodec<M, Args...>;
};

enum class CodecKind { None, Primitive, Enum, Ref, List, Callback, Struct };

// None marks an unsupported type. The test for plain classes comes last because strings, vectors
// and callback lists are classes too.
template <typename M>
constexpr CodecKind CodecKindOf() {
    if constexpr (std::is_same_v<M, bool> || std::is_same_v<M, int> || std::is_same_v<M, float> ||
                  std::is_same_v<M, std::string> || std::is_same_v<M, std::optional<std::string>> ||
                  std::is_same_v<M, Vector2> || std::is_same_v<M, Vector3> ||
                  std::is_same_v<M, Vector4> || std::is_same_v<M, Quaternion> ||
                  std::is_same_v<M, Color> || std::is_same_v<M, LayerMask>) {
        return CodecKind::Primitive;
    } else if constexpr (std::is_enum_v<M>) {
        return CodecKind::Enum;
    } else if constexpr (IsRef<M>::value) {
        return CodecKind::Ref;
    } else if constexpr (IsVector<M>::value) {
        // A list is supported only if its element is. For a vector of vectors of int, the inner
        // vector yields List, so the outer one does too; a vector of raw pointers yields None.
        return CodecKindOf<typename IsVector<M>::Element>() == CodecKind::None ? CodecKind::None
                                                                               : CodecKind::List;
    } else if constexpr (IsCallbackList<M>) {
        return CodecKind::Callback;
    } else if constexpr (std::is_class_v<M> && !std::is_base_of_v<Object, M> &&
                         std::is_default_constructible_v<M> && std::is_copy_assignable_v<M>) {
        // The type must be default constructible and copy assignable, and must not derive from
        // Object. Whether it has a Reflect function is not tested here.
        return CodecKind::Struct;
    } else {
        return CodecKind::None;
    }
}

template <typename M>
std::unique_ptr<ValueCodec> MakePrimitiveCodec() {
    if constexpr (std::is_same_v<M, bool>) {
        return std::make_unique<BoolCodec>();
    } else if constexpr (std::is_same_v<M, int>) {
        return std::make_unique<IntCodec>();
    } else if constexpr (std::is_same_v<M, float>) {
        return std::make_unique<FloatCodec>();
    } else if constexpr (std::is_same_v<M, std::string>) {
        return std::make_unique<StringCodec>();
    } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
        return std::make_unique<OptionalStringCodec>();
    } else if constexpr (std::is_same_v<M, Vector2>) {
        return std::make_unique<Vector2Codec>();
    } else if constexpr (std::is_same_v<M, Vector3>) {
        return std::make_unique<Vector3Codec>();
    } else if constexpr (std::is_same_v<M, Vector4>) {
        return std::make_unique<Vector4Codec>();
    } else if constexpr (std::is_same_v<M, Quaternion>) {
        return std::make_unique<QuaternionCodec>();
    } else if constexpr (std::is_same_v<M, Color>) {
        return std::make_unique<ColorCodec>();
    } else {
        // This takes whatever no branch above names. A type added to the Primitive test in
        // CodecKindOf needs its own branch here, or it would get the layer mask codec.
        return std::make_unique<LayerMaskCodec>();
    }
}

}  // namespace detail

}  // namespace engine
