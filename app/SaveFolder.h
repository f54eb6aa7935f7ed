#pragma once

#include <filesystem>
#include <string>

namespace race {

// The default save folder of a product: $XDG_DATA_HOME/<product>, else
// $HOME/.local/share/<product>. Empty (with `problem` set) when neither variable gives an
// absolute folder or the product name cannot name a folder.
std::filesystem::path DefaultSaveFolder(const std::string& productName, std::string& problem);

}  // namespace race
