/*
 * Checks a signed time span that is stored as a 64-bit count of ticks, 10,000 to the millisecond.
 * Conversions from floating-point units round to a whole millisecond and refuse values that do not
 * fit. The formatting tests cover the one-letter standard forms as well as custom patterns built
 * from repeated letters and escaped literals. Others cover the limits of the range, the signed
 * components, checked arithmetic and use inside composite formats.
 */
#include "engine/text/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/text/Format.h"

namespace engine::text {
namespace {

// A row of the formatting table: the seconds to convert, the pattern and the expected text.
struct SpanCase {
    double seconds;
    const char* format;
    const char* expected;
};

TEST(TextTimeSpanTest, CustomFieldsWriteTheParts) {
    // Each backslash is doubled for C++, so the pattern itself reads mm\:ss. A field gives its
    // part of the span, not a total: 3725 seconds is 1:02:05, and mm\:ss shows 02:05. Fractions
    // are cut when written, so 1.25 with one f gives .2, while F also drops trailing zeros but
    // keeps the escaped point. Conversion does round: 59.9996 becomes 60.000 seconds and shows
    // 01:00.
    const SpanCase cases[] = {
        {65, "mm\\:ss", "01:05"},
        {125.4, "mm\\:ss", "02:05"},
        {3725, "mm\\:ss", "02:05"},
        {3725, "hh\\:mm\\:ss", "01:02:05"},
        {3725, "h\\:m\\:s", "1:2:5"},
        {5, "ss", "05"},
        {5, "%s", "5"},
        {0, "mm\\:ss", "00:00"},
        {1.25, "ss\\.fff", "01.250"},
        {1.25, "ss\\.FFF", "01.25"},
        {1.25, "s\\.f", "1.2"},
        {1.0, "s\\.FFF", "1."},
        {1.0, "%F", ""},
        {0.007, "fffffff", "0070000"},
        {65, "'Time: 'mm\\:ss", "Time: 01:05"},
        {65, "\"min\"%m", "min1"},
        {65, "m' min'", "1 min"},
        {93600, "dd\\.hh", "01.02"},
        {93600, "%d", "1"},
        {93600, "dddddddd", "00000001"},
        // The tooling's custom fields never write a sign.
        {-65, "mm\\:ss", "01:05"},
        {-0.125, "mm\\:ss", "00:00"},
        {-0.125, "ss\\.fff", "00.125"},
        // Seconds are rounded to the millisecond, halves away from zero.
        {59.9996f, "mm\\:ss", "01:00"},
        {59.9994f, "mm\\:ss", "00:59"},
        {0.0004, "fff", "000"},
        {0.0005, "fff", "001"},
        {-0.0005, "fff", "001"},
        // Standard forms.
        {0, "", "00:00:00"},
        {0, "c", "00:00:00"},
        {0, "g", "0:00:00"},
        {0, "G", "0:00:00:00.0000000"},
        {129600, "c", "1.12:00:00"},
        {129600, "t", "1.12:00:00"},
        {129600, "g", "1:12:00:00"},
        {65, "T", "00:01:05"},
        {-65, "c", "-00:01:05"},
        {-0.125, "c", "-00:00:00.1250000"},
        {-0.125, "g", "-0:00:00.125"},
        {1.5, "G", "0:00:00:01.5000000"},
    };
    for (const SpanCase& c : cases) {
        EXPECT_EQ(TimeSpan::FromSeconds(c.seconds).ToString(c.format), c.expected)
            << c.seconds << " s with \"" << c.format << "\"";
    }
}

TEST(TextTimeSpanTest, ExtremesFormatWithoutOverflow) {
    // The limits use the full 64-bit range, and the lower one is a tick further from zero. Its
    // parts must be found without negating the count, which would overflow.
    EXPECT_EQ(TimeSpan::MaxValue().ToString(), "10675199.02:48:05.4775807");
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
    EXPECT_EQ(TimeSpan::MinValue().ToString("g"), "-10675199:2:48:05.4775808");
    EXPECT_EQ(TimeSpan::MinValue().ToString("G"), "-10675199:02:48:05.4775808");
    EXPECT_EQ(TimeSpan::MinValue().ToString("dddddddd\\.hh\\:mm\\:ss\\.fffffff"),
              "10675199.02:48:05.4775808");
}

TEST(TextTimeSpanTest, MalformedFormatsThrowAndLeaveTheOutputAlone) {
    // Literal characters need a backslash or quotes, so a bare colon or a trailing space fails, as
    // do fields that are too long. A single letter is looked up as a standard form; "s" and "m"
    // are none, and a lone seconds field is written %s.
    const char* formats[] = {"mm:ss",     "mmm",  "hhh",  "sss", "fffffffff", "FFFFFFFF",
                             "ddddddddd", "'abc", "mm\\", "%",   "%%",        "x",
                             "s",         "m",    "h\\",  "ss ", "mm\\:ss\""};
    for (const char* format : formats) {
        std::string out = "kept";
        EXPECT_THROW(TimeSpan::FromSeconds(65).AppendTo(out, format), FormatError) << format;
        EXPECT_EQ(out, "kept") << format;
    }
    try {
        TimeSpan::FromSeconds(65).ToString("mm:ss");
    } catch (const FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("\"mm:ss\""), std::string::npos) << error.what();
    }
}

TEST(TextTimeSpanTest, ConversionRejectsNaNAndValuesBeyondTheRange) {
    // NaN is no value at all and gives ArgumentError, whereas the infinities below count as
    // outside the range.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentError);
    // At ten million ticks a second, 9.3e11 seconds would be 9.3e18 ticks, above the limit of
    // about 9.22e18; the 9.2e11 used further down still fits.
    const double outside[] = {1e300,
                              -1e300,
                              9.3e11,
                              -9.3e11,
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (double seconds : outside) {
        EXPECT_THROW(TimeSpan::FromSeconds(seconds), ArgumentOutOfRangeError) << seconds;
    }
    EXPECT_THROW(TimeSpan::FromDays(1e7 + 1e6), ArgumentOutOfRangeError);
    EXPECT_EQ(TimeSpan::FromSeconds(9.2e11).Ticks(), 9'200'000'000'000'000'000);
    // The half millisecond rounds away from zero: -1.5 becomes -2 ms, or -20,000 ticks.
    EXPECT_EQ(TimeSpan::FromMilliseconds(-1.5).Ticks(), -20'000);
}

TEST(TextTimeSpanTest, ComponentsCarryTheSign) {
    // This is minus 1 hour, 2 minutes, 5 seconds and 250 milliseconds; each non-zero part carries
    // the minus sign.
    const TimeSpan span = TimeSpan::FromSeconds(-3725.25);
    EXPECT_EQ(span.Days(), 0);
    EXPECT_EQ(span.Hours(), -1);
    EXPECT_EQ(span.Minutes(), -2);
    EXPECT_EQ(span.Seconds(), -5);
    EXPECT_EQ(span.Milliseconds(), -250);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), -3725.25);
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(1.5).TotalHours(), 36.0);
}

