/*
 * Checks that Base64::Encode and Base64::Decode undo each other for each padding length and for
 * raw bytes, and that Decode gives no value for texts that Encode would not produce.
 */
#include "engine/services/Base64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ServicesBase64, EncodesTheStandardVectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xFF\xFE", 3), "AP/+"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        const auto decoded = Base64::Decode(text);
        ASSERT_TRUE(decoded.has_value()) << text;
        EXPECT_EQ(*decoded, bytes);
    }
}

TEST(ServicesBase64, RefusesAnythingButTheCanonicalForm) {
    // Zh== carries the same byte as Zg==, but h leaves a nonzero spare bit, so only g is
    // canonical.
    for (const char* text : {"Zg", "Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm9v\n", "Zm 9",
                             "Zh==", "Zm9=", "Zm-v", "Zm_v"}) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace engine
