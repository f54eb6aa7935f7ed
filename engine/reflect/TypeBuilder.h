#pragma once
// TypeBuilder<T>: how a type describes itself to the data layer, in one static member next to
// the fields it names (so private fields can be listed):
//
//   static void Reflect(engine::TypeBuilder<RangeVariable>& type) {
//       type.Base<FloatVariable>()                         // fields and methods of the base
//           .Field("min", &RangeVariable::min)              // serialised; data name = code name
//           .Field("max", &RangeVariable::max)
//           .Field("secret", &RangeVariable::secret_, engine::Access::Private)
//           .Property("Value", &RangeVariable::Value, &RangeVariable::SetValue)
//           .Method("Raise", &RangeVariable::Raise);       // bindable from data, 0..4 parameters
//   }
//
// - A type without a Reflect of its own inherits its base's: IntVariable deriving from
//   GenericVariable<int> (whose Reflect lists `value`) needs none to get `value`.
// - Base<B>() links the base's description, built from B's Reflect even when B is never
//   registered by name (GenericVariable<int>). Without Base, an Object type's base is taken to
//   be Component, Asset or Object, so the engine's own members (`enabled`, `SetActive`) bind.
// - The execution order (`static constexpr int kExecutionOrder`), the required siblings
//   (`using RequiredComponents = engine::Requires<A, B>;`) and the life-cycle steps come from the
//   type itself; nothing to list here.
// - Methods: member functions (const or not) or functions taking `T&` first; return values are
//   ignored. Parameters: the field types, and objects as `U*`, `U&` or `Ref<U>`. Overloads need a
//   static_cast to pick one; several methods may share a name.
// - Property(name, getter, setter): either may be nullptr. A writable property binds as a
//   one-parameter method of its name, and reflective code can Get/Set it with a Variant.
// - AfterLoad(fn): runs after data was applied (keys sorted, caches rebuilt).
// Reflect must be public.

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/assets/Asset.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/CodecFactory.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace detail {

template <typename T, typename C, typename M>
class Member final : public MemberAccess {
public:
    explicit Member(M C::*member) : member_(member) {}
    void* Address(void* owner) const override {
        return &(static_cast<C&>(*static_cast<T*>(owner)).*member_);
    }

private:
    M C::*member_;
};

// --- callable shapes ------------------------------------------------------------------------

template <typename F>
struct Callable;
template <typename R, typename C, typename... P>
struct Callable<R (C::*)(P...)> {
    using Class = C;
    using Params = std::tuple<P...>;
    static constexpr bool kMember = true;
};
template <typename R, typename C, typename... P>
struct Callable<R (C::*)(P...) const> : Callable<R (C::*)(P...)> {};
template <typename R, typename C, typename... P>
struct Callable<R (C::*)(P...) noexcept> : Callable<R (C::*)(P...)> {};
template <typename R, typename C, typename... P>
struct Callable<R (C::*)(P...) const noexcept> : Callable<R (C::*)(P...)> {};
template <typename R, typename S, typename... P>
struct Callable<R (*)(S&, P...)> {
    using Class = std::remove_cv_t<S>;
    using Params = std::tuple<P...>;
    static constexpr bool kMember = false;
};
template <typename R, typename S, typename... P>
struct Callable<R (*)(S&, P...) noexcept> : Callable<R (*)(S&, P...)> {};

template <typename T, typename F, typename... P>
decltype(auto) Call(F fn, T& self, P&&... args) {
    if constexpr (Callable<F>::kMember) {
        return (static_cast<typename Callable<F>::Class&>(self).*fn)(std::forward<P>(args)...);
    } else {
        return fn(self, std::forward<P>(args)...);
    }
}

// The argument for parameter type P from the address of its decayed value.
template <typename P>
decltype(auto) ArgAt(const void* address) {
    using D = std::remove_cvref_t<P>;
    static_assert(!std::is_rvalue_reference_v<P>, "bindable methods take no rvalue references");
    if constexpr (std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>) {
        return *const_cast<D*>(static_cast<const D*>(address));
    } else {
        return *static_cast<const D*>(address);
    }
}

// --- static arguments ------------------------------------------------------------------------

template <typename D>
class ValueArg final : public StaticArg {
public:
    ValueArg(D value, const ValueCodec& codec) : value_(std::move(value)), codec_(codec) {}
    const void* Prepare() override { return &value_; }
    Json Write(WriteContext& context) const override { return codec_.Write(&value_, context); }

private:
    D value_;
    const ValueCodec& codec_;
};

// A `U*` parameter: the object, or null once it is gone.
template <typename U>
class PointerArg final : public StaticArg {
public:
    PointerArg(Ref<U> ref, const ValueCodec& codec) : ref_(std::move(ref)), codec_(codec) {}
    const void* Prepare() override {
        pointer_ = ref_.get();
        return &pointer_;
    }
    Json Write(WriteContext& context) const override { return codec_.Write(&ref_, context); }

private:
    Ref<U> ref_;
    U* pointer_ = nullptr;
    const ValueCodec& codec_;
};

// A `U&` parameter: the object itself; a missing one throws NullReferenceError.
template <typename U>
class ObjectArg final : public StaticArg {
public:
    ObjectArg(Ref<U> ref, const ValueCodec& codec) : ref_(std::move(ref)), codec_(codec) {}
    const void* Prepare() override { return &*ref_; }
    Json Write(WriteContext& context) const override { return codec_.Write(&ref_, context); }

private:
    Ref<U> ref_;
    const ValueCodec& codec_;
};

template <typename D>
std::unique_ptr<StaticArg> ReadValueArg(const Json& in, ReadContext& context,
                                        const ValueCodec& codec) {
    const std::size_t before = context.errorCount();
    D value{};
    codec.Read(in, &value, context);
    if (context.errorCount() != before) {
        return nullptr;
    }
    return std::make_unique<ValueArg<D>>(std::move(value), codec);
}

template <typename U, template <typename> class Holder>
std::unique_ptr<StaticArg> ReadObjectArg(const Json& in, ReadContext& context,
                                         const ValueCodec& codec) {
    const std::size_t before = context.errorCount();
    Ref<U> ref;
    codec.Read(in, &ref, context);
    if (context.errorCount() != before) {
        return nullptr;
    }
    return std::make_unique<Holder<U>>(std::move(ref), codec);
}

template <typename P>
ParamInfo MakeParam(TypeRegistry& registry) {
    using D = std::remove_cvref_t<P>;
    ParamInfo param;
    param.type = typeid(D);
    param.label = DemangledTypeName(typeid(D));
    if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_pointer_t<D>>) {
        using U = std::remove_cv_t<std::remove_pointer_t<D>>;
        param.codec = &registry.CodecFor<Ref<U>>();
        param.readStatic = &ReadObjectArg<U, PointerArg>;
    } else if constexpr (std::is_base_of_v<Object, D>) {
        static_assert(std::is_lvalue_reference_v<P>, "objects are passed by reference");
        param.codec = &registry.CodecFor<Ref<D>>();
        param.readStatic = &ReadObjectArg<D, ObjectArg>;
    } else if constexpr (CodecKindOf<D>() != CodecKind::None &&
                         CodecKindOf<D>() != CodecKind::Callback) {
        param.codec = &registry.CodecFor<D>();
        param.readStatic = &ReadValueArg<D>;
    }
    // Other parameter types bind only to lists that pass them.
    return param;
}

