/*
 * Reads and writes a vector by running one element codec over its items in order. Reading builds a
 * new vector and moves it into place at the end, so a JSON list replaces the old contents instead
 * of adding to them. The index is on the path while an element is read, so an error names the item
 * it belongs to.
 */
#pragma once
// std::vector fields: a JSON list whose elements are read with the element type's codec.

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reflect/DataContext.h"
#include "engine/reflect/PrimitiveCodecs.h"
#include "engine/reflect/ValueCodec.h"

namespace engine {

template <typename E>
class ListCodec final : public TypedCodec<std::vector<E>> {
public:
    explicit ListCodec(const ValueCodec& element) : element_(element) {}

    std::string Describe() const override { return "a list of " + element_.Describe(); }

protected:
    void ReadValue(const Json& in, std::vector<E>& value, ReadContext& context) const override {
        if (!in.is_array()) {
            context.Error("expected " + Describe() + ", got " + DescribeJson(in));
            // Leaves the old list untouched, while an empty JSON list goes on and clears it.
            return;
        }
        std::vector<E> result;
        result.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            JsonPath::Scope scope(context.path(), i);
            // A fresh value for each item, so nothing carries over from the one before. It is
            // appended even if Read reported an error, which keeps positions equal to those in the
            // JSON.
            E element{};
            element_.Read(in[i], &element, context);
            result.push_back(std::move(element));
        }
        value = std::move(result);
    }

    Json WriteValue(const std::vector<E>& value, WriteContext& context) const override {
        Json out = Json::array();
        for (std::size_t i = 0; i < value.size(); ++i) {
            if constexpr (std::is_same_v<E, bool>) {
                const bool element = value[i];  // vector<bool> has no addressable elements
                out.push_back(element_.Write(&element, context));
            } else {
                out.push_back(element_.Write(&value[i], context));
            }
        }
        return out;
    }

private:
    // Held by reference, so the element codec must outlive this one.
    const ValueCodec& element_;
};

}  // namespace engine
