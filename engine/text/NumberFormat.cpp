/*
 * Text is made from a number in three stages. ParseFormatCode reads the letter and precision
 * first, so a bad format throws before anything is appended. The value then becomes a Digits, a
 * string of decimal digits with a scale, and Round cuts it to the length the letter asks for.
 * Last, AppendGeneral, AppendFixed or AppendScientific lays the digits out. Plain integer forms
 * skip the later stages and go straight to AppendDecimal, while "R" leaves out Round and tests its
 * digits by reading them back. Nothing is kept between calls.
 */
#include "engine/text/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/Errors.h"

namespace engine::text {

namespace {

// Serves the error message alone; the limit itself comes from the length test in ParseFormatCode,
// so the two must change together.
constexpr int kMaxPrecision = 99;
constexpr int kFloatPrecision = 7;
// Nine significant digits tell any two float values apart, as seventeen do for doubles.
constexpr int kFloatRoundTripPrecision = 9;
constexpr int kDoublePrecision = 15;
constexpr int kDoubleRoundTripPrecision = 17;
constexpr int kDefaultFixedDecimals = 2;
constexpr int kDefaultScientificDecimals = 6;

// A number as significant decimal digits: value = 0.d0 d1 d2 ... x 10^scale. No leading zeros;
// zero has no digits.
struct Digits {
    // Holds the 20 digits of the largest uint64_t and the 17 of a round-trip double. Round never
    // lengthens the string, so it needs no spare room.
    char digit[24];
    int count = 0;
    // 123.4 is the digits 1234 with scale 3, and 0.05 is the digit 5 with scale -1.
    int scale = 0;
    bool negative = false;
};

struct FormatCode {
    char letter = 'G';
    // Kept apart from 0 because "F0" asks for no decimals while "F" falls back to the default.
    int precision = -1;  // -1 when the format gives none
    bool upper = true;
};

std::string Quoted(std::string_view format) {
    std::string text = "\"";
    text += format;
    text += '"';
    return text;
}

FormatCode ParseFormatCode(std::string_view format) {
    FormatCode code;
    if (format.empty()) {
        return code;
    }
    const char first = format[0];
    const bool isLetter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    bool digitsOnly = true;
    for (char c : format.substr(1)) {
        digitsOnly = digitsOnly && c >= '0' && c <= '9';
    }
    // Tested before the length, so that a long custom pattern gets this message and not the one
    // about precision.
    if (!isLetter || !digitsOnly) {
        throw FormatError("numeric format " + Quoted(format) +
                          " is not supported: custom patterns are not available, use a letter "
                          "with an optional precision such as D2, G, F2 or N0");
    }
    // Upper-case letters come before lower-case ones in ASCII, so one comparison settles the case
    // once the character is known to be a letter.
    code.upper = first <= 'Z';
    code.letter = static_cast<char>(code.upper ? first : first - 'a' + 'A');
    if (format.size() > 1) {
        if (format.size() > 3) {
            throw FormatError("numeric format " + Quoted(format) + " has a precision above " +
                              std::to_string(kMaxPrecision));
        }
        // At most two digits get here, so the result stays within 0..99.
        code.precision = 0;
        for (char c : format.substr(1)) {
            code.precision = code.precision * 10 + (c - '0');
        }
    }
    return code;
}

[[noreturn]] void ThrowUnsupported(std::string_view format, const char* kind) {
    throw FormatError("numeric format " + Quoted(format) + " does not apply to " + kind);
}

void TrimTrailingZeros(Digits& d) {
    while (d.count > 0 && d.digit[d.count - 1] == '0') {
        --d.count;
    }
    if (d.count == 0) {
        d.scale = 0;
    }
}

// Trailing zeros are kept here: 1200 becomes the digits 1200 with scale 4. Zero takes the form
// without digits that the layout functions expect.
Digits FromUnsigned(uint64_t magnitude, bool negative) {
    Digits d;
    d.negative = negative;
    if (magnitude == 0) {
        d.negative = false;
        return d;
    }
    const auto result = std::to_chars(d.digit, d.digit + sizeof(d.digit), magnitude);
    d.count = static_cast<int>(result.ptr - d.digit);
    d.scale = d.count;
    return d;
}

// Negating in unsigned arithmetic is defined even for the smallest int64_t, whose magnitude 2^63
// has no signed counterpart.
uint64_t Magnitude(int64_t value) {
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

// The digits of a finite value correctly rounded to `precision` significant digits.
template <class T>
Digits FromFloating(T value, int precision) {
    // 1234.5 at precision 7 prints as 1.234500e+03. The digits 1234500 are collected, the exponent
    // 3 gives scale 4, and trimming leaves 12345.
    Digits d;
    d.negative = std::signbit(value);
    if (value == 0) {
        d.negative = false;
        return d;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value),
                                      std::chars_format::scientific, precision - 1);
    // The text reads d[.ddd]e(+|-)xx.
    const char* p = buffer;
    while (p < result.ptr && *p != 'e') {
        if (*p != '.') {
            d.digit[d.count++] = *p;
        }
        ++p;
    }
    int exponent = 0;
    // from_chars does not accept a leading '+', so it is stepped over; a '-' stays for it to read.
    std::from_chars(p + (p[1] == '+' ? 2 : 1), result.ptr, exponent);
    d.scale = exponent + 1;
    TrimTrailingZeros(d);
    return d;
}

// Keeps the first `position` digits, rounding half away from zero on the decimal digits.
void Round(Digits& d, int position) {
    // A negative position leaves i at 0 and drops every digit: 0.05 in "F0" has position -1 and
    // becomes zero. Position 0 still looks at the first digit, so 0.6 in "F0" becomes 1.
    int i = 0;
    while (i < position && i < d.count) {
        ++i;
    }
    if (i == position && i < d.count && d.digit[i] >= '5') {
        // Nines that take the carry become zeros and are dropped. 9.996 in "F2" keeps 999, loses
        // all three, and ends as the digit 1 with scale 2, which prints as 10.00.
        while (i > 0 && d.digit[i - 1] == '9') {
            --i;
        }
        if (i > 0) {
            ++d.digit[i - 1];
        } else {
            ++d.scale;
            d.digit[0] = '1';
            i = 1;
        }
    } else {
        // Without a carry the kept part may end in zeros. AppendGeneral would print them after the
        // point, so they go.
        while (i > 0 && d.digit[i - 1] == '0') {
            --i;
        }
    }
    d.count = i;
    // Clearing the sign here is what makes -0.001 in "F2" read 0.00.
    if (d.count == 0) {
        d.scale = 0;
        d.negative = false;
    }
}

// Pads the exponent to a minimum width and never cuts it: 7 with two digits gives +07, and 100
// gives +100.
void AppendExponent(std::string& out, int exponent, char mark, int minDigits) {
    out += mark;
    out += exponent < 0 ? '-' : '+';
    char buffer[16];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), exponent < 0 ? -exponent : exponent);
    const int length = static_cast<int>(result.ptr - buffer);
    if (length < minDigits) {
        out.append(static_cast<size_t>(minDigits - length), '0');
    }
    out.append(buffer, result.ptr);
}

