/*
 * ReadInteger and ReadFloating check the whole text against the grammar and report one of three
 * results, writing the output on success alone. The TryParse functions reduce that result to true
 * or false, while the Parse functions hand it to OrThrow, which picks the message. Integers are
 * accumulated digit by digit. Floats are checked by hand and copied into a cleaned string, and
 * std::from_chars then does the conversion. Booleans are compared as words and need no result
 * code.
 */
#include "engine/text/NumberParse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "engine/core/Errors.h"
#include "engine/text/QuoteForMessage.h"

namespace engine::text {

namespace {

// The two failures differ in the message that Parse gives; TryParse treats them alike.
enum class Result { Ok, NotANumber, OutOfRange };

bool IsSpace(char c) {
    // The range from '\t' to '\r' takes in tab, line feed, vertical tab, form feed and carriage
    // return, whatever the locale.
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Folds ASCII letters of the first argument only, so the second must already be lower-case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const char c =
            text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lowerWord[i]) {
            return false;
        }
    }
    return true;
}

// Returns true for '-' alone and removes at most one sign. In "+-5" the '-' stays behind and fails
// later as a non-digit.
bool TakeSign(std::string_view& text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        const bool negative = text.front() == '-';
        text.remove_prefix(1);
        return negative;
    }
    return false;
}

template <class T>
Result ReadInteger(std::string_view text, T& out) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    if (text.empty()) {
        return Result::NotANumber;
    }
    using Unsigned = std::make_unsigned_t<T>;
    // The negative side reaches one further: for int32_t the limit is 2147483648 after '-' and
    // 2147483647 otherwise.
    const Unsigned limit = negative ? Unsigned(Unsigned(std::numeric_limits<T>::max()) + 1)
                                    : Unsigned(std::numeric_limits<T>::max());
    Unsigned magnitude = 0;
    bool overflow = false;
    for (char c : text) {
        if (!IsDigit(c)) {
            return Result::NotANumber;
        }
        const auto digit = static_cast<Unsigned>(c - '0');
        // Asks whether magnitude * 10 + digit would pass the limit, without computing it. For
        // 2147483648 the last step compares 214748364 with (2147483647 - 8) / 10 = 214748363 and
        // overflows; after '-' the right side is 214748364 and the digit fits.
        if (magnitude > (limit - digit) / 10) {
            overflow = true;  // keep scanning: a later non-digit makes it no number at all
        } else {
            magnitude = static_cast<Unsigned>(magnitude * 10 + digit);
        }
    }
    if (overflow) {
        return Result::OutOfRange;
    }
    // Subtracting in unsigned arithmetic wraps to the right bit pattern even for the smallest
    // value, which cannot be reached by negating a positive T.
    out = negative ? static_cast<T>(Unsigned(0) - magnitude) : static_cast<T>(magnitude);
    return Result::Ok;
}

