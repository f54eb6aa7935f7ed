#pragma once
// TypeRegistry: the types data may name, by full name. Each test can build its own; a World's
// data layer (the AssetDatabase) reads through one. Registration is explicit: every folder has a
// Register<Area>Types(TypeRegistry&) function that lists its types.
//
//   registry.Register<IntVariable>("Brenvale::SharedAssets::Variables::IntVariable");
//   registry.RegisterAbstract<AbstractVariable>("Brenvale::SharedAssets::Variables::AbstractVariable");
//   registry.RegisterEnum<Timer::TimeScale>("Brenvale::CommonTools::Timer::TimeScale",
//                                           {{"Scaled", Timer::TimeScale::Scaled}, ...});
//
// A type describes itself in `static void Reflect(engine::TypeBuilder<T>&)` (TypeBuilder.h).
// Types reached only as a base or as a nested value (GenericVariable<int>) are described from
// their Reflect on first use without a name: their fields and methods serve their subclasses,
// but data cannot name them.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/ValueCodec.h"

namespace engine {

template <typename T>
class TypeBuilder;

class TypeRegistry {
public:
    TypeRegistry();
    ~TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // Registers T under its full name. A concrete, default-constructible Object type gets a
    // factory, so data can create it; any other type (a nested value) is only named. Throws
    // ArgumentError when the name or the type is already registered otherwise.
    template <typename T>
    TypeInfo& Register(std::string_view fullName);
    // The same with a describing function for types that cannot carry a Reflect member (engine
    // types, maths values).
    template <typename T>
    TypeInfo& Register(std::string_view fullName, void (*reflect)(TypeBuilder<T>&));
    // Registers T by name without a factory: data may refer to it but cannot create it.
    template <typename T>
    TypeInfo& RegisterAbstract(std::string_view fullName);
    template <typename T>
    TypeInfo& RegisterAbstract(std::string_view fullName, void (*reflect)(TypeBuilder<T>&));

    // Member names of an enumeration, so data may write members by name.
    template <typename E>
    void RegisterEnum(std::string_view fullName,
                      std::initializer_list<std::pair<const char*, E>> members);

    // The description of T, built from its Reflect on first use.
    template <typename T>
    TypeInfo& InfoFor();
    // The codec of a field type, made on first use.
    template <typename M>
    const ValueCodec& CodecFor();

    // --- lookups (reading data needs only these) ---
    // By full name or by any unique trailing part of it ("IntVariable",
    // "Variables::IntVariable"); null with `error` set ("unknown type \"X\"", or ambiguous).
    const TypeInfo* Resolve(std::string_view dataName, std::string& error) const;
    const TypeInfo* Find(std::string_view dataName) const;
    const TypeInfo* InfoOf(const std::type_info& type) const;
    // The description of an object's dynamic type, or null when it is not known.
    const TypeInfo* InfoOf(const Object& object) const;
    const EnumInfo* FindEnum(std::type_index type) const;
    // Every named type, in registration order.
    const std::vector<const TypeInfo*>& namedTypes() const { return named_; }

private:
    template <typename T>
    TypeInfo& Build();
    void Name(TypeInfo& info, std::string_view fullName);
    TypeInfo& Insert(std::unique_ptr<TypeInfo> info);
    const ValueCodec* FindCodec(std::type_index type) const;
    const ValueCodec& InsertCodec(std::type_index type, std::unique_ptr<ValueCodec> codec);
    void AddEnum(std::type_index type, EnumInfo info);

    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> infos_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    // Every "::"-separated trailing part of every registered name.
    std::unordered_map<std::string, std::vector<TypeInfo*>> bySuffix_;
    std::vector<const TypeInfo*> named_;
    std::unordered_map<std::type_index, std::unique_ptr<ValueCodec>> codecs_;
    std::unordered_map<std::type_index, EnumInfo> enums_;
};

}  // namespace engine

// The template members above are defined with the builder.
#include "engine/reflect/TypeBuilder.h"