template <typename Tuple>
struct ParamList;
template <typename... P>
struct ParamList<std::tuple<P...>> {
    static std::vector<ParamInfo> Make(TypeRegistry& registry) {
        return {MakeParam<P>(registry)...};
    }
    template <typename T, typename F, std::size_t... I>
    static void Invoke(F fn, void* self, const void* const* argv, std::index_sequence<I...>) {
        (void)argv;
        Call(fn, *static_cast<T*>(self), ArgAt<P>(argv[I])...);
    }
};

// --- Reflect detection -----------------------------------------------------------------------

template <typename T>
concept HasOwnReflect = requires(TypeBuilder<T>& builder) {
    T::Reflect(builder);
};

template <typename F>
struct ReflectTarget {};
template <typename B>
struct ReflectTarget<void (*)(TypeBuilder<B>&)> {
    using type = B;
};

template <typename T>
concept HasInheritedReflect = !HasOwnReflect<T> && requires {
    typename ReflectTarget<decltype(&T::Reflect)>::type;
};

template <typename R>
struct RequiredList {};
template <typename... Ts>
struct RequiredList<Requires<Ts...>> {
    static void Add(TypeRegistry& registry, TypeInfo& info) {
        (info.AddRequired(&registry.InfoFor<Ts>()), ...);
    }
};

