#pragma once
// Parsing data files without trusting them: nesting deeper than kMaxJsonDepth, text that is not
// UTF-8 and malformed JSON all give an error message instead of a crash. The depth is checked by
// a cheap scan before the parser runs, so no input can exhaust the stack.

#include <string>
#include <string_view>

#include "engine/reflect/Json.h"

namespace engine {

inline constexpr int kMaxJsonDepth = 256;

// False with `error` set ("malformed JSON: ...", "nested deeper than 256 levels", ...).
bool ParseJson(std::string_view text, Json& out, std::string& error);

}  // namespace engine
