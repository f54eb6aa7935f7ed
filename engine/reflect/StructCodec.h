#pragma once
// Nested serialisable values: a class with fields (from its Reflect, or a describing function
// given to Register) held by value, written as an object of its fields.

#include <string>

#include "engine/reflect/FieldIO.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/ValueCodec.h"

namespace engine {

template <typename M>
class StructCodec final : public TypedCodec<M> {
public:
    void SetInfo(const TypeInfo* info) { info_ = info; }

    std::string Describe() const override {
        return "an object with the fields of " + (info_ != nullptr ? info_->name() : std::string());
    }

protected:
    void ReadValue(const Json& in, M& value, ReadContext& context) const override {
        ReadFields(*info_, &value, in, context);
    }
    Json WriteValue(const M& value, WriteContext& context) const override {
        return WriteFields(*info_, const_cast<M*>(&value), context);
    }

private:
    const TypeInfo* info_ = nullptr;
};

}  // namespace engine