template <typename T>
constexpr TypeInfo::Kind KindOf() {
    if constexpr (std::is_base_of_v<GameObject, T>) {
        return TypeInfo::Kind::GameObject;
    } else if constexpr (std::is_base_of_v<Component, T>) {
        return TypeInfo::Kind::Component;
    } else if constexpr (std::is_base_of_v<Asset, T>) {
        return TypeInfo::Kind::Asset;
    } else if constexpr (std::is_base_of_v<Object, T>) {
        return TypeInfo::Kind::Object;
    } else {
        return TypeInfo::Kind::Struct;
    }
}

}  // namespace detail

template <typename T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    template <typename B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>,
                      "Base<B>() needs a base class of the type");
        TypeInfo& base = registry_.template InfoFor<B>();
        info_.SetBase(&base,
                      [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); });
        return *this;
    }

    template <typename M, typename C>
    TypeBuilder& Field(const char* name, M C::*member, Access access = Access::Public) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the type or a base");
        static_assert(!std::is_function_v<M>, "Field takes data members; use Method for functions");
        static_assert(detail::CodecKindOf<M>() != detail::CodecKind::None,
                      "unsupported field type (see engine/reflect/CodecFactory.h)");
        const ValueCodec& codec = registry_.template CodecFor<M>();
        info_.AddField(
            FieldInfo(name, codec, access, std::make_unique<detail::Member<T, C, M>>(member)));
        return *this;
    }

    template <typename F>
    TypeBuilder& Method(const char* name, F method) {
        using Shape = detail::Callable<F>;
        using Params = typename Shape::Params;
        static_assert(std::is_base_of_v<typename Shape::Class, T>,
                      "the method must belong to the type or a base");
        static_assert(std::tuple_size_v<Params> <= 4, "bindable methods take at most 4 arguments");
        info_.AddMethod(MethodInfo(
            name, detail::ParamList<Params>::Make(registry_),
            [method](void* self, const void* const* argv) {
                detail::ParamList<Params>::template Invoke<T>(
                    method, self, argv, std::make_index_sequence<std::tuple_size_v<Params>>());
            },
            info_));
        return *this;
    }

    template <typename G, typename S>
    TypeBuilder& Property(const char* name, G getter, S setter);

    template <typename F>
    TypeBuilder& AfterLoad(F hook) {
        info_.AddAfterLoad([hook](void* self) { detail::Call(hook, *static_cast<T*>(self)); });
        return *this;
    }

    TypeRegistry& registry() { return registry_; }
    TypeInfo& info() { return info_; }

private:
    TypeRegistry& registry_;
    TypeInfo& info_;
};

