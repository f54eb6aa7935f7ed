/*
 * Checks composite formatting, where an item such as {0,5:D2} names an argument index, an
 * alignment and a format, and the text around it is copied. Format returns a new string, while
 * AppendFormat adds to one the caller holds. Each argument kind turns itself into text, and Lap
 * shows how a type defined outside the formatter joins in through its own AppendTo member.
 * Malformed formats are run from a table against a prefilled string, so that one loop checks both
 * the error message and the untouched output.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"

namespace engine::text {
namespace {

// A type that writes itself, standing in for the engine's own value types.
struct Lap {
    int number;
    // Appends to out and hands the item's format on to the number, so {0:D3} with Lap{4} gives
    // "lap 004".
    void AppendTo(std::string& out, std::string_view format) const {
        out += "lap ";
        AppendNumber(out, number, format);
    }
};

TEST(TextFormatTest, ItemsTakeIndexAlignmentAndFormat) {
    // The item {2,5} pads 2.5 on the left to five characters; with the literal space before it,
    // three spaces follow 03.
    EXPECT_EQ(Format("{0} / {1:D2} {2,5}", "Lap", 3, 2.5f), "Lap / 03   2.5");
    EXPECT_EQ(Format("{0:D2}{1}{2:D2}", 2, ":", 5), "02:05");
    EXPECT_EQ(Format("- Stage {0} -", std::string("3")), "- Stage 3 -");
    EXPECT_EQ(Format("Testing connection to {0}, timeout of {1}...", "http://host/a.txt", 5),
              "Testing connection to http://host/a.txt, timeout of 5...");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("{0,-5}|", "ab"), "ab   |");
    EXPECT_EQ(Format("{0,3}", -5), " -5");
    // The alignment is a minimum width: six characters in a field of two are written whole.
    EXPECT_EQ(Format("{0,2}", "longer"), "longer");
    // Spaces are accepted around the alignment, but not before the index, as the malformed cases
    // below show.
    EXPECT_EQ(Format("{0 ,4:D2}", 7), "  07");
    EXPECT_EQ(Format("{0, -4 }|", 7), "7   |");
    // The format applies first and the padding second: -1.25 rounds its half away from zero to
    // -1.3, then two spaces fill the width of six.
    EXPECT_EQ(Format("{0,6:F1}", -1.25), "  -1.3");
    EXPECT_EQ(Format("{0:}", 12), "12");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format(""), "");
    EXPECT_EQ(Format("{0}", "unused", 1, 2), "unused");
}

TEST(TextFormatTest, AlignmentCountsCharactersNotBytes) {
    // The accented letter takes two bytes, so the word has five characters in six bytes. Counting
    // bytes would add no space here.
    EXPECT_EQ(Format("{0,6}|", "h\xC3\xA9llo"), " h\xC3\xA9llo|");
    EXPECT_EQ(Format("{0,-3}|", "\xE2\x82\xAC"), "\xE2\x82\xAC  |");
}

TEST(TextFormatTest, DoubledBracesAreLiteral) {
    EXPECT_EQ(Format("{{0}}"), "{0}");
    // Braces pair up from the left: {{ is a literal, {0} the item, and the remaining }} a literal
    // again.
    EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
    EXPECT_EQ(Format("}}{{"), "}{");
    EXPECT_EQ(Format("a{{b"), "a{b");
}

TEST(TextFormatTest, EveryArgumentTypeWritesItsText) {
    // A null text pointer held in a variable and a bare nullptr are different argument types, and
    // both must write empty text.
    const char* missing = nullptr;
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    // Booleans and text accept a number format and ignore it.
    EXPECT_EQ(Format("{0:D2}", true), "True");
    EXPECT_EQ(Format("{0:D2}", "text"), "text");
    EXPECT_EQ(Format("[{0}]", missing), "[]");
    EXPECT_EQ(Format("[{0}]", nullptr), "[]");
    EXPECT_EQ(Format("{0}", 'x'), "x");
    EXPECT_EQ(Format("{0}", std::string_view("view")), "view");
    // INT_MIN has no positive counterpart in int, so its digits cannot be found by plain negation.
    EXPECT_EQ(Format("{0:D2}", INT_MIN), "-2147483648");
    EXPECT_EQ(Format("{0}", INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(Format("{0}", UINT64_MAX), "18446744073709551615");
    EXPECT_EQ(Format("{0}", static_cast<short>(-3)), "-3");
    EXPECT_EQ(Format("{0} {1}", 0.1f, 0.1), "0.1 0.1");
    EXPECT_EQ(Format("{0}", 12345678.0f), "1.234568E+07");
    EXPECT_EQ(Format("{0:D3}", Lap{4}), "lap 004");
}

TEST(TextFormatTest, AppendAddsToTheEnd) {
    std::string out = "> ";
    AppendFormat(out, "{0}/{1}", 1, 2);
    EXPECT_EQ(out, "> 1/2");
}

struct BadFormat {
    const char* format;
    const char* messagePart;
};

TEST(TextFormatTest, MalformedFormatsThrowAndLeaveTheOutputAlone) {
    const BadFormat cases[] = {
        {"{", "expected an argument index"},
        {"}", "'}' without a matching '{'"},
        {"abc}def", "position 3"},
        {"{0", "not closed"},
        {"{0:D2", "not closed"},
        {"{0,}", "expected an alignment"},
        {"{0,-}", "expected an alignment"},
        {"{0,a}", "expected an alignment"},
        {"{a}", "expected an argument index"},
        {"{ 0}", "expected an argument index"},
        {"{-1}", "expected an argument index"},
        {"{0 1}", "not closed"},
        {"{0:{}", "'{' inside the format"},
        {"{1}", "argument 1 is missing (1 argument(s) given)"},
        {"{0}{2}", "argument 2 is missing"},
        {"{99999999}", "argument index is too large"},
        {"{0,99999999}", "alignment is too large"},
        {"x {0:D2}", "does not apply to floating-point numbers"},
        {"{0:0.00}", "custom patterns are not available"},
    };
    for (const BadFormat& c : cases) {
        // The prefilled text reveals partial writes: in "{0}{2}" a valid item comes before the one
        // that fails.
        std::string out = "kept";
        try {
            // One argument is passed, so index 1 is the first that is missing; as a float it also
            // makes D2 fail.
            AppendFormat(out, c.format, 1.5f);
            ADD_FAILURE() << "no error for " << c.format;
        } catch (const FormatError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.messagePart), std::string::npos)
                << c.format << ": " << message;
            EXPECT_NE(message.find(std::string("\"") + c.format + "\""), std::string::npos)
                << "the message names the format: " << message;
        }
        EXPECT_EQ(out, "kept") << c.format;
    }
}

TEST(TextFormatTest, MissingArgumentWithNoArgumentsAtAll) {
    EXPECT_THROW(Format("{0}"), FormatError);
}

}  // namespace
}  // namespace engine::text
