#pragma once
// Base64 text (standard alphabet, padded) for binary data that must live in a text file.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Strict: only the canonical encoding of some bytes decodes; anything else is nullopt.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
