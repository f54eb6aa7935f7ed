/*
 * Reads and replaces slot 0 of the material list, guarding the empty list because front() on an
 * empty vector is undefined.
 */
#include "engine/render/Renderer.h"

namespace engine {

Ref<Material> Renderer::sharedMaterial() const {
    return sharedMaterials_.empty() ? Ref<Material>() : sharedMaterials_.front();
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (sharedMaterials_.empty()) {
        sharedMaterials_.push_back(std::move(material));
    } else {
        sharedMaterials_.front() = std::move(material);
    }
}

}  // namespace engine
