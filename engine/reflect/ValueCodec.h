#pragma once
// ValueCodec: reads and writes one C++ type as JSON. The registry owns one codec per field type;
// fields, list elements, static call arguments and nested values all go through codecs.

#include <string>

#include "engine/reflect/Json.h"

namespace engine {

class ReadContext;
class WriteContext;

class ValueCodec {
public:
    virtual ~ValueCodec() = default;
    // Reads `in` into the value at `value`; reports problems through the context and leaves the
    // value as it was (or partly written) when the data is wrong.
    virtual void Read(const Json& in, void* value, ReadContext& context) const = 0;
    virtual Json Write(const void* value, WriteContext& context) const = 0;
    // Shallow copy of one value onto another of the same type.
    virtual void Copy(const void* from, void* to) const = 0;
    // What the data must look like, for messages: "a number", "a list of numbers".
    virtual std::string Describe() const = 0;
};

template <typename M>
class TypedCodec : public ValueCodec {
public:
    void Read(const Json& in, void* value, ReadContext& context) const final {
        ReadValue(in, *static_cast<M*>(value), context);
    }
    Json Write(const void* value, WriteContext& context) const final {
        return WriteValue(*static_cast<const M*>(value), context);
    }
    void Copy(const void* from, void* to) const final {
        *static_cast<M*>(to) = *static_cast<const M*>(from);
    }

protected:
    virtual void ReadValue(const Json& in, M& value, ReadContext& context) const = 0;
    virtual Json WriteValue(const M& value, WriteContext& context) const = 0;
};

}  // namespace engine