template <class T>
Result ReadFloating(std::string_view text, T& out) {
    text = Trim(text);
    std::string_view body = text;
    const bool negative = TakeSign(body);
    // A sign before "nan" is accepted and has no effect.
    if (EqualsIgnoringCase(body, "nan")) {
        out = std::numeric_limits<T>::quiet_NaN();
        return Result::Ok;
    }
    if (EqualsIgnoringCase(body, "infinity")) {
        out = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return Result::Ok;
    }
    // Copy without group separators and sign, noting where the first significant digit sits so
    // that a value out of range can be told too large or too small.
    std::string clean;
    clean.reserve(body.size());
    size_t i = 0;
    int wholeDigits = 0;
    int significantWhole = 0;
    // A comma needs a digit somewhere before it, but group sizes are not checked: "1,2,3" reads as
    // 123 and ",5" is no number.
    while (i < body.size() && (IsDigit(body[i]) || (body[i] == ',' && wholeDigits > 0))) {
        if (body[i] != ',') {
            // Counts from the first non-zero digit on, so "0012" gives 2.
            significantWhole += significantWhole > 0 || body[i] != '0' ? 1 : 0;
            ++wholeDigits;
            clean += body[i];
        }
        ++i;
    }
    int fractionDigits = 0;
    int leadingFractionZeros = 0;
    bool fractionSignificant = false;
    if (i < body.size() && body[i] == '.') {
        clean += body[i++];
        while (i < body.size() && IsDigit(body[i])) {
            fractionSignificant = fractionSignificant || body[i] != '0';
            // Counts the zeros before the first non-zero decimal: 2 for "0.0012".
            leadingFractionZeros += fractionSignificant ? 0 : 1;
            ++fractionDigits;
            clean += body[i++];
        }
    }
    // One side of the point may be empty, so "5." and ".5" pass while "." does not.
    if (wholeDigits + fractionDigits == 0) {
        return Result::NotANumber;
    }
    long exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        clean += body[i++];
        std::string_view rest = body.substr(i);
        const bool negativeExponent = TakeSign(rest);
        i = body.size() - rest.size();
        if (negativeExponent) {
            clean += '-';
        }
        const size_t exponentStart = i;
        while (i < body.size() && IsDigit(body[i])) {
            // Held at a million so that a long run of digits cannot overflow. The capped number
            // only tells too large from too small; the conversion reads the digits in `clean`.
            exponent = std::min(exponent * 10 + (body[i] - '0'), 1'000'000L);
            clean += body[i++];
        }
        // "1e" and "1e+" end up here, since an exponent needs a digit.
        if (i == exponentStart) {
            return Result::NotANumber;
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    // Whatever the steps above did not consume, such as a second point or a comma in the fraction,
    // makes the whole text invalid.
    if (i != body.size()) {
        return Result::NotANumber;
    }
    T value{};
    const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // from_chars reports the same error at both ends of the range, so the decimal position of the
    // first significant digit decides. "1e400" gives 1 + 400 and is too large; "0.001e-400" gives
    // -400 - 2 and becomes zero.
    if (result.ec == std::errc::result_out_of_range) {
        const long magnitude =
            significantWhole > 0 ? significantWhole + exponent : exponent - leadingFractionZeros;
        if (magnitude > 0) {
            return Result::OutOfRange;
        }
        value = 0;  // below the smallest value the type holds
    } else if (result.ec != std::errc() || result.ptr != clean.data() + clean.size()) {
        return Result::NotANumber;
    }
    // Applied last, so "-0" and a negative value too small for the type both give negative zero.
    out = negative ? -value : value;
    return Result::Ok;
}

// The value is returned for Ok alone, so the zero a Parse function starts with never passes for a
// parsed number.
template <class T>
T OrThrow(Result result, T value, std::string_view text, const char* kind) {
    switch (result) {
        case Result::Ok:
            return value;
        case Result::OutOfRange:
            throw FormatError(QuoteForMessage(text) + " is outside the range of " + kind);
        case Result::NotANumber:
            break;
    }
    throw FormatError("cannot read " + QuoteForMessage(text) + " as " + kind);
}

// These names end both messages, as in "is outside the range of a float" and "as a float".
constexpr const char* kInt = "a 32-bit integer";
constexpr const char* kInt64 = "a 64-bit integer";
constexpr const char* kFloat = "a float";
constexpr const char* kDouble = "a double";

}  // namespace

bool TryParseInt(std::string_view text, int32_t& out) {
    return ReadInteger(text, out) == Result::Ok;
}

bool TryParseInt64(std::string_view text, int64_t& out) {
    return ReadInteger(text, out) == Result::Ok;
}

bool TryParseFloat(std::string_view text, float& out) {
    return ReadFloating(text, out) == Result::Ok;
}

bool TryParseDouble(std::string_view text, double& out) {
    return ReadFloating(text, out) == Result::Ok;
}

// Digits and words such as "1" or "yes" are not accepted.
bool TryParseBool(std::string_view text, bool& out) {
    const std::string_view word = Trim(text);
    if (EqualsIgnoringCase(word, "true")) {
        out = true;
        return true;
    }
    if (EqualsIgnoringCase(word, "false")) {
        out = false;
        return true;
    }
    return false;
}

int32_t ParseInt(std::string_view text) {
    int32_t value = 0;
    const Result result = ReadInteger(text, value);
    return OrThrow(result, value, text, kInt);
}

int64_t ParseInt64(std::string_view text) {
    int64_t value = 0;
    const Result result = ReadInteger(text, value);
    return OrThrow(result, value, text, kInt64);
}

float ParseFloat(std::string_view text) {
    float value = 0;
    const Result result = ReadFloating(text, value);
    return OrThrow(result, value, text, kFloat);
}

double ParseDouble(std::string_view text) {
    double value = 0;
    const Result result = ReadFloating(text, value);
    return OrThrow(result, value, text, kDouble);
}

// There is one way to fail here, so the message is built directly and names the accepted words.
bool ParseBool(std::string_view text) {
    bool value = false;
    if (!TryParseBool(text, value)) {
        throw FormatError("cannot read " + QuoteForMessage(text) +
                          " as a boolean (expected True or False)");
    }
    return value;
}

}  // namespace engine::text
