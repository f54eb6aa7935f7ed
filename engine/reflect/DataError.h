#pragma once
// One problem found in a data file: the file, the JSON path inside it and what was wrong.

#include <string>
#include <vector>

namespace engine {

struct DataError {
    std::string file;     // "content/scenes/Levels/Level01.json"
    std::string path;     // "/objects/3/components/0/fields/control"; empty for the whole file
    std::string message;  // "no asset \"controls/Blue\""

    // "file: path: message", or "file: message" for an error about the whole file.
    std::string Format() const;
};

using DataErrors = std::vector<DataError>;

}  // namespace engine
