/*
 * Converts between a preference map and its JSON text. Parse checks the text from the outside in:
 * a fault in the syntax, the root, the version or the values object rejects everything, while a
 * fault inside one entry drops just that entry. Write produces the same layout, with each value
 * tagged by its type, so that an int and a float with equal values stay distinct on reading. The
 * helpers report failure through return values, and parser exceptions are caught inside Parse.
 */
#include "engine/services/PreferencesFile.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::json;

constexpr const char* kIntTag = "int";
constexpr const char* kFloatTag = "float";
constexpr const char* kStringTag = "string";

// JSON has no literal for NaN or the infinities, so they become strings that FloatFromJson
// recognises. Other floats widen to double without loss and narrow back to the same value.
Json FloatToJson(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return static_cast<double>(value);
}

bool FloatFromJson(const Json& json, float& out) {
    // Only the exact spellings that FloatToJson writes are accepted. Other strings, even numeric
    // ones such as "0.5", are refused.
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") {
            out = std::numeric_limits<float>::quiet_NaN();
        } else if (text == "Infinity") {
            out = std::numeric_limits<float>::infinity();
        } else if (text == "-Infinity") {
            out = -std::numeric_limits<float>::infinity();
        } else {
            return false;
        }
        return true;
    }
    // An integer literal passes as well, so {"float": 2} reads as 2.0.
    if (!json.is_number()) {
        return false;
    }
    const double value = json.get<double>();
    // A value beyond the float range would make the conversion undefined.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

bool IntFromJson(const Json& json, int& out) {
    // The parser stores non-negative integers as unsigned, and is_number_integer is true for those
    // too, so the unsigned case has to come first. 2147483648 is one above the int maximum and is
    // refused here instead of wrapping to a negative number.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return false;
        }
        out = static_cast<int>(value);
        return true;
    }
    // What remains here from parsed text are negative integers. A number written with a fraction,
    // such as 3.0, is a float to the library and falls through to false.
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return false;
        }
        out = static_cast<int>(value);
        return true;
    }
    return false;
}

// Reads one {"<type>": value} entry; empty result text when it is fine.
std::string ReadEntry(const Json& entry, PreferenceValue& out) {
    // Exactly one member is required, so the type is never ambiguous, and begin() below is valid
    // because the object is not empty.
    if (!entry.is_object() || entry.size() != 1) {
        return "is not an object with one of \"int\", \"float\" or \"string\"";
    }
    const auto only = entry.begin();
    const std::string& tag = only.key();
    const Json& value = only.value();
    if (tag == kIntTag) {
        int number = 0;
        if (IntFromJson(value, number)) {
            out = number;
            return {};
        }
        return "is not a 32-bit integer";
    }
    if (tag == kFloatTag) {
        float number = 0.0f;
        if (FloatFromJson(value, number)) {
            out = number;
            return {};
        }
        return "is not a float";
    }
    if (tag == kStringTag) {
        if (value.is_string()) {
            out = value.get<std::string>();
            return {};
        }
        return "is not a string";
    }
    // The returned phrases lack a subject: Parse puts the name of the entry in front of them.
    return "has the unknown type \"" + tag + "\"";
}

std::string DescribeParseError(const Json::exception& failure) {
    // what() starts with the library's own tag in brackets; the rest is the useful part.
    std::string text = failure.what();
    // For "[tag] text" the bracket is found at 4, so 6 characters go and "text" remains. A message
    // without such a tag is kept whole.
    const auto close = text.find("] ");
    if (text.starts_with("[") && close != std::string::npos) {
        text.erase(0, close + 2);
    }
    return text;
}

}  // namespace

PreferencesFile::ParseResult PreferencesFile::Parse(std::string_view text, PreferenceMap& values) {
    // Clearing first means that a rejected text leaves the map empty rather than holding earlier
    // values.
    values.clear();
    ParseResult result;
    if (text.empty()) {
        result.problem = "is empty";
        return result;
    }
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& failure) {
        // Syntax errors, and numbers too big for a double, which the library reports apart.
        result.problem = "is not valid JSON (" + DescribeParseError(failure) + ")";
        return result;
    }
    if (!root.is_object()) {
        result.problem = "does not hold a JSON object";
        return result;
    }
    const auto version = root.find("version");
    int versionNumber = 0;
    // A missing version, one that is not an integer and one outside the int range are all reported
    // the same way.
    if (version == root.end() || !IntFromJson(*version, versionNumber)) {
        result.problem = "has no \"version\" number";
        return result;
    }
    if (versionNumber != kVersion) {
        result.problem = "has version " + std::to_string(versionNumber) +
                         ", but this build reads version " + std::to_string(kVersion);
        return result;
    }
    const auto entries = root.find("values");
    if (entries == root.end() || !entries->is_object()) {
        result.problem = "has no \"values\" object";
        return result;
    }
    // From here on the result stays usable, even if every entry turns out to be broken.
    result.usable = true;
    for (const auto& [key, entry] : entries->items()) {
        PreferenceValue value;
        const std::string why = ReadEntry(entry, value);
        if (why.empty()) {
            // Post-increment counts each broken entry but lets only the first, seen while skipped
            // is still 0, set the problem text.
            values.emplace(key, std::move(value));
        } else if (result.skipped++ == 0) {
            result.problem = "the value of \"" + key + "\" " + why;
        }
    }
    return result;
}

std::string PreferencesFile::Write(const PreferenceMap& values) {
    // Starting from an explicit object makes an empty map come out as {}. A default Json would be
    // null, which Parse rejects.
    Json entries = Json::object();
    for (const auto& [key, value] : values) {
        Json entry = Json::object();
        if (const int* number = std::get_if<int>(&value)) {
            entry[kIntTag] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            entry[kFloatTag] = FloatToJson(*real);
        } else {
            entry[kStringTag] = std::get<std::string>(value);
        }
        entries[key] = std::move(entry);
    }
    Json root = Json::object();
    root["version"] = kVersion;
    root["values"] = std::move(entries);
    // Keys and strings were checked on the way in; replacing keeps dump from ever throwing.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Decodes each sequence and checks the resulting code point as well as the bit patterns. For C3 A9
// the lead gives 3, and 3 * 64 + 41 is 233, which is at least 0x80 and so valid.
bool PreferencesFile::IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        std::uint32_t smallest = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
            // The smallest code point that needs this length; a lower result means an overlong
            // encoding.
            smallest = 0x10000;
        } else {
            // A continuation byte without a lead, or a lead of F8 and above, ends up here.
            return false;
        }
        // Written as a subtraction from the size, which cannot wrap because i is below it; it
        // keeps text[i + k] in bounds for a truncated sequence.
        if (text.size() - i < length) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Rejects overlong forms such as C0 80, which decodes to 0, values above the Unicode
        // limit, and the surrogates reserved for UTF-16.
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace engine
