/*
 * Converts between bytes and text by packing three bytes into a 24-bit block and cutting that into
 * four 6-bit digits, or the reverse. Encode looks digits up in kAlphabet, and Decode uses
 * kReverse, a table derived from the same alphabet, so the two cannot drift apart.
 */
#include "engine/services/Base64.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps 'A' to 0 and '/' to 63; every other character, '=' included, stays -1, which is how Decode
// notices misplaced padding.
constexpr std::array<std::int8_t, 256> MakeReverse() {
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table) {
        entry = -1;
    }
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> kReverse = MakeReverse();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Without the casts to unsigned char, a byte of 0x80 or more could be sign-extended and
        // spill into its neighbours' bits.
        const std::uint32_t block =
            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
            static_cast<unsigned char>(bytes[i + 2]);
        text += kAlphabet[block >> 18 & 63];
        text += kAlphabet[block >> 12 & 63];
        text += kAlphabet[block >> 6 & 63];
        text += kAlphabet[block & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One byte left gives two digits and "==", two give three digits and "=": "M" becomes
        // "TQ==" and "Ma" becomes "TWE=".
        std::uint32_t block = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]))
                              << 16;
        if (rest == 2) {
            block |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        }
        text += kAlphabet[block >> 18 & 63];
        text += kAlphabet[block >> 12 & 63];
        text += rest == 2 ? kAlphabet[block >> 6 & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding may shorten the last group only; "TQ==" leaves 2 digits there.
        const std::size_t digits = last ? 4 - padding : 4;
        std::uint32_t block = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            std::int8_t value = 0;
            if (k < digits) {
                value = kReverse[static_cast<unsigned char>(text[i + k])];
                if (value < 0) {
                    return std::nullopt;
                }
            }
            // Padding positions shift in zeros, so the bytes sit at the same bits in a short group
            // as in a full one.
            block = block << 6 | static_cast<std::uint32_t>(value);
        }
        // Bits below the last whole byte must be zero, or two texts would decode alike.
        if ((digits == 2 && (block & 0xFFFF) != 0) || (digits == 3 && (block & 0xFF) != 0)) {
            // "TR==" ends here: R is 17, whose low four bits leave 0x1000 in the block.
            return std::nullopt;
        }
        bytes += static_cast<char>(block >> 16 & 0xFF);
        if (digits >= 3) {
            bytes += static_cast<char>(block >> 8 & 0xFF);
        }
        if (digits == 4) {
            bytes += static_cast<char>(block & 0xFF);
        }
    }
    return bytes;
}

}  // namespace engine
