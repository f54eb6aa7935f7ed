/*
 * Picks the default save folder from the product name and the environment, without touching the
 * disk.
 */
#include "app/SaveFolder.h"

#include <cstdlib>

namespace race {

namespace {

// An environment variable naming an absolute folder, as the base-directory convention wants;
// relative values are ignored.
bool AbsoluteFolder(const char* variable, std::filesystem::path& out) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') {
        return false;
    }
    // Written even when the result is false, so a caller may use `out` only on true.
    out = value;
    return out.is_absolute();
}

}  // namespace

std::filesystem::path DefaultSaveFolder(const std::string& productName, std::string& problem) {
    // An empty name or "." would mean the shared base folder itself, ".." its parent, and a slash
    // would reach into other folders.
    if (productName.empty() || productName == "." || productName == ".." ||
        productName.find('/') != std::string::npos) {
        problem = "the product name \"" + productName + "\" cannot name a save folder";
        return {};
    }
    std::filesystem::path base;
    if (AbsoluteFolder("XDG_DATA_HOME", base)) {
        return base / productName;
    }
    if (AbsoluteFolder("HOME", base)) {
        return base / ".local" / "share" / productName;
    }
    problem = "neither XDG_DATA_HOME nor HOME names a folder to save in";
    return {};
}

}  // namespace race
