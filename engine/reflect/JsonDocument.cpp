/*
 * Turns the text of a data file into a JSON document, or into one message saying why it can't.
 * Cheap checks on the raw bytes come first: encoding, then NUL bytes, then nesting depth. The
 * parser runs only on text that passes them, and its exceptions are caught here and shortened.
 */
#include "engine/reflect/JsonDocument.h"

namespace engine {

namespace {

// The deepest nesting of [ and { outside strings, stopping early past the limit.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                // A backslash covers just the next character. In "a\"[" the inner quote therefore
                // doesn't end the string, and the bracket after it is not counted.
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > limit) {
                    return deepest;
                }
            }
        } else if (c == ']' || c == '}') {
            // A stray closer can take the depth below zero, which does no harm: the parser stops
            // at that closer and never nests what follows.
            --depth;
        }
    }
    return deepest;
}

}  // namespace

bool ParseJson(std::string_view text, Json& out, std::string& error) {
    if (text.size() >= 2 &&
        ((text[0] == '\xFF' && text[1] == '\xFE') || (text[0] == '\xFE' && text[1] == '\xFF'))) {
        error = "the file is UTF-16 text; data files are UTF-8";
        return false;
    }
    // UTF-16 without a byte order mark ends up here too, since its ASCII characters each carry a
    // zero byte.
    if (text.find('\0') != std::string_view::npos) {
        error = "the file holds NUL bytes: it is not UTF-8 text";
        return false;
    }
    if (NestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        error = "the data is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    try {
        out = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        std::string message = e.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 5: ..."
        if (const auto end = message.find("] ");
            message.rfind("[json.exception", 0) == 0 && end != std::string::npos) {
            // Skips the two characters of "] " so the message starts at "parse error at line ...".
            message = message.substr(end + 2);
        }
        error = "malformed JSON: " + message;
        return false;
    }
    return true;
}

}  // namespace engine