// Expects digits already rounded to the precision. The exponent is scale - 1, so scientific form
// starts at exponent `precision` or at -5: 0.0001 has scale -3 and stays plain, 0.00001 has scale
// -4 and becomes 1E-05.
void AppendGeneral(std::string& out, const Digits& d, int precision, bool upper) {
    if (d.negative) {
        out += '-';
    }
    int position = d.scale;
    const bool scientific = position > precision || position < -3;
    if (scientific) {
        position = 1;
    }
    int next = 0;
    if (position > 0) {
        for (; position > 0; --position) {
            // Zeros stand in for trimmed digits, so 12 with scale 4 prints as 1200.
            out += next < d.count ? d.digit[next++] : '0';
        }
    } else {
        out += '0';
    }
    // A negative position is the number of zeros between the point and the first digit: 12 with
    // scale -2 prints as 0.0012.
    if (next < d.count || position < 0) {
        out += '.';
        for (; position < 0; ++position) {
            out += '0';
        }
        out.append(d.digit + next, d.digit + d.count);
    }
    if (scientific) {
        AppendExponent(out, d.scale - 1, upper ? 'E' : 'e', 2);
    }
}

void AppendFixed(std::string& out, const Digits& d, int decimals, bool grouped) {
    if (d.negative) {
        out += '-';
    }
    if (d.scale > 0) {
        for (int i = 0; i < d.scale; ++i) {
            // A comma goes where the whole digits still to come are a multiple of three. With
            // scale 7 that is before digits 1 and 4, as in 1,234,567.
            if (grouped && i > 0 && (d.scale - i) % 3 == 0) {
                out += ',';
            }
            out += i < d.count ? d.digit[i] : '0';
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i) {
            // A negative index is a place before the first significant digit, and one past the end
            // is a trimmed zero; both print '0'.
            const int index = d.scale + i;
            out += index >= 0 && index < d.count ? d.digit[index] : '0';
        }
    }
}

void AppendScientific(std::string& out, const Digits& d, int decimals, bool upper) {
    if (d.negative) {
        out += '-';
    }
    out += d.count > 0 ? d.digit[0] : '0';
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) {
            out += i < d.count ? d.digit[i] : '0';
        }
    }
    // Zero has no digits and its scale says nothing, so its exponent is written as +000.
    AppendExponent(out, d.count > 0 ? d.scale - 1 : 0, upper ? 'E' : 'e', 3);
}

