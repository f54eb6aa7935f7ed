#pragma once
// What the data layer knows of one C++ type: its name, base, factory, serialised fields, bindable
// methods and properties, and for components the execution order, the required siblings and the
// life-cycle steps it implements. TypeBuilder<T> fills it from the type's Reflect function.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Steps.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Variant.h"

namespace engine {

class Object;
class TypeInfo;
class ValueCodec;
class ReadContext;
class WriteContext;

// Whether a field is part of the type's public face (copied by reflective component copies) or
// only stored.
enum class Access { Public, Private };

namespace detail {
class MemberAccess {
public:
    virtual ~MemberAccess() = default;
    // `owner` points at the declaring type's object; returns the field's address.
    virtual void* Address(void* owner) const = 0;
};
}  // namespace detail

class FieldInfo {
public:
    FieldInfo(std::string name, const ValueCodec& codec, Access access,
              std::unique_ptr<detail::MemberAccess> member)
        : name_(std::move(name)), codec_(&codec), access_(access), member_(std::move(member)) {}

    const std::string& name() const { return name_; }
    const ValueCodec& codec() const { return *codec_; }
    Access access() const { return access_; }
    // `owner` points at an object of the type that declared the field.
    void* Address(void* owner) const { return member_->Address(owner); }

private:
    std::string name_;
    const ValueCodec* codec_;
    Access access_;
    std::unique_ptr<detail::MemberAccess> member_;
};

// One argument fixed in data for a call ("arg": 0.5). Prepare gives the address the method reads
// its parameter from; it throws NullReferenceError when a required object is gone.
class StaticArg {
public:
    virtual ~StaticArg() = default;
    virtual const void* Prepare() = 0;
    virtual Json Write(WriteContext& context) const = 0;
};

struct ParamInfo {
    std::type_index type = typeid(void);  // the decayed parameter type
    std::string label;                    // for messages: "float", "engine::Transform"
    // Reads a static argument of this parameter's type; null after reporting why.
    std::unique_ptr<StaticArg> (*readStatic)(const Json& in, ReadContext& context,
                                             const ValueCodec& codec) = nullptr;
    const ValueCodec* codec = nullptr;  // the codec readStatic reads with
};

class MethodInfo {
public:
    // `self` points at an object of the declaring type; argv[i] at the decayed value of
    // parameter i.
    using Invoker = std::function<void(void* self, const void* const* argv)>;

    MethodInfo(std::string name, std::vector<ParamInfo> params, Invoker invoke,
               const TypeInfo& declaring)
        : name_(std::move(name)),
          params_(std::move(params)),
          invoke_(std::move(invoke)),
          declaring_(&declaring) {}

    const std::string& name() const { return name_; }
    const std::vector<ParamInfo>& params() const { return params_; }
    std::size_t arity() const { return params_.size(); }
    const TypeInfo& declaringType() const { return *declaring_; }
    void Invoke(void* self, const void* const* argv) const { invoke_(self, argv); }
    // "(bool, float)", for messages.
    std::string Signature() const;

private:
    std::string name_;
    std::vector<ParamInfo> params_;
    Invoker invoke_;
    const TypeInfo* declaring_;
};

class PropertyInfo {
public:
    using Getter = std::function<Variant(void* self)>;
    // Throws ArgumentError when the value does not fit the property's type.
    using Setter = std::function<void(void* self, const Variant& value)>;

    PropertyInfo(std::string name, std::type_index type, std::string typeLabel, Getter getter,
                 Setter setter, const TypeInfo& declaring)
        : name_(std::move(name)),
          type_(type),
          typeLabel_(std::move(typeLabel)),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          declaring_(&declaring) {}

    const std::string& name() const { return name_; }
    std::type_index valueType() const { return type_; }
    const std::string& valueTypeLabel() const { return typeLabel_; }
    bool readable() const { return static_cast<bool>(getter_); }
    bool writable() const { return static_cast<bool>(setter_); }
    const TypeInfo& declaringType() const { return *declaring_; }

    // On an object of (a subclass of) the declaring type. Get gives an empty Variant for values a
    // Variant cannot carry; Set throws ArgumentError for a value of another type, and
    // InvalidCastError when the object is not of the declaring type.
    Variant Get(Object& target) const;
    void Set(Object& target, const Variant& value) const;

private:
    std::string name_;
    std::type_index type_;
    std::string typeLabel_;
    Getter getter_;
    Setter setter_;
    const TypeInfo* declaring_;
};

// Member names of an enumeration registered with RegisterEnum.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, long long>> members;