TEST(TextTimeSpanTest, ArithmeticBeyondTheRangeThrows) {
    const TimeSpan tick(1);
    EXPECT_THROW(TimeSpan::MaxValue() + tick, ArgumentOutOfRangeError);
    EXPECT_THROW(TimeSpan::MinValue() - tick, ArgumentOutOfRangeError);
    // The smallest span has no positive counterpart, so negation has to throw instead of wrapping;
    // Duration meets the same limit.
    EXPECT_THROW(-TimeSpan::MinValue(), ArgumentOutOfRangeError);
    EXPECT_THROW(TimeSpan::MinValue().Duration(), ArgumentOutOfRangeError);
    EXPECT_EQ((TimeSpan::MaxValue() - tick) + tick, TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromSeconds(-2).Duration(), TimeSpan::FromSeconds(2));
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero());
}

TEST(TextTimeSpanTest, WritesItselfInCompositeFormats) {
    // The first colon ends the index, and what follows it, including the escaped colon, is passed
    // to the span as its format.
    EXPECT_EQ(Format("left {0:mm\\:ss}", TimeSpan::FromSeconds(65)), "left 01:05");
    // The text is eight characters long, so a width of nine adds one space.
    EXPECT_EQ(Format("[{0,9}]", TimeSpan::FromSeconds(65)), "[ 00:01:05]");
    EXPECT_THROW(Format("{0:mm:ss}", TimeSpan::FromSeconds(65)), FormatError);
}

}  // namespace
}  // namespace engine::text
