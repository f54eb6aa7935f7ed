/*
 * Copies the start of a text between quotes, escaping as it goes, and adds the full length when
 * something was cut.
 */
#include "engine/text/QuoteForMessage.h"

namespace engine::text {

namespace {
// Counts bytes of the input; escapes can make the quoted result longer.
constexpr size_t kMaxShown = 80;
}

std::string QuoteForMessage(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string quoted = "\"";
    const std::string_view shown = text.substr(0, kMaxShown);
    for (char c : shown) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    if (text.size() > kMaxShown) {
        quoted += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return quoted;
}

}  // namespace engine::text
