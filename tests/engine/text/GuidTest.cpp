/*
 * Checks the 16-byte identifier type in both directions: bytes to text in several layouts, and
 * text back to bytes. One sample value with distinct bytes is shared by the writing and parsing
 * tests, so a swapped or dropped byte shows up. Parsing is tried in its throwing and non-throwing
 * forms on the same texts, and the generated identifiers are written and parsed back as well.
 */
#include "engine/text/Guid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Errors.h"
#include "engine/text/Format.h"

namespace engine::text {
namespace {

// The bytes stand in the order in which their digits are written, so the first group 01234567 is
// the first four bytes without swapping.
const Guid kSample(std::array<uint8_t, 16>{0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef, 0xfe,
                                           0xdc, 0xba, 0x98, 0x76, 0x54, 0x32, 0x10});

TEST(TextGuidTest, WritesTheHyphenatedFormAndItsRelatives) {
    EXPECT_EQ(kSample.ToString(), "01234567-89ab-cdef-fedc-ba9876543210");
    EXPECT_EQ(kSample.ToString("D"), "01234567-89ab-cdef-fedc-ba9876543210");
    EXPECT_EQ(kSample.ToString("N"), "0123456789abcdeffedcba9876543210");
    // The layout letter is accepted in lower case too; it must be a single known letter, so "DD"
    // below is refused.
    EXPECT_EQ(kSample.ToString("b"), "{01234567-89ab-cdef-fedc-ba9876543210}");
    EXPECT_EQ(kSample.ToString("P"), "(01234567-89ab-cdef-fedc-ba9876543210)");
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(Format("key {0}", kSample), "key 01234567-89ab-cdef-fedc-ba9876543210");
    EXPECT_THROW(kSample.ToString("X"), FormatError);
    EXPECT_THROW(kSample.ToString("DD"), FormatError);
}

TEST(TextGuidTest, ParsesEveryWrittenForm) {
    const char* texts[] = {
        "01234567-89ab-cdef-fedc-ba9876543210",   "01234567-89AB-CDEF-FEDC-BA9876543210",
        "0123456789abcdeffedcba9876543210",       "{01234567-89ab-cdef-fedc-ba9876543210}",
        "(01234567-89ab-cdef-fedc-ba9876543210)", "  01234567-89ab-cdef-fedc-ba9876543210\n",
    };
    for (const char* text : texts) {
        Guid value;
        EXPECT_TRUE(Guid::TryParse(text, value)) << text;
        EXPECT_EQ(value, kSample) << text;
        EXPECT_EQ(Guid::Parse(text), kSample) << text;
    }
}

TEST(TextGuidTest, RejectsMalformedText) {
    const char* texts[] = {
        "",
        "01234567-89ab-cdef-fedc-ba987654321",
        "01234567-89ab-cdef-fedc-ba98765432100",
        "0123456789ab-cdef-fedc-ba9876543210-",
        "01234567_89ab_cdef_fedc_ba9876543210",
        "g1234567-89ab-cdef-fedc-ba9876543210",
        "{01234567-89ab-cdef-fedc-ba9876543210)",
        "{0123456789abcdeffedcba9876543210}",
        "0123456789abcdeffedcba987654321",
        "01234567-89ab-cdef-fedc-ba98765432 0",
    };
    for (const char* text : texts) {
        // Starting from a known value shows that a failed TryParse leaves its output argument
        // unchanged.
        Guid value = kSample;
        EXPECT_FALSE(Guid::TryParse(text, value)) << text;
        EXPECT_EQ(value, kSample) << "unchanged on failure: " << text;
        EXPECT_THROW(Guid::Parse(text), FormatError) << text;
    }
}

TEST(TextGuidTest, NewIdentifiersAreRandomVersionFour) {
    // A repeated identifier would not enlarge the set, so the final size of 200 means there were
    // no duplicates.
    std::set<Guid> seen;
    for (int i = 0; i < 200; ++i) {
        const Guid id = Guid::NewGuid();
        EXPECT_EQ(id.Version(), 4);
        // The top two bits of byte 8 hold the variant and must be binary 10; the mask 0xC0 drops
        // the six random bits.
        EXPECT_EQ(id.Bytes()[8] & 0xC0, 0x80);
        const std::string text = id.ToString();
        // 32 digits and 4 hyphens. The assertion ends the test on a wrong size, before the index
        // below could run past the text.
        ASSERT_EQ(text.size(), 36u);
        // The version digit follows 8 digits, a hyphen, 4 digits and a hyphen, hence index 14.
        EXPECT_EQ(text[14], '4');
        EXPECT_EQ(Guid::Parse(text), id);
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
}  // namespace engine::text