// The letters every kind of number shares; `generalPrecision` is the precision of "G" without
// one (0 for integers: every digit).
void AppendCommon(std::string& out, Digits d, const FormatCode& code, int generalPrecision) {
    // The digits arrive by value because Round changes them. Letters other than these four must be
    // turned away by the caller, since the default case appends nothing.
    switch (code.letter) {
        case 'G': {
            // "G0" means the same as "G", unlike the letters below, where 0 is a real precision.
            const int precision = code.precision > 0 ? code.precision : generalPrecision;
            Round(d, precision);
            AppendGeneral(out, d, precision, code.upper);
            return;
        }
        case 'F':
        case 'N': {
            const int decimals = code.precision >= 0 ? code.precision : kDefaultFixedDecimals;
            // The scale counts the whole digits, so the sum is the number of digits down to the
            // last decimal. 12.345 in "F2" keeps 2 + 2 digits and rounds to 12.35.
            Round(d, d.scale + decimals);
            AppendFixed(out, d, decimals, code.letter == 'N');
            return;
        }
        case 'E': {
            const int decimals = code.precision >= 0 ? code.precision : kDefaultScientificDecimals;
            Round(d, decimals + 1);
            AppendScientific(out, d, decimals, code.upper);
            return;
        }
        default:
            return;
    }
}

bool IsCommonLetter(char letter) {
    return letter == 'G' || letter == 'F' || letter == 'N' || letter == 'E';
}

// Zero padding comes after the sign, and a minDigits of -1, from a "D" without precision, pads
// nothing.
void AppendDecimal(std::string& out, uint64_t magnitude, bool negative, int minDigits) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), magnitude);
    const int length = static_cast<int>(result.ptr - buffer);
    if (negative && magnitude != 0) {
        out += '-';
    }
    if (length < minDigits) {
        out.append(static_cast<size_t>(minDigits - length), '0');
    }
    out.append(buffer, result.ptr);
}

void AppendIntegerDigits(std::string& out, uint64_t magnitude, bool negative,
                         std::string_view format) {
    const FormatCode code = ParseFormatCode(format);
    // These forms show all digits without rounding. It also keeps a precision of 0 from reaching
    // Round, which would cut the integer away.
    if (code.letter == 'D' || (code.letter == 'G' && code.precision <= 0)) {
        AppendDecimal(out, magnitude, negative, code.letter == 'D' ? code.precision : 0);
        return;
    }
    if (!IsCommonLetter(code.letter)) {
        ThrowUnsupported(format, "integers");
    }
    AppendCommon(out, FromUnsigned(magnitude, negative), code, 0);
}

// Writes the digits as 0.ddd with the scale as exponent and parses them again. The digits carry no
// sign, hence the comparison with the absolute value.
template <class T>
bool ReadsBackAs(const Digits& d, T value) {
    char buffer[48];
    char* p = buffer;
    *p++ = '0';
    *p++ = '.';
    for (int i = 0; i < d.count; ++i) {
        *p++ = d.digit[i];
    }
    *p++ = 'e';
    p = std::to_chars(p, buffer + sizeof(buffer), d.scale).ptr;
    T parsed{};
    const auto result = std::from_chars(buffer, p, parsed);
    return result.ec == std::errc() && parsed == std::fabs(value);
}

template <class T>
void AppendFloating(std::string& out, T value, std::string_view format, int precision,
                    int roundTripPrecision) {
    // Done before the NaN and infinity cases, so a bad format throws for these values too.
    const FormatCode code = ParseFormatCode(format);
    if (!IsCommonLetter(code.letter) && code.letter != 'R') {
        ThrowUnsupported(format, "floating-point numbers");
    }
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    // A float third gives 0.3333333 at 7 digits, which reads back as another float, so 9 digits
    // give 0.333333343. The larger precision also moves the point where scientific form starts.
    if (code.letter == 'R') {
        Digits d = FromFloating(value, precision);
        if (!ReadsBackAs(d, value)) {
            precision = roundTripPrecision;
            d = FromFloating(value, precision);
        }
        AppendGeneral(out, d, precision, code.upper);
        return;
    }
    // "G9" on a float needs digits that the usual 7 would have lost. Other requests start from 7,
    // so 16777216 in "F0" prints as 16777220.
    const int sourcePrecision =
        code.letter == 'G' && code.precision > precision ? roundTripPrecision : precision;
    AppendCommon(out, FromFloating(value, sourcePrecision), code, precision);
}

}  // namespace

void AppendInteger(std::string& out, int64_t value, std::string_view format) {
    AppendIntegerDigits(out, Magnitude(value), value < 0, format);
}

void AppendUnsigned(std::string& out, uint64_t value, std::string_view format) {
    AppendIntegerDigits(out, value, false, format);
}

void AppendFloat(std::string& out, float value, std::string_view format) {
    AppendFloating(out, value, format, kFloatPrecision, kFloatRoundTripPrecision);
}

void AppendDouble(std::string& out, double value, std::string_view format) {
    AppendFloating(out, value, format, kDoublePrecision, kDoubleRoundTripPrecision);
}

// Takes no format string, so unlike the functions above it cannot throw FormatError.
void AppendZeroPadded(std::string& out, int64_t value, int minDigits) {
    AppendDecimal(out, Magnitude(value), value < 0, minDigits);
}

void AppendBool(std::string& out, bool value) {
    out += value ? "True" : "False";
}

std::string ToString(float value, std::string_view format) {
    std::string out;
    AppendFloat(out, value, format);
    return out;
}

std::string ToString(double value, std::string_view format) {
    std::string out;
    AppendDouble(out, value, format);
    return out;
}

std::string ToString(bool value) {
    return value ? "True" : "False";
}

}  // namespace engine::text
