/*
 * Keeps the path as one string plus a stack of its earlier lengths, so leaving a level just cuts
 * the string back; also formats errors that carry such a path.
 */
#include "engine/reflect/JsonPath.h"

#include "engine/reflect/DataError.h"

namespace engine {

void JsonPath::Push(std::string_view key) {
    marks_.push_back(text_.size());
    text_ += '/';
    for (char c : key) {
        // The key "a/b~c" is added as "/a~1b~0c"; a bare slash would look like another level.
        if (c == '~') {
            text_ += "~0";
        } else if (c == '/') {
            text_ += "~1";
        } else {
            text_ += c;
        }
    }
}

void JsonPath::Push(std::size_t index) {
    marks_.push_back(text_.size());
    text_ += '/';
    text_ += std::to_string(index);
}

void JsonPath::Pop() {
    // A path set from text has no marks, so Pop leaves it whole.
    if (!marks_.empty()) {
        text_.resize(marks_.back());
        marks_.pop_back();
    }
}

std::string DataError::Format() const {
    std::string line = file;
    line += ": ";
    if (!path.empty()) {
        line += path;
        line += ": ";
    }
    line += message;
    return line;
}

}  // namespace engine