template <typename T>
template <typename G, typename S>
TypeBuilder<T>& TypeBuilder<T>::Property(const char* name, G getter, S setter) {
    constexpr bool kHasGetter = !std::is_same_v<G, std::nullptr_t>;
    constexpr bool kHasSetter = !std::is_same_v<S, std::nullptr_t>;
    static_assert(kHasGetter || kHasSetter, "a property needs a getter or a setter");

    PropertyInfo::Getter get;
    std::type_index type = typeid(void);
    std::string label;
    if constexpr (kHasGetter) {
        using R = std::remove_cvref_t<decltype(detail::Call(getter, std::declval<T&>()))>;
        type = typeid(R);
        label = DemangledTypeName(typeid(R));
        get = [getter](void* self) -> Variant {
            if constexpr (detail::VariantTraits<R>::kSupported) {
                return detail::VariantTraits<R>::To(detail::Call(getter, *static_cast<T*>(self)));
            } else {
                (void)self;
                return Variant();
            }
        };
    }
    PropertyInfo::Setter set;
    std::unique_ptr<MethodInfo> setterMethod;
    if constexpr (kHasSetter) {
        using Shape = detail::Callable<S>;
        using Params = typename Shape::Params;
        static_assert(std::tuple_size_v<Params> == 1, "a property setter takes one value");
        using V = std::tuple_element_t<0, Params>;
        using D = std::remove_cvref_t<V>;
        if constexpr (!kHasGetter) {
            type = typeid(D);
            label = DemangledTypeName(typeid(D));
        }
        const std::string propertyName = name;
        set = [setter, propertyName](void* self, const Variant& value) {
            if constexpr (detail::VariantTraits<D>::kSupported) {
                D converted{};
                if (!detail::VariantTraits<D>::From(value, converted)) {
                    throw ArgumentError("Property \"" + propertyName + "\" takes a " +
                                        DemangledTypeName(typeid(D)) + ", not " +
                                        VariantKindName(value) + ".");
                }
                detail::Call(setter, *static_cast<T*>(self), converted);
            } else {
                (void)self;
                (void)value;
                throw ArgumentError("Property \"" + propertyName +
                                    "\" cannot be set from an "
                                    "untyped value.");
            }
        };
        setterMethod = std::make_unique<MethodInfo>(
            name, detail::ParamList<Params>::Make(registry_),
            [setter](void* self, const void* const* argv) {
                detail::ParamList<Params>::template Invoke<T>(setter, self, argv,
                                                              std::make_index_sequence<1>());
            },
            info_);
    }
    info_.AddProperty(
        PropertyInfo(name, type, std::move(label), std::move(get), std::move(set), info_),
        std::move(setterMethod));
    return *this;
}

// --- TypeRegistry templates --------------------------------------------------------------------

template <typename T>
TypeInfo& TypeRegistry::InfoFor() {
    using U = std::remove_cv_t<T>;
    auto it = infos_.find(typeid(U));
    if (it != infos_.end()) {
        return *it->second;
    }
    return Build<U>();
}

template <typename T>
TypeInfo& TypeRegistry::Build() {
    constexpr TypeInfo::Kind kind = detail::KindOf<T>();
    // Inserted before Reflect runs, so types that mention themselves (a list of their own kind)
    // find their description.
    TypeInfo& info =
        Insert(std::make_unique<TypeInfo>(typeid(T), DemangledTypeName(typeid(T)), kind));
    if constexpr (kind != TypeInfo::Kind::Struct) {
        info.SetFromObject([](Object* object) -> void* { return dynamic_cast<T*>(object); });
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info.SetFactory([]() -> std::unique_ptr<Object> { return std::make_unique<T>(); });
        }
    }
    if constexpr (kind == TypeInfo::Kind::Component) {
        info.SetComponentData(ExecutionOrderOf<T>(), StepsOf<T>());
        if constexpr (detail::HasRequired<T>::value) {
            detail::RequiredList<typename T::RequiredComponents>::Add(*this, info);
        }
    }
    TypeBuilder<T> builder(*this, info);
    if constexpr (detail::HasOwnReflect<T>) {
        T::Reflect(builder);
    } else if constexpr (detail::HasInheritedReflect<T>) {
        builder.template Base<typename detail::ReflectTarget<decltype(&T::Reflect)>::type>();
    }
    if (info.base() == nullptr) {
        if constexpr (kind == TypeInfo::Kind::Component && !std::is_same_v<T, Component>) {
            builder.template Base<Component>();
        } else if constexpr (kind == TypeInfo::Kind::Asset && !std::is_same_v<T, Asset>) {
            builder.template Base<Asset>();
        } else if constexpr (kind != TypeInfo::Kind::Struct && !std::is_same_v<T, Object>) {
            builder.template Base<Object>();
        }
    }
    return info;
}