    const std::string* NameOf(long long value) const;
    const long long* ValueOf(std::string_view member) const;
};

class TypeInfo {
public:
    enum class Kind { Object, GameObject, Component, Asset, Struct };

    TypeInfo(std::type_index type, std::string cppName, Kind kind);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    // The registered full name ("Brenvale::SharedAssets::Variables::IntVariable"), or the C++
    // name for types only known as a base or a nested value.
    const std::string& name() const { return name_; }
    // Registered under a name that data may use.
    bool named() const { return named_; }
    std::type_index type() const { return type_; }
    Kind kind() const { return kind_; }
    bool isComponent() const { return kind_ == Kind::Component; }
    bool isAsset() const { return kind_ == Kind::Asset; }
    bool isStruct() const { return kind_ == Kind::Struct; }

    const TypeInfo* base() const { return base_; }
    bool IsSubclassOf(const TypeInfo& other) const;

    // Data can create it: registered with Register (not RegisterAbstract), not abstract, default
    // constructible.
    bool canCreate() const { return factory_ != nullptr; }
    std::unique_ptr<Object> Create() const;

    // Own fields and members, in declaration order; the Find functions search bases too.
    const std::deque<FieldInfo>& fields() const { return fields_; }
    const std::deque<MethodInfo>& methods() const { return methods_; }
    const std::deque<PropertyInfo>& properties() const { return properties_; }

    // Finds a field here or in a base; `self` (pointing at this type's object) is turned into
    // the address of the declaring type's object in `owner`.
    const FieldInfo* FindField(std::string_view name, void* self, void*& owner) const;
    // Every field of this type and its bases, bases first, with the owner address to use.
    void ForEachField(void* self, const std::function<void(const FieldInfo&, void*)>& visit) const;
    // Methods and writable properties called `name` (properties bind as one-argument methods),
    // this type's first, then its bases'.
    void FindMethods(std::string_view name, std::vector<const MethodInfo*>& out) const;
    const PropertyInfo* FindProperty(std::string_view name) const;

    int executionOrder() const { return executionOrder_; }
    StepMask steps() const { return steps_; }
    const std::vector<const TypeInfo*>& requiredComponents() const { return required_; }

    // dynamic_cast of an Object to this type, as the address of this type's object; null when it
    // is not one (or this is a struct type).
    void* FromObject(Object* object) const { return fromObject_ ? fromObject_(object) : nullptr; }
    bool IsInstance(Object* object) const { return FromObject(object) != nullptr; }
    // From the address of this type's object to that of its base's.
    void* ToBase(void* self) const { return toBase_ ? toBase_(self) : self; }
    // Runs the hook set with AfterLoad (keys sorted and the like) once data was applied.
    void AfterLoad(void* self) const;

    // Registry and builder internals.
    void SetName(std::string name) {
        name_ = std::move(name);
        named_ = true;
    }
    void SetBase(const TypeInfo* base, void* (*toBase)(void*)) {
        base_ = base;
        toBase_ = toBase;
    }
    void SetFactory(std::unique_ptr<Object> (*factory)()) { factory_ = factory; }
    void SetFromObject(void* (*fromObject)(Object*)) { fromObject_ = fromObject; }
    void SetComponentData(int executionOrder, StepMask steps) {
        executionOrder_ = executionOrder;
        steps_ = steps;
    }
    void AddRequired(const TypeInfo* required) { required_.push_back(required); }
    void AddField(FieldInfo field);
    void AddMethod(MethodInfo method) { methods_.push_back(std::move(method)); }
    void AddProperty(PropertyInfo property, std::unique_ptr<MethodInfo> setterAsMethod);
    void AddAfterLoad(std::function<void(void*)> hook) { afterLoad_.push_back(std::move(hook)); }

private:
    std::type_index type_;
    std::string name_;
    bool named_ = false;
    Kind kind_;
    const TypeInfo* base_ = nullptr;
    void* (*toBase_)(void*) = nullptr;
    std::unique_ptr<Object> (*factory_)() = nullptr;
    void* (*fromObject_)(Object*) = nullptr;
    // Deques keep element addresses stable: bound calls hold pointers to methods.
    std::deque<FieldInfo> fields_;
    std::deque<MethodInfo> methods_;
    std::deque<PropertyInfo> properties_;
    std::vector<std::unique_ptr<MethodInfo>> setters_;
    std::vector<std::function<void(void*)>> afterLoad_;
    int executionOrder_ = 0;
    StepMask steps_ = 0;
    std::vector<const TypeInfo*> required_;
};

}  // namespace engine
