/*
 * Creates, reads and writes 16-byte identifiers whose bytes are kept in the order of their written
 * hex digits. NewGuid draws the bytes at random; TryParse trims the text, takes off a surrounding
 * pair of braces or parentheses and lets ReadDigits decode the rest; AppendTo writes the bytes as
 * lower-case hex.
 */
#include "engine/text/Guid.h"

#include <openssl/rand.h>

#include "engine/core/Errors.h"
#include "engine/text/QuoteForMessage.h"

namespace engine::text {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Reads 32 hex digits, with hyphens after digits 8, 12, 16 and 20 when `hyphens` is set.
bool ReadDigits(std::string_view text, bool hyphens, std::array<uint8_t, 16>& bytes) {
    // The exact length is settled first, so the loop can index the text without further bounds
    // checks.
    if (text.size() != (hyphens ? 36u : 32u)) {
        return false;
    }
    size_t position = 0;
    for (int digit = 0; digit < 32; ++digit) {
        if (hyphens && (digit == 8 || digit == 12 || digit == 16 || digit == 20)) {
            if (text[position++] != '-') {
                return false;
            }
        }
        const int value = HexValue(text[position++]);
        if (value < 0) {
            return false;
        }
        uint8_t& byte = bytes[static_cast<size_t>(digit / 2)];
        // The first digit of a pair sets the high half and clears the low one, the second fills
        // the low half: 'a' then '7' gives 0xA0, then 0xA7.
        byte = static_cast<uint8_t>(digit % 2 == 0 ? value << 4 : byte | value);
    }
    return true;
}

}  // namespace

Guid Guid::NewGuid() {
    std::array<uint8_t, 16> bytes{};
    // RAND_bytes returns 1 only on success; otherwise the buffer must not be used as an
    // identifier.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw EngineError("the system's random generator gave no bytes for a new identifier");
    }
    // The masks keep the random low bits and overwrite the rest: 0xB7 becomes 0x47 here.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    return Guid(bytes);
}

bool Guid::TryParse(std::string_view text, Guid& out) {
    std::string_view body = Trim(text);
    std::array<uint8_t, 16> bytes{};
    bool read = false;
    // 38 characters are the 36 of the hyphenated form plus one matching pair, so bare digits
    // inside braces are refused.
    if (body.size() == 38 && ((body.front() == '{' && body.back() == '}') ||
                              (body.front() == '(' && body.back() == ')'))) {
        read = ReadDigits(body.substr(1, 36), true, bytes);
    } else {
        // A length of 36 selects the hyphenated form; any other length has to be 32, or ReadDigits
        // refuses it.
        read = ReadDigits(body, body.size() == 36, bytes);
    }
    // ReadDigits may have filled some bytes before failing, so the output is set only after a full
    // read.
    if (read) {
        out = Guid(bytes);
    }
    return read;
}

Guid Guid::Parse(std::string_view text) {
    Guid value;
    if (!TryParse(text, value)) {
        throw FormatError("cannot read " + QuoteForMessage(text) +
                          " as an identifier (expected 32 hex digits as "
                          "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx)");
    }
    return value;
}

std::string Guid::ToString(std::string_view format) const {
    std::string out;
    AppendTo(out, format);
    return out;
}

void Guid::AppendTo(std::string& out, std::string_view format) const {
    const char letter = format.empty() ? 'D' : format[0];
    const bool known =
        format.size() <= 1 && (letter == 'D' || letter == 'd' || letter == 'N' || letter == 'n' ||
                               letter == 'B' || letter == 'b' || letter == 'P' || letter == 'p');
    // Refused before the first append, so the output is unchanged when this throws.
    if (!known) {
        throw FormatError("identifier format \"" + std::string(format) +
                          "\" is not supported (use D, N, B or P)");
    }
    const char upper = static_cast<char>(letter >= 'a' ? letter - 'a' + 'A' : letter);
    const bool hyphens = upper != 'N';
    if (upper == 'B' || upper == 'P') {
        out += upper == 'B' ? '{' : '(';
    }
    for (size_t i = 0; i < bytes_.size(); ++i) {
        // Two digits per byte: bytes 4, 6, 8 and 10 start at digits 8, 12, 16 and 20, where
        // ReadDigits expects the hyphens.
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) {
            out += '-';
        }
        out += kHexDigits[bytes_[i] >> 4];
        out += kHexDigits[bytes_[i] & 0x0F];
    }
    if (upper == 'B' || upper == 'P') {
        out += upper == 'B' ? '}' : ')';
    }
}

}  // namespace engine::text