template <typename T>
TypeInfo& TypeRegistry::Register(std::string_view fullName) {
    TypeInfo& info = InfoFor<T>();
    Name(info, fullName);
    return info;
}

template <typename T>
TypeInfo& TypeRegistry::Register(std::string_view fullName, void (*reflect)(TypeBuilder<T>&)) {
    TypeInfo& existing = InfoFor<T>();
    // Registering again under the same name changes nothing (an area registered twice).
    const bool again = existing.named() && existing.name() == fullName;
    TypeInfo& info = Register<T>(fullName);
    if (!again) {
        TypeBuilder<T> builder(*this, info);
        reflect(builder);
    }
    return info;
}

template <typename T>
TypeInfo& TypeRegistry::RegisterAbstract(std::string_view fullName) {
    TypeInfo& info = Register<T>(fullName);
    info.SetFactory(nullptr);
    return info;
}

template <typename T>
TypeInfo& TypeRegistry::RegisterAbstract(std::string_view fullName,
                                         void (*reflect)(TypeBuilder<T>&)) {
    TypeInfo& info = Register<T>(fullName, reflect);
    info.SetFactory(nullptr);
    return info;
}

template <typename E>
void TypeRegistry::RegisterEnum(std::string_view fullName,
                                std::initializer_list<std::pair<const char*, E>> members) {
    static_assert(std::is_enum_v<E>, "RegisterEnum takes an enumeration");
    EnumInfo info;
    info.name = std::string(fullName);
    for (const auto& member : members) {
        info.members.emplace_back(
            member.first,
            static_cast<long long>(static_cast<std::underlying_type_t<E>>(member.second)));
    }
    AddEnum(typeid(E), std::move(info));
}

template <typename M>
const ValueCodec& TypeRegistry::CodecFor() {
    if (const ValueCodec* found = FindCodec(typeid(M))) {
        return *found;
    }
    constexpr detail::CodecKind kind = detail::CodecKindOf<M>();
    static_assert(kind != detail::CodecKind::None,
                  "unsupported field type (see engine/reflect/CodecFactory.h)");
    if constexpr (kind == detail::CodecKind::Primitive) {
        return InsertCodec(typeid(M), detail::MakePrimitiveCodec<M>());
    } else if constexpr (kind == detail::CodecKind::Enum) {
        return InsertCodec(typeid(M), std::make_unique<EnumCodec<M>>());
    } else if constexpr (kind == detail::CodecKind::Ref) {
        return InsertCodec(typeid(M),
                           std::make_unique<RefCodec<typename detail::IsRef<M>::Target>>());
    } else if constexpr (kind == detail::CodecKind::List) {
        using E = typename detail::IsVector<M>::Element;
        const ValueCodec& element = CodecFor<E>();
        return InsertCodec(typeid(M), std::make_unique<ListCodec<E>>(element));
    } else if constexpr (kind == detail::CodecKind::Callback) {
        using Codec =
            typename detail::CallbackCodecFor<M, decltype(detail::CallbackArgsOf(
                                                     static_cast<const M*>(nullptr)))>::type;
        return InsertCodec(typeid(M), std::make_unique<Codec>());
    } else {
        // The codec goes in first: the value's fields may be lists of its own kind.
        auto codec = std::make_unique<StructCodec<M>>();
        StructCodec<M>& ref = *codec;
        InsertCodec(typeid(M), std::move(codec));
        ref.SetInfo(&InfoFor<M>());
        return ref;
    }
}

}  // namespace engine
