#pragma once
// Outside text (saved data, content files) quoted for an error message: long texts are cut and
// control characters are written as escapes, so that a message stays one readable line.

#include <string>
#include <string_view>

namespace engine::text {

std::string QuoteForMessage(std::string_view text);

}  // namespace engine::text
