/*
 * Pins down the calendar type: which texts it parses, how it writes them, how ticks map to dates,
 * and what arithmetic does at the limits. Tables drive the parsing and difference tests, with the
 * input text attached to failures. Parsing is tested in both styles, TryParse reporting by its
 * result and Parse by throwing FormatError. Later tests use Parse and ToString as tools, so a
 * parsing fault can also show up in the round-trip and difference tests.
 */
#include "engine/text/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Errors.h"
#include "engine/text/Format.h"

namespace engine::text {
namespace {

struct ParseCase {
    const char* text;
    int year, month, day, hour, minute, second, millisecond;
};

TEST(TextDateTimeTest, ParsesTheInvariantForms) {
    // Slashed dates put the month first and accept single digits, while dashed dates start with
    // the year. On the twelve-hour clock 3 PM becomes 15, 12 AM becomes 0 and 12:30 pm stays
    // 12:30. A missing time means midnight, and spaces around the text are ignored. Fractions are
    // decimal, so .5 is 500 milliseconds, not 5.
    const ParseCase cases[] = {
        {"01/01/2000", 2000, 1, 1, 0, 0, 0, 0},
        {"01/01/2000 00:00:00", 2000, 1, 1, 0, 0, 0, 0},
        {"12/31/1999 23:59:59", 1999, 12, 31, 23, 59, 59, 0},
        {"1/2/2000 3:04:05 PM", 2000, 1, 2, 15, 4, 5, 0},
        {"1/2/2000 12:00:00 AM", 2000, 1, 2, 0, 0, 0, 0},
        {"1/2/2000 12:30 pm", 2000, 1, 2, 12, 30, 0, 0},
        {"1/2/2000 7:05", 2000, 1, 2, 7, 5, 0, 0},
        {"02/29/2000 10:00:00", 2000, 2, 29, 10, 0, 0, 0},
        {"  02/29/2000 00:00:00  ", 2000, 2, 29, 0, 0, 0, 0},
        {"2000-02-29T12:00:00", 2000, 2, 29, 12, 0, 0, 0},
        {"2024-01-15 08:30:00.5", 2024, 1, 15, 8, 30, 0, 500},
        {"2024-01-15T08:30:00.1234567", 2024, 1, 15, 8, 30, 0, 123},
        {"01/01/0001 00:00:00", 1, 1, 1, 0, 0, 0, 0},
        {"12/31/9999 23:59:59", 9999, 12, 31, 23, 59, 59, 0},
    };
    for (const ParseCase& c : cases) {
        DateTime date;
        ASSERT_TRUE(DateTime::TryParse(c.text, date)) << c.text;
        EXPECT_EQ(date.Year(), c.year) << c.text;
        EXPECT_EQ(date.Month(), c.month) << c.text;
        EXPECT_EQ(date.Day(), c.day) << c.text;
        EXPECT_EQ(date.Hour(), c.hour) << c.text;
        EXPECT_EQ(date.Minute(), c.minute) << c.text;
        EXPECT_EQ(date.Second(), c.second) << c.text;
        EXPECT_EQ(date.Millisecond(), c.millisecond) << c.text;
        EXPECT_EQ(DateTime::Parse(c.text), date) << c.text;
    }
    // A tick is 100 nanoseconds, so a second has 10,000,000 of them and seven fraction digits fit
    // exactly. Millisecond() above shows just 123, but the remaining digits are kept.
    EXPECT_EQ(DateTime::Parse("2024-01-15T08:30:00.1234567").Ticks() % 10'000'000, 1'234'567);
}

TEST(TextDateTimeTest, RejectsTextThatIsNoDate) {
    // Many of these are one step away from an accepted form: 1900 is no leap year because it is
    // not divisible by 400, minutes need two digits, an eighth fraction digit is too many, and 13
    // cannot go with PM.
    const char* texts[] = {
        "",
        "   ",
        "abc",
        "13/01/2000",
        "00/10/2000",
        "02/30/2000",
        "02/29/1900",
        "01/00/2000",
        "01/01/99",
        "01/01/0000",
        "01/01/10000",
        "001/01/2000",
        "01/01/2000 24:00:00",
        "01/01/2000 12:60",
        "01/01/2000 12:00:60",
        "01/01/2000 13:00 PM",
        "01/01/2000 12",
        "01/01/2000 12:0",
        "01/01/2000 12:00:00.",
        "01/01/2000 12:00:00.12345678",
        "01/01/2000 garbage",
        "01/01/2000T",
        "01/01/2000Z",
        "2000-1-1",
        "01-01-2000",
        "-1/01/2000",
        "01/01/2000 00:00:00 XM",
    };
    for (const char* text : texts) {
        // Starts from a recognizable date so that a failed parse which wrote partial fields would
        // be noticed.
        DateTime date(2001, 2, 3);
        EXPECT_FALSE(DateTime::TryParse(text, date)) << text;
        EXPECT_EQ(date, DateTime(2001, 2, 3)) << "unchanged on failure: " << text;
        EXPECT_THROW(DateTime::Parse(text), FormatError) << text;
    }
    try {
        DateTime::Parse("soon");
        FAIL() << "no error";
    } catch (const FormatError& error) {
        // The message must quote the rejected text, so that a log shows which input was bad.
        EXPECT_NE(std::string(error.what()).find("\"soon\""), std::string::npos) << error.what();
    }
}

TEST(TextDateTimeTest, WritesMonthDayYearAndTheOtherForms) {
    // The 250 milliseconds appear in the "o" form alone, as 2,500,000 ticks padded to seven
    // digits. The other forms drop them.
    const DateTime date(2024, 3, 7, 9, 5, 2, 250);
    EXPECT_EQ(date.ToString(), "03/07/2024 09:05:02");
    EXPECT_EQ(date.ToString("G"), "03/07/2024 09:05:02");
    EXPECT_EQ(date.ToString("d"), "03/07/2024");
    EXPECT_EQ(date.ToString("T"), "09:05:02");
    EXPECT_EQ(date.ToString("s"), "2024-03-07T09:05:02");
    EXPECT_EQ(date.ToString("o"), "2024-03-07T09:05:02.2500000");
    EXPECT_EQ(DateTime::MinValue().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::MaxValue().ToString(), "12/31/9999 23:59:59");
    EXPECT_EQ(Format("at {0}", date), "at 03/07/2024 09:05:02");
    // Custom patterns are not supported, and an unknown form throws whether it comes directly or
    // through Format.
    EXPECT_THROW(date.ToString("yyyy"), FormatError);
    EXPECT_THROW(Format("{0:x}", date), FormatError);
}

TEST(TextDateTimeTest, TicksMatchTheToolingsCalendar) {
    // Ticks count from 01/01/0001. Up to 1970 that is 719,162 days of 864,000,000,000 ticks each.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    // The largest value is the last tick of the year 9999. A millisecond has 10,000 ticks, so .999
    // falls 9,999 short of it.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::kMaxTicks - 9'999);
}

TEST(TextDateTimeTest, CalendarFieldsRoundTripOverTheWholeRange) {
    const int64_t lastDay = DateTime::kMaxTicks / TimeSpan::kTicksPerDay;
    // A stride of 367 days is slightly longer than a year, so the samples drift through the months
    // and leap days while covering all the centuries in about ten thousand steps.
    for (int64_t day = 0; day <= lastDay; day += 367) {
        const DateTime date = DateTime::FromTicks(day * TimeSpan::kTicksPerDay);
        const DateTime rebuilt(date.Year(), date.Month(), date.Day());
        ASSERT_EQ(rebuilt, date) << "day " << day;
        ASSERT_EQ(DateTime::Parse(date.ToString()), date) << date.ToString();
    }
    // The default text form has no fraction, so the last 9,999,999 ticks of the final second are
    // lost on the way.
    EXPECT_EQ(DateTime::Parse(DateTime::MaxValue().ToString()).Ticks(),
              DateTime::kMaxTicks - 9'999'999);
}

struct DifferenceCase {
    const char* later;
    const char* earlier;
    double days;
};

TEST(TextDateTimeTest, DifferencesCountDaysAndSeconds) {
    // February 28 to March 1 takes two days in 2000 but one in 1900. Four centuries hold 400 * 365
    // + 97 = 146,097 days. A reversed pair gives a negative difference.
    const DifferenceCase cases[] = {
        {"01/02/2000", "01/01/2000", 1},
        {"03/01/2000", "02/28/2000", 2},
        {"03/01/1900", "02/28/1900", 1},
        {"01/01/2001", "01/01/2000", 366},
        {"01/01/2400", "01/01/2000", 146'097},
        {"01/01/2000", "01/02/2000", -1},
        {"01/01/2000 12:00:00", "01/01/2000", 0.5},
    };
    for (const DifferenceCase& c : cases) {
        const TimeSpan difference = DateTime::Parse(c.later) - DateTime::Parse(c.earlier);
        EXPECT_DOUBLE_EQ(difference.TotalDays(), c.days) << c.later << " - " << c.earlier;
        EXPECT_DOUBLE_EQ(difference.TotalSeconds(), c.days * 86'400) << c.later;
    }
    EXPECT_LT(DateTime::Parse("01/01/2000"), DateTime::Parse("01/01/2000 00:00:01"));
    EXPECT_EQ((DateTime::MaxValue() - DateTime::MinValue()).Ticks(), DateTime::kMaxTicks);
}

TEST(TextDateTimeTest, AddingSecondsRoundsToTheMillisecond) {
    const DateTime zero;
    EXPECT_EQ(zero.AddSeconds(125.4).Minute(), 2);
    EXPECT_EQ(zero.AddSeconds(125.4).Second(), 5);
    EXPECT_EQ(zero.AddSeconds(3725).Minute(), 2);
    EXPECT_EQ(zero.AddSeconds(3725).Hour(), 1);
    // 59.9996 seconds round to 60,000 milliseconds and carry into the minute, while 59.9994 round
    // to 59,999 and do not.
    EXPECT_EQ(zero.AddSeconds(59.9996f).Minute(), 1);
    EXPECT_EQ(zero.AddSeconds(59.9996f).Second(), 0);
    EXPECT_EQ(zero.AddSeconds(59.9994f).Second(), 59);
    // Half a millisecond rounds up to a whole one, which is 10,000 ticks.
    EXPECT_EQ(zero.AddMilliseconds(0.5).Ticks(), 10'000);
    EXPECT_EQ(DateTime(2000, 1, 1).AddDays(-0.5), DateTime(1999, 12, 31, 12));
}

TEST(TextDateTimeTest, LeavingTheCalendarThrows) {
    // Rounding comes before the range check: -0.0006 seconds become -1 millisecond and leave the
    // calendar, whereas the -0.0004 below becomes 0 and is accepted.
    const double amounts[] = {-1, -0.0006, std::nan(""), 1e300,
                              -std::numeric_limits<double>::infinity()};
    for (double seconds : amounts) {
        EXPECT_THROW(DateTime().AddSeconds(seconds), ArgumentOutOfRangeError) << seconds;
    }
    EXPECT_NO_THROW(DateTime().AddSeconds(-0.0004));
    EXPECT_THROW(DateTime::MaxValue().AddSeconds(0.001), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan(1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), ArgumentOutOfRangeError);
    // The most extreme spans must be refused too, rather than wrap around to a tick count that
    // looks valid.
    EXPECT_THROW(DateTime::MinValue() + TimeSpan::MinValue(), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MaxValue() - TimeSpan::MinValue(), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan::MaxValue(), ArgumentOutOfRangeError);
    // The limits themselves are allowed: subtracting the full range lands exactly on the first
    // tick.
    EXPECT_EQ(DateTime::MaxValue() - TimeSpan(DateTime::kMaxTicks), DateTime::MinValue());
    EXPECT_THROW(DateTime::FromTicks(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime::FromTicks(DateTime::kMaxTicks + 1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2001, 2, 29), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2000, 1, 1, 0, 0, 0, 1000), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeError);
}

TEST(TextDateTimeTest, LocalClockIsWithinADayOfTheUniversalOne) {
    const TimeSpan offset = DateTime::Now() - DateTime::UtcNow();
    // Local time may be behind or ahead of universal time, hence the absolute value. Zones reach
    // 14 hours, and the rest leaves room for the moment between the two clock reads.
    EXPECT_LE(std::fabs(offset.TotalHours()), 15.0);
    EXPECT_GE(DateTime::UtcNow().Year(), 2024);
}

}  // namespace
}  // namespace engine::text
