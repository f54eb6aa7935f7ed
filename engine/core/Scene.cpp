/*
 * Implements the parts of Scene and SceneData that need the full GameObject type, with an invalid
 * handle giving an empty name and no roots.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace detail {
// Defined here because destroying the unique_ptr roots needs GameObject to be a complete type, and
// the header only declares it.
SceneData::SceneData() = default;
SceneData::~SceneData() = default;
}  // namespace detail

const std::string& Scene::name() const {
    static const std::string none;
    return data_ != nullptr ? data_->name : none;
}

void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    if (data_ == nullptr) {
        return;
    }
    // Appends to out without clearing it, and skips roots whose destruction has begun but which
    // are still listed.
    for (const auto& root : data_->roots) {
        if (root->IsAlive()) {
            out.push_back(root.get());
        }
    }
}

}  // namespace engine
