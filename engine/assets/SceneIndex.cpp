/*
 * Build lists the scene files and indexes them by stem, replacing all earlier results, and Find
 * then looks paths up. The first path of a repeated name stays in files_, so duplicates_ decides
 * whether a name is usable.
 */
#include "engine/assets/SceneIndex.h"

#include <filesystem>

namespace engine {

void SceneIndex::Build(const ContentSource& content) {
    files_.clear();
    duplicates_.clear();
    names_.clear();
    errors_.clear();
    std::vector<std::string> paths;
    content.List("scenes", paths);
    for (const std::string& path : paths) {
        const std::string name = std::filesystem::path(path).stem().string();
        auto [it, added] = files_.emplace(name, path);
        if (added) {
            names_.push_back(name);
        } else {
            auto& list = duplicates_[name];
            // The first clash also brings in the path that files_ already holds, so the list names
            // every file involved.
            if (list.empty()) {
                list.push_back(it->second);
            }
            list.push_back(path);
        }
    }
    for (const auto& [name, list] : duplicates_) {
        std::string message = "the scene name \"" + name + "\" is used by";
        for (std::size_t i = 0; i < list.size(); ++i) {
            message += (i == 0                 ? " "
                        : i + 1 == list.size() ? " and "
                                               : ", ") +
                       content.Label(list[i]);
        }
        errors_.push_back(message + "; scene names must be unique");
    }
}

const std::string* SceneIndex::Find(const std::string& name) const {
    // Has to come before the lookup, which would return the first of the clashing files.
    if (IsAmbiguous(name)) {
        return nullptr;
    }
    auto it = files_.find(name);
    return it != files_.end() ? &it->second : nullptr;
}

}  // namespace engine
