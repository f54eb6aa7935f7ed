/*
 * Time spans are built from floating-point units, combined with overflow checks and written as
 * text, all on one signed tick count. The factories go through FromUnits, which rounds to whole
 * milliseconds. For text, AppendTo splits the ticks into Parts once, then passes them to
 * AppendStandard for formats of at most one character or walks longer formats with AppendField.
 * ToString is AppendTo on an empty string.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/text/NumberFormat.h"

namespace engine::text {

namespace {

// Integer division drops the remainder towards zero, so both bounds turn back into ticks without
// overflow.
constexpr int64_t kMaxMilliseconds =
    std::numeric_limits<int64_t>::max() / TimeSpan::kTicksPerMillisecond;
constexpr int64_t kMinMilliseconds =
    std::numeric_limits<int64_t>::min() / TimeSpan::kTicksPerMillisecond;

TimeSpan FromUnits(double value, double millisecondsPerUnit, const char* what) {
    if (std::isnan(value)) {
        throw ArgumentError(std::string("a time span cannot be made from NaN ") + what);
    }
    // Adding half a millisecond away from zero makes the later truncation round to nearest: 1.5
    // becomes 2.0 and gives 2, -1.5 gives -2, and 0.4 becomes 0.9 and gives 0.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Must come before the cast, because converting an out-of-range double to int64_t is
    // undefined. Infinities fail here as well.
    if (!(milliseconds <= static_cast<double>(kMaxMilliseconds) &&
          milliseconds >= static_cast<double>(kMinMilliseconds))) {
        throw ArgumentOutOfRangeError("a time span of " + ToString(value) + " " + what +
                                      " is beyond the time span range");
    }
    // The bounds are whole milliseconds that a double holds exactly, so the truncation stays
    // within them and the product within the tick range.
    return TimeSpan(static_cast<int64_t>(milliseconds) * TimeSpan::kTicksPerMillisecond);
}

[[noreturn]] void Overflow(const char* operation) {
    throw ArgumentOutOfRangeError(std::string("time span ") + operation +
                                  " is beyond the time span range");
}

[[noreturn]] void BadFormat(std::string_view format, std::string_view what) {
    std::string message = "time span format \"";
    message += format;
    message += "\": ";
    message += what;
    throw FormatError(message);
}

// The value split into magnitudes; the sign is kept apart so that the smallest value has a
// magnitude too.
struct Parts {
    bool negative;
    int64_t days;
    int64_t hours;
    int64_t minutes;
    int64_t seconds;
    int64_t fraction;  // ticks within the second, 0..9999999
};

// Division truncates towards zero, so quotient and remainder are both zero or negative for
// negative ticks. Negating them after the split avoids negating the smallest tick count, which
// would overflow. Minus one and a half days becomes 1 day and 12 hours with the sign set.
Parts Split(int64_t ticks) {
    Parts p{};
    p.negative = ticks < 0;
    int64_t days = ticks / TimeSpan::kTicksPerDay;
    int64_t time = ticks % TimeSpan::kTicksPerDay;
    if (p.negative) {
        days = -days;
        time = -time;
    }
    p.days = days;
    // Needs no remainder, since less than a day is left; minutes and seconds are totals and do.
    p.hours = time / TimeSpan::kTicksPerHour;
    p.minutes = time / TimeSpan::kTicksPerMinute % 60;
    p.seconds = time / TimeSpan::kTicksPerSecond % 60;
    p.fraction = time % TimeSpan::kTicksPerSecond;
    return p;
}

int64_t PowerOfTen(int exponent) {
    int64_t value = 1;
    for (int i = 0; i < exponent; ++i) {
        value *= 10;
    }
    return value;
}

// Fraction of a second in `width` digits (1..7), truncated.
int64_t FractionDigits(int64_t fraction, int width) {
    // 1234567 in 3 digits is divided by 10^4 and gives 123.
    return fraction / PowerOfTen(7 - width);
}

// Each zero removed shortens the width by one, which keeps leading zeros right: 0500000 shrinks to
// 5 with width 2 and prints as 05. A zero fraction runs down to width 0 and writes nothing, not
// even the point.
void AppendTrimmedFraction(std::string& out, int64_t fraction, int width, bool withPoint) {
    int64_t digits = FractionDigits(fraction, width);
    int effective = width;
    while (effective > 0 && digits % 10 == 0) {
        digits /= 10;
        --effective;
    }
    if (effective > 0) {
        if (withPoint) {
            out += '.';
        }
        AppendZeroPadded(out, digits, effective);
    }
}

// One day, 2:03:04 and a half second reads 1.02:03:04.5000000 in "c", 1:2:03:04.5 in "g" and
// 1:02:03:04.5000000 in "G". The letters 't' and 'T' share the default case with 'c'.
void AppendStandard(std::string& out, const Parts& p, char letter) {
    if (p.negative) {
        out += '-';
    }
    switch (letter) {
        case 'g':
            if (p.days != 0) {
                AppendInteger(out, p.days);
                out += ':';
            }
            AppendInteger(out, p.hours);
            break;
        case 'G':
            AppendInteger(out, p.days);
            out += ':';
            AppendZeroPadded(out, p.hours, 2);
            break;
        default:  // 'c'
            if (p.days != 0) {
                AppendInteger(out, p.days);
                out += '.';
            }
            AppendZeroPadded(out, p.hours, 2);
            break;
    }
    out += ':';
    AppendZeroPadded(out, p.minutes, 2);
    out += ':';
    AppendZeroPadded(out, p.seconds, 2);
    if (letter == 'G') {
        out += '.';
        AppendZeroPadded(out, p.fraction, 7);
    } else if (letter == 'g') {
        AppendTrimmedFraction(out, p.fraction, 7, true);
    } else if (p.fraction != 0) {
        out += '.';
        AppendZeroPadded(out, p.fraction, 7);
    }
}

size_t RunLength(std::string_view text, size_t position) {
    size_t end = position;
    while (end < text.size() && text[end] == text[position]) {
        ++end;
    }
    return end - position;
}

// One field starting at `position`; returns how many characters it used.
size_t AppendField(std::string& out, const Parts& p, std::string_view format,
                   std::string_view whole, size_t position) {
    // `whole` is the caller's full format and serves the error messages, because the '%' case
    // passes a single character as `format`. The sign is never written here: -90 seconds in
    // "mm\:ss" gives 01:30.
    const char c = format[position];
    const size_t run = RunLength(format, position);
    const int width = static_cast<int>(run);
    auto tooLong = [&](size_t limit) {
        if (run > limit) {
            BadFormat(whole, "more than " + std::to_string(limit) + " '" + std::string(1, c) +
                                 "' in a row");
        }
    };
    switch (c) {
        case 'd':
            // The run is a minimum width, so a longer day count is still written in full.
            tooLong(8);
            AppendZeroPadded(out, p.days, width);
            return run;
        case 'h':
            tooLong(2);
            AppendZeroPadded(out, p.hours, width);
            return run;
        case 'm':
            tooLong(2);
            AppendZeroPadded(out, p.minutes, width);
            return run;
        case 's':
            tooLong(2);
            AppendZeroPadded(out, p.seconds, width);
            return run;
        case 'f':
            // Must precede FractionDigits, which divides by 10^(7 - width) and has no meaning for
            // a larger width.
            tooLong(7);
            AppendZeroPadded(out, FractionDigits(p.fraction, width), width);
            return run;
        case 'F':
            tooLong(7);
            // Writes no point, as the separator is the format's own literal.
            AppendTrimmedFraction(out, p.fraction, width, false);
            return run;
        case '\'':
        case '"': {
            // The text runs to the next quote of the same kind, and a backslash inside it is plain
            // text. For 'at' the closing quote is at offset 3, so two characters are copied and 4
            // are used.
            const size_t close = format.find(c, position + 1);
            if (close == std::string_view::npos) {
                BadFormat(whole, "the quoted text is not closed");
            }
            out.append(format.substr(position + 1, close - position - 1));
            return close - position + 1;
        }
        case '\\':
            if (position + 1 >= format.size()) {
                BadFormat(whole, "'\\' at the end escapes nothing");
            }
            out += format[position + 1];
            return 2;
        case '%':
            // Lets a single field stand as a format, since "d" alone would be taken for a standard
            // one. One character goes to the nested call, so in "%dd" the second d is a separate
            // field.
            if (position + 1 >= format.size() || format[position + 1] == '%') {
                BadFormat(whole, "'%' must be followed by one field");
            }
            AppendField(out, p, format.substr(position + 1, 1), whole, 0);
            return 2;
        default:
            BadFormat(whole, std::string("'") + c +
                                 "' is not a field; escape literal characters with '\\' "
                                 "(\"mm\\:ss\")");
    }
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, 1000.0, "seconds");
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, 1.0, "milliseconds");
}

TimeSpan TimeSpan::FromDays(double days) {
    // The factor is the number of milliseconds in a day.
    return FromUnits(days, 86'400'000.0, "days");
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    // Signed overflow is undefined in C++, so the builtin does the addition and reports whether
    // the result fitted.
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) {
        Overflow("sum");
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) {
        Overflow("difference");
    }
    return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const {
    // The smallest value has no positive counterpart in 64 bits.
    if (ticks_ == std::numeric_limits<int64_t>::min()) {
        Overflow("negation");
    }
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
    // Goes through the negation operator, so the smallest value throws here too.
    return ticks_ < 0 ? -*this : *this;
}

std::string TimeSpan::ToString(std::string_view format) const {
    std::string out;
    AppendTo(out, format);
    return out;
}

void TimeSpan::AppendTo(std::string& out, std::string_view format) const {
    const Parts parts = Split(ticks_);
    if (format.size() <= 1) {
        const char letter = format.empty() ? 'c' : format[0];
        if (letter != 'c' && letter != 't' && letter != 'T' && letter != 'g' && letter != 'G') {
            // For a letter that is valid as a field, the message shows the '%' form to use
            // instead.
            const bool field = std::string_view("dhmsfF").find(letter) != std::string_view::npos;
            BadFormat(format, field ? "a single field is written \"%" + std::string(format) + "\""
                                    : std::string("not a standard format (c, g or G)"));
        }
        AppendStandard(out, parts, letter);
        return;
    }
    const size_t start = out.size();
    // A format can fail after some fields are written, so the string is cut back to its old length
    // and the caller sees no partial text.
    try {
        // AppendField uses at least one character or throws, so the loop ends.
        for (size_t position = 0; position < format.size();) {
            position += AppendField(out, parts, format, format, position);
        }
    } catch (...) {
        out.resize(start);
        throw;
    }
}

}  // namespace engine::text
