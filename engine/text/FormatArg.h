#pragma once
// One argument of a composite format: a typed view of a value that lives for the duration of
// the formatting call. Holding a view rather than a copy keeps formatting free of allocations.
//
// Accepted: bool ("True"/"False"), char (the character), every integer type, float, double,
// std::string, std::string_view, const char* (null writes nothing), std::nullptr_t (nothing),
// and any type with a member `void AppendTo(std::string& out, std::string_view format) const`
// (TimeSpan, DateTime, Guid). Strings, booleans and characters ignore the item's format, as the
// original tooling does.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/NumberFormat.h"

namespace engine::text {

template <class T>
concept SelfFormatting = requires(const T& value, std::string& out, std::string_view format) {
    value.AppendTo(out, format);
};

class FormatArg {
public:
    FormatArg(bool value) : kind_(Kind::Bool) { boolean_ = value; }
    FormatArg(char value) : kind_(Kind::Char) { character_ = value; }
    template <FormattableInteger T>
    FormatArg(T value) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = value;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = value;
        }
    }
    FormatArg(float value) : kind_(Kind::Float) { float_ = value; }
    FormatArg(double value) : kind_(Kind::Double) { double_ = value; }
    FormatArg(std::string_view value) : kind_(Kind::String) {
        string_ = {value.data(), value.size()};
    }
    FormatArg(const std::string& value) : FormatArg(std::string_view(value)) {}
    FormatArg(const char* value)
        : FormatArg(value != nullptr ? std::string_view(value) : std::string_view()) {}
    FormatArg(std::nullptr_t) : FormatArg(std::string_view()) {}
    template <SelfFormatting T>
    FormatArg(const T& value) : kind_(Kind::Custom) {
        custom_ = {&value, [](const void* object, std::string& out, std::string_view format) {
                       static_cast<const T*>(object)->AppendTo(out, format);
                   }};
    }

    // Appends the value written with `format` (the part after the colon of a format item).
    void AppendTo(std::string& out, std::string_view format) const;

private:
    enum class Kind : uint8_t { Bool, Char, Signed, Unsigned, Float, Double, String, Custom };
    struct StringView {
        const char* data;
        size_t size;
    };
    struct Custom {
        const void* object;
        void (*append)(const void*, std::string&, std::string_view);
    };

    Kind kind_;
    union {
        bool boolean_;
        char character_;
        int64_t signed_;
        uint64_t unsigned_;
        float float_;
        double double_;
        StringView string_;
        Custom custom_;
    };
};

}  // namespace engine::text
