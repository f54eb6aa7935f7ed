/*
 * Checks how numbers and booleans become text, chiefly through tables of value, format and
 * expected result. ToString returns a new string, while AppendNumber and AppendBool add to an
 * existing one. Floats keep seven significant digits by default and doubles fifteen, with R giving
 * text that preserves the value. Integers take D for zero padding and also accept the general,
 * fixed, grouped and exponent forms. The last tests cover refused formats and the largest accepted
 * precision.
 */
#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Errors.h"

namespace engine::text {
namespace {

// A row of the float table; an empty format asks for the default form.
struct FloatCase {
    float value;
    const char* format;
    const char* expected;
};

TEST(TextNumberFormatTest, FloatsFollowTheToolingsGeneralAndFixedForms) {
    const float inf = std::numeric_limits<float>::infinity();
    // The general form changes to an exponent when the value needs more than its digits: 9999999
    // stays plain, while 12345678 becomes 1.234568E+07. At the small end 0.0001 is still plain and
    // 1e-5 is not. A result that rounds to zero loses its minus sign, so -0.001 with F2 gives
    // 0.00. As for the two rounding steps, 2.675f is stored slightly below 2.675, yet seven digits
    // give 2.675000 and F2 then gives 2.68.
    const FloatCase cases[] = {
        {0.1f, "", "0.1"},
        {0.3f, "", "0.3"},
        {2.5f, "", "2.5"},
        {-0.125f, "", "-0.125"},
        {1.0f / 3.0f, "", "0.3333333"},
        {3.14159265f, "", "3.141593"},
        {123.456f, "", "123.456"},
        {100.0f, "", "100"},
        {1234567.0f, "", "1234567"},
        {9999999.0f, "", "9999999"},
        {12345678.0f, "", "1.234568E+07"},
        {16777216.0f, "", "1.677722E+07"},
        {1e7f, "", "1E+07"},
        {1e7f, "g", "1e+07"},
        {0.0001f, "", "0.0001"},
        {0.00012345678f, "", "0.0001234568"},
        {1e-5f, "", "1E-05"},
        {FLT_MAX, "", "3.402823E+38"},
        {FLT_MIN, "", "1.175494E-38"},
        {std::numeric_limits<float>::denorm_min(), "", "1.401298E-45"},
        {0.0f, "", "0"},
        {-0.0f, "", "0"},
        {-0.0f, "F2", "0.00"},
        {std::nanf(""), "", "NaN"},
        {std::nanf(""), "F2", "NaN"},
        {inf, "", "Infinity"},
        {-inf, "G", "-Infinity"},
        {1234567.0f, "G", "1234567"},
        {1234567.0f, "G0", "1234567"},
        {1234.0f, "G3", "1.23E+03"},
        {0.5f, "G9", "0.5"},
        {0.1f, "G9", "0.100000001"},
        // Floats are rounded to seven digits before the format's own rounding.
        {2.675f, "F2", "2.68"},
        {0.1f, "F10", "0.1000000000"},
        {12345678.9f, "F1", "12345680.0"},
        {0.5f, "F0", "1"},
        {1.5f, "F0", "2"},
        {2.5f, "F0", "3"},
        {-2.5f, "F0", "-3"},
        {-0.001f, "F2", "0.00"},
        {9.999f, "F2", "10.00"},
        {2.5f, "F", "2.50"},
        {1234.5f, "N2", "1,234.50"},
        {-1234567.0f, "N0", "-1,234,567"},
        {123.0f, "N", "123.00"},
        {0.25f, "N1", "0.3"},
        {1234.5678f, "E2", "1.23E+003"},
        {0.0f, "E", "0.000000E+000"},
        {0.00012f, "e1", "1.2e-004"},
        {0.1f, "R", "0.1"},
        {1.00000012f, "R", "1.00000012"},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected)
            << "value " << c.value << " format \"" << c.format << "\"";
    }
}

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(TextNumberFormatTest, DoublesUseFifteenDigits) {
    // The sum 0.1 + 0.2 is stored as 0.30000000000000004. Fifteen digits hide the error and give
    // 0.3, while R must show it. 1234567890123456 has sixteen digits, so it moves to the exponent
    // form.
    const DoubleCase cases[] = {
        {0.1, "", "0.1"},
        {0.1 + 0.2, "", "0.3"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {1.0 / 3.0, "", "0.333333333333333"},
        {123456789012345.0, "", "123456789012345"},
        {1234567890123456.0, "", "1.23456789012346E+15"},
        {1e15, "", "1E+15"},
        {1e-5, "", "1E-05"},
        {DBL_MAX, "", "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "", "4.94065645841247E-324"},
        {-0.0, "", "0"},
        {1e20, "F0", "100000000000000000000"},
        {1e-300, "F2", "0.00"},
        {1234.5, "e3", "1.235e+003"},
        {0.0001234, "G3", "0.000123"},
        {0.00001, "G2", "1E-05"},
        {1234567.891, "N2", "1,234,567.89"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected)
            << "value " << c.value << " format \"" << c.format << "\"";
    }
}

// The value is 64 bits wide, so the INT_MIN and INT_MAX rows use the 64-bit conversion; the
// narrower types have their own test below.
struct IntegerCase {
    int64_t value;
    const char* format;
    const char* expected;
};

TEST(TextNumberFormatTest, IntegersPadAndGroup) {
    // D counts digits without the sign: the 19 digits of INT64_MIN with D25 get six zeros after
    // the minus. With E1, 999 rounds to 10.0 hundreds, which must carry into the exponent and give
    // 1.0E+003.
    const IntegerCase cases[] = {
        {7, "D2", "07"},
        {-5, "D2", "-05"},
        {123, "D2", "123"},
        {0, "D2", "00"},
        {0, "D", "0"},
        {5, "D0", "5"},
        {-1, "d3", "-001"},
        {42, "D10", "0000000042"},
        {INT_MIN, "D2", "-2147483648"},
        {INT_MAX, "", "2147483647"},
        {INT64_MIN, "D", "-9223372036854775808"},
        {INT64_MIN, "D25", "-0000009223372036854775808"},
        {INT64_MAX, "N0", "9,223,372,036,854,775,807"},
        {-42, "", "-42"},
        {-42, "G", "-42"},
        {12345, "G2", "1.2E+04"},
        {1234567, "N0", "1,234,567"},
        {-1234, "N1", "-1,234.0"},
        {5, "F", "5.00"},
        {150, "E1", "1.5E+002"},
        {999, "E1", "1.0E+003"},
    };
    for (const IntegerCase& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected)
            << "value " << c.value << " format \"" << c.format << "\"";
    }
}

TEST(TextNumberFormatTest, IntegerTypesKeepTheirRange) {
    // This value lies above the signed 64-bit range, so passing it through int64_t would print -1.
    EXPECT_EQ(ToString(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    // The magnitude 128 does not fit in int8_t, so the value has to be widened before its sign is
    // removed.
    EXPECT_EQ(ToString(static_cast<int8_t>(-128), "D4"), "-0128");
    EXPECT_EQ(ToString(static_cast<uint8_t>(255)), "255");
    EXPECT_EQ(ToString(static_cast<unsigned short>(65535), "N0"), "65,535");
    EXPECT_EQ(ToString(std::numeric_limits<int32_t>::min(), "D2"), "-2147483648");
}

TEST(TextNumberFormatTest, BooleansAreCapitalised) {
    EXPECT_EQ(ToString(true), "True");
    EXPECT_EQ(ToString(false), "False");
    std::string out = "success: ";
    AppendBool(out, false);
    EXPECT_EQ(out, "success: False");
}

TEST(TextNumberFormatTest, AppendKeepsWhatIsThere) {
    std::string out = "t=";
    // Nothing is put between two appended numbers, so 2.5 followed by 007 reads 2.5007.
    AppendNumber(out, 2.5f);
    AppendNumber(out, 7, "D3");
    EXPECT_EQ(out, "t=2.5007");
}

TEST(TextNumberFormatTest, UnsupportedFormatsThrow) {
    // Precision ends at 99, so D100 fails. Spaces are not trimmed, a number needs a letter before
    // it, and R is refused for integers although floats accept it.
    const char* integerFormats[] = {"0.00", "#", "X", "R", "D100", "D-1", "2", " D2", "D2 ", "G 2"};
    for (const char* format : integerFormats) {
        EXPECT_THROW(ToString(12, format), FormatError) << format;
    }
    // D belongs to integers, so it fails for both floating-point types.
    const char* floatFormats[] = {"D", "D2", "0.00", "X4", "F100", "%"};
    for (const char* format : floatFormats) {
        EXPECT_THROW(ToString(1.5f, format), FormatError) << format;
        EXPECT_THROW(ToString(1.5, format), FormatError) << format;
    }
    // The format is checked before the value, also for values with a fixed text.
    EXPECT_THROW(ToString(std::nanf(""), "D2"), FormatError);
}

TEST(TextNumberFormatTest, ErrorNamesTheFormat) {
    try {
        ToString(3.0f, "0.00");
        FAIL() << "no error";
    } catch (const FormatError& error) {
        // The message must hold the format in quotes, so that a reader can tell which one was
        // refused.
        EXPECT_NE(std::string(error.what()).find("\"0.00\""), std::string::npos) << error.what();
    }
}

TEST(TextNumberFormatTest, LargestPrecisionIsAccepted) {
    EXPECT_EQ(ToString(1, "D99").size(), 99u);
    // A sign, one digit, the point and 99 decimals make 102 characters.
    EXPECT_EQ(ToString(-1.0, "F99").size(), 102u);
    // DBL_MAX has 309 digits before the point, which take 102 group separators; the point and 99
    // decimals add 100, for 511 characters in total.
    EXPECT_EQ(ToString(DBL_MAX, "N99").size(), 1u + 308u + 102u + 100u);
}

}  // namespace
}  // namespace engine::text
