#include "engine/reflect/TypeInfo.h"

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace engine {

std::string MethodInfo::Signature() const {
    std::string text = "(";
    for (std::size_t i = 0; i < params_.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += params_[i].label;
    }
    return text + ")";
}

namespace {
void* SelfFor(const TypeInfo& declaring, Object& target) {
    void* self = declaring.FromObject(&target);
    if (self == nullptr) {
        throw InvalidCastError("The object \"" + target.name() + "\" is not a " + declaring.name() +
                               ".");
    }
    return self;
}
}  // namespace

Variant PropertyInfo::Get(Object& target) const {
    if (!getter_) {
        throw ArgumentError("Property \"" + name_ + "\" cannot be read.");
    }
    return getter_(SelfFor(*declaring_, target));
}

void PropertyInfo::Set(Object& target, const Variant& value) const {
    if (!setter_) {
        throw ArgumentError("Property \"" + name_ + "\" cannot be written.");
    }
    setter_(SelfFor(*declaring_, target), value);
}

const std::string* EnumInfo::NameOf(long long value) const {
    for (const auto& member : members) {
        if (member.second == value) {
            return &member.first;
        }
    }
    return nullptr;
}

const long long* EnumInfo::ValueOf(std::string_view member) const {
    for (const auto& entry : members) {
        if (entry.first == member) {
            return &entry.second;
        }
    }
    return nullptr;
}

TypeInfo::TypeInfo(std::type_index type, std::string cppName, Kind kind)
    : type_(type), name_(std::move(cppName)), kind_(kind) {}

bool TypeInfo::IsSubclassOf(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base_) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<Object> TypeInfo::Create() const {
    if (factory_ == nullptr) {
        throw ArgumentError("The type " + name_ + " cannot be created from data.");
    }
    return factory_();
}

const FieldInfo* TypeInfo::FindField(std::string_view name, void* self, void*& owner) const {
    void* at = self;
    for (const TypeInfo* t = this; t != nullptr; t = t->base_) {
        for (const FieldInfo& field : t->fields_) {
            if (field.name() == name) {
                owner = at;
                return &field;
            }
        }
        at = t->ToBase(at);
    }
    return nullptr;
}

void TypeInfo::ForEachField(void* self,
                            const std::function<void(const FieldInfo&, void*)>& visit) const {
    if (base_ != nullptr) {
        base_->ForEachField(ToBase(self), visit);
    }
    for (const FieldInfo& field : fields_) {
        visit(field, self);
    }
}

void TypeInfo::FindMethods(std::string_view name, std::vector<const MethodInfo*>& out) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base_) {
        for (const MethodInfo& method : t->methods_) {
            if (method.name() == name) {
                out.push_back(&method);
            }
        }
        for (const auto& setter : t->setters_) {
            if (setter->name() == name) {
                out.push_back(setter.get());
            }
        }
    }
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base_) {
        for (const PropertyInfo& property : t->properties_) {
            if (property.name() == name) {
                return &property;
            }
        }
    }
    return nullptr;
}

void TypeInfo::AfterLoad(void* self) const {
    if (base_ != nullptr) {
        base_->AfterLoad(ToBase(self));
    }
    for (const auto& hook : afterLoad_) {
        hook(self);
    }
}

void TypeInfo::AddField(FieldInfo field) {
    for (const FieldInfo& existing : fields_) {
        if (existing.name() == field.name()) {
            throw ArgumentError("The type " + name_ + " lists the field \"" + field.name() +
                                "\" twice.");
        }
    }
    fields_.push_back(std::move(field));
}

void TypeInfo::AddProperty(PropertyInfo property, std::unique_ptr<MethodInfo> setterAsMethod) {
    for (const PropertyInfo& existing : properties_) {
        if (existing.name() == property.name()) {
            throw ArgumentError("The type " + name_ + " lists the property \"" + property.name() +
                                "\" twice.");
        }
    }
    properties_.push_back(std::move(property));
    if (setterAsMethod) {
        setters_.push_back(std::move(setterAsMethod));
    }
}

const char* VariantKindName(const Variant& value) {
    switch (value.index()) {
        case 0:
            return "nothing";
        case 1:
            return "a bool";
        case 2:
            return "an int";
        case 3:
            return "a float";
        case 4:
            return "a text";
        case 5:
            return "a Vector2";
        case 6:
            return "a Vector3";
        case 7:
            return "a Vector4";
        case 8:
            return "a Quaternion";
        case 9:
            return "a Color";
        default: {
            const Ref<Object>& ref = std::get<Ref<Object>>(value);
            return ref ? DemangledTypeName(typeid(*ref.get())) : "a missing object";
        }
    }
}

}  // namespace engine
