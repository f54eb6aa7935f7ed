/*
 * Checks reading integers, floating-point numbers and booleans from text. The Try functions report
 * failure by returning false and leave the output as it was, whereas the Parse functions throw
 * FormatError for the same text. For numbers, the message separates text that cannot be read from
 * values outside the range of the type. Further tests read back what the formatter writes, and
 * check how messages quote long or unprintable input.
 */
#include "engine/text/NumberParse.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Errors.h"
#include "engine/text/NumberFormat.h"

namespace engine::text {
namespace {

struct IntCase {
    const char* text;
    int32_t expected;
};

TEST(TextNumberParseTest, IntegersReadWithSignAndSpaces) {
    // Spaces, tabs and line ends around the number are skipped. Leading zeros do not count towards
    // the range, so a text of 26 digits can still be 1.
    const IntCase cases[] = {
        {"0", 0},
        {"3", 3},
        {"-5", -5},
        {"+7", 7},
        {"  42 ", 42},
        {"\t12\n", 12},
        {"007", 7},
        {"-0", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"00000000000000000000000001", 1},
    };
    for (const IntCase& c : cases) {
        // No row expects -99, so a call that returned true without storing a result would be
        // noticed.
        int32_t value = -99;
        EXPECT_TRUE(TryParseInt(c.text, value)) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
        EXPECT_EQ(ParseInt(c.text), c.expected) << c.text;
    }
    // The lower limit has a magnitude one greater than the upper one, so reading the digits as a
    // positive int64_t and negating afterwards would overflow.
    EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ParseInt64("9223372036854775807"), INT64_MAX);
}

// A text that must be refused and a part of the message it must produce; shared by the integer and
// float tests.
struct BadCase {
    const char* text;
    const char* messagePart;
};

TEST(TextNumberParseTest, IntegersRejectOtherTextAndValuesOutOfRange) {
    // Malformed text takes precedence over range: "99999999999999999999x" overflows before the x
    // is reached, yet must be reported as unreadable. The digits therefore have to be scanned to
    // the end before the range error is chosen.
    const BadCase cases[] = {
        {"", "cannot read \"\" as a 32-bit integer"},
        {"   ", "cannot read"},
        {"-", "cannot read"},
        {"+-1", "cannot read"},
        {"1.0", "cannot read"},
        {"1e3", "cannot read"},
        {"1,000", "cannot read"},
        {"0x10", "cannot read"},
        {"12abc", "cannot read"},
        {"1 2", "cannot read"},
        {"abc", "cannot read \"abc\""},
        {"99999999999999999999x", "cannot read"},
        {"2147483648", "\"2147483648\" is outside the range of a 32-bit integer"},
        {"-2147483649", "outside the range"},
        {"99999999999999999999", "outside the range"},
    };
    for (const BadCase& c : cases) {
        int32_t value = -99;
        EXPECT_FALSE(TryParseInt(c.text, value)) << c.text;
        EXPECT_EQ(value, -99) << "unchanged on failure: " << c.text;
        try {
            ParseInt(c.text);
            // This records a failure without leaving the loop, so the remaining rows still run.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.messagePart), std::string::npos)
                << c.text << ": " << error.what();
        }
    }
    // These two values lie exactly one beyond the 64-bit limits.
    EXPECT_THROW(ParseInt64("9223372036854775808"), FormatError);
    EXPECT_THROW(ParseInt64("-9223372036854775809"), FormatError);
}

struct FloatCase {
    const char* text;
    float expected;
};

TEST(TextNumberParseTest, FloatsReadTheInvariantForms) {
    // Commas between digits of the whole part are skipped whatever the group size, so "1,2,3"
    // reads as 123. A value too small for a float is no error: 1e-50 becomes zero, and 1e-40 is
    // kept as a subnormal number.
    const FloatCase cases[] = {
        {"0", 0.0f},
        {"2.5", 2.5f},
        {"-0.125", -0.125f},
        {"+3", 3.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {" 1e7 ", 1e7f},
        {"1E+07", 1e7f},
        {"1E-05", 1e-5f},
        {"1.234568E+07", 12345680.0f},
        {"1,234.5", 1234.5f},
        {"1,2,3", 123.0f},
        {"0.1", 0.1f},
        {"3.402823E+38", 3.402823e38f},
        {"3.4028235E+38", FLT_MAX},
        {"1e-50", 0.0f},
        {"1e-40", 1e-40f},
    };
    for (const FloatCase& c : cases) {
        float value = -99;
        EXPECT_TRUE(TryParseFloat(c.text, value)) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
    // NaN compares unequal to itself, so an equality check could not be used here.
    EXPECT_TRUE(std::isnan(ParseFloat("NaN")));
    EXPECT_TRUE(std::isnan(ParseFloat("nan")));
    EXPECT_EQ(ParseFloat("Infinity"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ParseFloat(" -Infinity"), -std::numeric_limits<float>::infinity());
    // Negative zero equals zero in a comparison, so the sign bit is tested directly. The next line
    // expects the sign to survive when a tiny value becomes zero.
    EXPECT_TRUE(std::signbit(ParseFloat("-0")));
    EXPECT_TRUE(std::signbit(ParseFloat("-1e-60")));
    EXPECT_DOUBLE_EQ(ParseDouble("0.30000000000000004"), 0.1 + 0.2);
    EXPECT_EQ(ParseDouble("1e308"), 1e308);
}

TEST(TextNumberParseTest, FloatsRejectOtherTextAndValuesTooLarge) {
    // A comma may not lead the number or follow the point. Hexadecimal forms and the short "inf"
    // are refused, although "Infinity" is accepted above. 1e39 is well formed but exceeds FLT_MAX,
    // about 3.4e38, so it gets the range message.
    const BadCase cases[] = {
        {"", "cannot read \"\" as a float"},
        {".", "cannot read"},
        {"-", "cannot read"},
        {"e5", "cannot read"},
        {"1e", "cannot read"},
        {"1e+", "cannot read"},
        {"1.2.3", "cannot read"},
        {",5", "cannot read"},
        {"1.5,0", "cannot read"},
        {"0x1p3", "cannot read"},
        {"inf", "cannot read"},
        {"2,5f", "cannot read"},
        {"1 000", "cannot read"},
        {"Infinityx", "cannot read"},
        {"1e39", "\"1e39\" is outside the range of a float"},
        {"-1e39", "outside the range"},
        {"1e99999999999999", "outside the range"},
    };
    for (const BadCase& c : cases) {
        float value = -99;
        EXPECT_FALSE(TryParseFloat(c.text, value)) << c.text;
        EXPECT_EQ(value, -99) << "unchanged on failure: " << c.text;
        try {
            ParseFloat(c.text);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.messagePart), std::string::npos)
                << c.text << ": " << error.what();
        }
    }
    EXPECT_THROW(ParseDouble("1e309"), FormatError);
}

TEST(TextNumberParseTest, WrittenFloatsReadBackToTheirText) {
    const float values[] = {0.1f, 1234567.0f, 12345678.0f, 1e-5f, -2.5f, FLT_MAX, FLT_MIN};
    for (float value : values) {
        const std::string text = ToString(value);
        // The default text may lose digits: 12345678 is written as 1.234568E+07 and read as
        // 12345680. What must hold is that the value read back writes the same text again.
        EXPECT_EQ(ToString(ParseFloat(text)), text);
        // R must give back the exact value, not merely the same text.
        EXPECT_EQ(ParseFloat(ToString(value, "R")), value) << text;
    }
}

TEST(TextNumberParseTest, BooleansReadInAnyCase) {
    EXPECT_TRUE(ParseBool("True"));
    EXPECT_TRUE(ParseBool(" true "));
    EXPECT_FALSE(ParseBool("FALSE"));
    // Starts as true, so a failed read that stored false would be caught by the check below.
    bool value = true;
    EXPECT_FALSE(TryParseBool("1", value));
    EXPECT_FALSE(TryParseBool("yes", value));
    EXPECT_TRUE(value);
    EXPECT_THROW(ParseBool(""), FormatError);
}

TEST(TextNumberParseTest, MessagesQuoteOutsideTextSafely) {
    try {
        // The input is 211 bytes: 3 letters, a line feed, 7 for the quoted word, and 200 times x.
        ParseInt("bad\n\"value\"" + std::string(200, 'x'));
        FAIL() << "no error";
    } catch (const FormatError& error) {
        const std::string message = error.what();
        // Inside the message the line feed appears as \x0a and each quote gets a backslash, so the
        // end of the quoted text stays recognisable.
        EXPECT_NE(message.find("\"bad\\x0a\\\"value\\\"xx"), std::string::npos) << message;
        // Long input is cut short, and its full length is given in bytes.
        EXPECT_NE(message.find("... (211 bytes)"), std::string::npos) << message;
        // A raw line feed would split the message over two lines.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace engine::text
