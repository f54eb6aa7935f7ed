#pragma once
// SceneIndex: the scene files under content/scenes/, by scene name (the file name without its
// folder and extension). Two files of one name are an error: that name loads neither.

#include <map>
#include <string>
#include <vector>

#include "engine/assets/ContentSource.h"

namespace engine {

class SceneIndex {
public:
    void Build(const ContentSource& content);

    // The relative path of the scene file, or null when there is none (or the name is taken
    // twice; `duplicates` has those).
    const std::string* Find(const std::string& name) const;
    bool IsAmbiguous(const std::string& name) const { return duplicates_.count(name) != 0; }
    // Scene names in order, each once.
    const std::vector<std::string>& names() const { return names_; }
    // "scene name \"Main\" is used by scenes/Main.json and scenes/UI/Main.json", per name.
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::map<std::string, std::string> files_;
    std::map<std::string, std::vector<std::string>> duplicates_;
    std::vector<std::string> names_;
    std::vector<std::string> errors_;
};

}  // namespace engine
