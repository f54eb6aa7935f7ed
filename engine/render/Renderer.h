#pragma once
// Renderer: what an object is drawn with. Its materials are shared assets: changing a material
// shows on every renderer that holds it, and handing a renderer another material never copies
// one.

#include <vector>

#include "engine/assets/Material.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class Renderer : public Component {
public:
    // One material per sub-mesh, in sub-mesh order.
    const std::vector<Ref<Material>>& sharedMaterials() const { return sharedMaterials_; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials);

    // The first material, or none when the renderer has no material.
    Ref<Material> sharedMaterial() const;
    // Replaces the first material; a renderer without any gets this one as its only material.
    void SetSharedMaterial(Ref<Material> material);

    static void Reflect(TypeBuilder<Renderer>& type) {
        type.Field("sharedMaterials", &Renderer::sharedMaterials_);
    }

private:
    std::vector<Ref<Material>> sharedMaterials_;
};

}  // namespace engine
