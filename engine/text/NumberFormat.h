#pragma once
// Numbers and booleans as text, in the invariant culture and with the conventions of the game's
// original tooling, so that texts authored against that tooling come out the same here.
//
// Standard formats: a letter and an optional precision from 0 to 99.
//   D<n>  integers only: at least n digits, zero-padded ("D2": 7 -> "07", -5 -> "-05").
//   G<n>  general (the default): n significant digits, scientific form when the exponent is
//         at least n or below -5 ("1E+07", "1E-05"). Without n: 7 digits for float, 15 for
//         double, every digit for integers.
//   F<n>  fixed point with n decimals (default 2).
//   N<n>  like F with "," between groups of three digits.
//   E<n>  scientific with n decimals (default 6) and a three-digit exponent ("1.000000E+003").
//   R     floats only: the shortest of 7 (15) or 9 (17) significant digits that reads back
//         as the same value.
// A lower-case letter writes a lower-case exponent mark. Floats are first rounded to their
// general precision (7 or 15 digits) and only then to the format's: the tooling does the same.
// NaN and infinities read "NaN", "Infinity", "-Infinity"; a value that rounds to zero is
// written without a minus sign (-0.0 is "0").
// Custom patterns ("0.00", "#,##0") are not supported and throw FormatError, as do malformed
// formats, precisions above 99 and "D" or "R" applied to the wrong kind of number.
//
// The Append* functions add to an existing string and allocate only when it must grow.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::text {

// Integers the formatting functions accept; bool and the character types have their own text.
template <class T>
concept FormattableInteger =
    std::integral<T> && !std::same_as<std::remove_cv_t<T>, bool> &&
    !std::same_as<std::remove_cv_t<T>, char> && !std::same_as<std::remove_cv_t<T>, char8_t> &&
    !std::same_as<std::remove_cv_t<T>, char16_t> && !std::same_as<std::remove_cv_t<T>, char32_t> &&
    !std::same_as<std::remove_cv_t<T>, wchar_t>;

void AppendInteger(std::string& out, int64_t value, std::string_view format = {});
void AppendUnsigned(std::string& out, uint64_t value, std::string_view format = {});
void AppendFloat(std::string& out, float value, std::string_view format = {});
void AppendDouble(std::string& out, double value, std::string_view format = {});
void AppendBool(std::string& out, bool value);
// The value with at least `minDigits` digits, zero-padded after the sign: the "D<n>" format
// for a width known only at run time.
void AppendZeroPadded(std::string& out, int64_t value, int minDigits);

template <FormattableInteger T>
void AppendNumber(std::string& out, T value, std::string_view format = {}) {
    if constexpr (std::is_signed_v<T>) {
        AppendInteger(out, static_cast<int64_t>(value), format);
    } else {
        AppendUnsigned(out, static_cast<uint64_t>(value), format);
    }
}
inline void AppendNumber(std::string& out, float value, std::string_view format = {}) {
    AppendFloat(out, value, format);
}
inline void AppendNumber(std::string& out, double value, std::string_view format = {}) {
    AppendDouble(out, value, format);
}

template <FormattableInteger T>
std::string ToString(T value, std::string_view format = {}) {
    std::string out;
    AppendNumber(out, value, format);
    return out;
}
std::string ToString(float value, std::string_view format = {});
std::string ToString(double value, std::string_view format = {});
// "True" or "False".
std::string ToString(bool value);

}  // namespace engine::text
