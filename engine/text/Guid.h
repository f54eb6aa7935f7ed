#pragma once
// A 128-bit identifier, written in the 36-character hyphenated form
// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (lower-case hex) by default. The bytes are kept in the
// order the text shows them, so text and bytes round-trip without byte swapping.
//
// NewGuid() draws a random version-4 identifier from the system's cryptographic generator, not
// from the game's seeded random generator: two runs must never produce the same keys.
//
// Parse accepts "D" (36 characters), "N" (32 hex digits), "B" ({D}) and "P" ((D)), hex digits in
// either case, surrounding spaces allowed. TryParse returns false on failure; Parse throws
// FormatError naming the text.

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::text {

class Guid {
public:
    constexpr Guid() = default;  // all zero
    constexpr explicit Guid(const std::array<uint8_t, 16>& bytes) : bytes_(bytes) {}

    static Guid NewGuid();
    static constexpr Guid Empty() { return Guid(); }
    static bool TryParse(std::string_view text, Guid& out);
    static Guid Parse(std::string_view text);

    const std::array<uint8_t, 16>& Bytes() const { return bytes_; }
    // The version nibble (4 for NewGuid).
    int Version() const { return bytes_[6] >> 4; }

    constexpr auto operator<=>(const Guid&) const = default;

    // Formats: "" or "D" the hyphenated form, "N" digits only, "B" in braces, "P" in
    // parentheses; the upper-case letters and their lower-case forms give the same text.
    // Others throw FormatError.
    std::string ToString(std::string_view format = {}) const;
    void AppendTo(std::string& out, std::string_view format) const;

private:
    std::array<uint8_t, 16> bytes_{};
};

}  // namespace engine::text
