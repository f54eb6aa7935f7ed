#pragma once
// Enumerations in data: a member name ("Unscaled") or a number. Numbers outside the members are
// kept as they are (data may know members the code gives no name); a number that does not fit
// the enumeration's underlying type is an error. Written back by name when the value has one.
// Enumerations must be scoped or have a fixed underlying type, so every such number is a value.

#include <limits>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/reflect/DataContext.h"
#include "engine/reflect/PrimitiveCodecs.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/ValueCodec.h"

namespace engine {

const EnumInfo* FindEnumInfo(const ReadContext& context, std::type_index type);
const EnumInfo* FindEnumInfo(const WriteContext& context, std::type_index type);

template <typename E>
class EnumCodec final : public TypedCodec<E> {
    using Underlying = std::underlying_type_t<E>;

public:
    std::string Describe() const override {
        return std::string("a member name or number of ") + DemangledTypeName(typeid(E));
    }

protected:
    void ReadValue(const Json& in, E& value, ReadContext& context) const override {
        long long number = 0;
        if (in.is_string()) {
            const EnumInfo* info = FindEnumInfo(context, typeid(E));
            const std::string& name = in.get_ref<const std::string&>();
            const long long* found = info != nullptr ? info->ValueOf(name) : nullptr;
            if (found == nullptr) {
                context.Error(
                    "\"" + name + "\" is not a member of " +
                    (info != nullptr ? info->name : std::string(DemangledTypeName(typeid(E)))) +
                    MemberList(info));
                return;
            }
            number = *found;
        } else if (!ReadWholeNumber(in, number)) {
            context.Error("expected " + Describe() + ", got " + DescribeJson(in));
            return;
        }
        if (number < static_cast<long long>(std::numeric_limits<Underlying>::min()) ||
            (number > 0 &&
             static_cast<unsigned long long>(number) >
                 static_cast<unsigned long long>(std::numeric_limits<Underlying>::max()))) {
            context.Error(std::to_string(number) + " is out of range for " +
                          DemangledTypeName(typeid(E)));
            return;
        }
        value = static_cast<E>(static_cast<Underlying>(number));
    }

    Json WriteValue(const E& value, WriteContext& context) const override {
        const long long number = static_cast<long long>(static_cast<Underlying>(value));
        if (const EnumInfo* info = FindEnumInfo(context, typeid(E))) {
            if (const std::string* name = info->NameOf(number)) {
                return *name;
            }
        }
        return number;
    }

private:
    static std::string MemberList(const EnumInfo* info) {
        if (info == nullptr) {
            return " (it has no member names registered; use a number)";
        }
        std::string list = " (members:";
        for (const auto& member : info->members) {
            list += " " + member.first;
        }
        return list + ")";
    }
};

}  // namespace engine
