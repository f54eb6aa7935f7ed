#pragma once
// The text form of a preferences file:
//   { "version": 1, "values": { "<key>": {"int": 3}, "<key>": {"float": 0.5},
//                               "<key>": {"string": "text"} } }
// Floats that JSON cannot hold are written as the strings "NaN", "Infinity" and "-Infinity".

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

class PreferencesFile {
public:
    static constexpr int kVersion = 1;

    struct ParseResult {
        // False when the text as a whole is unusable: nothing was read and problem says why.
        bool usable = false;
        // Entries that alone were broken are left out; problem then describes the first.
        int skipped = 0;
        std::string problem;
    };

    static ParseResult Parse(std::string_view text, PreferenceMap& values);
    static std::string Write(const PreferenceMap& values);

    // JSON text is UTF-8: keys and strings that are not valid UTF-8 cannot be stored.
    static bool IsValidUtf8(std::string_view text);
};

}  // namespace engine
