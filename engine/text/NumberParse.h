#pragma once
// Numbers and booleans read from text in the invariant culture, as the game's original tooling
// reads them.
//
// Integers: optional spaces, an optional '+' or '-', one or more decimal digits, optional spaces.
// Floats: optional spaces, an optional sign, digits with an optional '.' fraction (at least one
// digit in all), "," between digits of the whole part (ignored), an optional exponent
// (e or E, optional sign, digits), optional spaces; or "NaN", "Infinity", "-Infinity" in any
// case. Values too small for the type read as zero (keeping the sign); values too large fail.
// Booleans: "True" or "False" in any case, optional spaces.
//
// TryParse* returns false and leaves `out` unchanged on failure. Parse* throws FormatError
// naming the text: for text that is not a number and for a number outside the type's range.

#include <cstdint>
#include <string_view>

namespace engine::text {

bool TryParseInt(std::string_view text, int32_t& out);
bool TryParseInt64(std::string_view text, int64_t& out);
bool TryParseFloat(std::string_view text, float& out);
bool TryParseDouble(std::string_view text, double& out);
bool TryParseBool(std::string_view text, bool& out);

int32_t ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace engine::text
