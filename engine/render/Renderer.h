#pragma once
// Renderer: the base of the components that make an object visible. It holds what a drawing
// back-end needs (the shared materials, one per sub-mesh, and the on/off switch `enabled`) and
// reports the world-space box its geometry fills. There is no drawing back-end yet: renderers are
// data that gameplay reads and writes (material swaps, visibility).

#include <vector>

#include "engine/assets/Material.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Bounds.h"

namespace engine {

class Renderer : public Component {
public:
    // Materials are shared by identity: a colour set on one is seen by every renderer using it.
    const std::vector<Ref<Material>>& sharedMaterials() const { return sharedMaterials_; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials) {
        sharedMaterials_ = std::move(materials);
    }
    // The first material, or none when the list is empty.
    Ref<Material> sharedMaterial() const;
    // Replaces the first material, adding one slot when the list is empty.
    void SetSharedMaterial(Ref<Material> material);

    // The box around the geometry in world space, as the transform places it now; a renderer
    // without geometry reports an empty box at its object's position.
    virtual Bounds bounds() const = 0;

    static void Reflect(TypeBuilder<Renderer>& type) {
        type.Base<Component>()
            .Field("sharedMaterials", &Renderer::sharedMaterials_)
            .Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial);
    }

protected:
    Renderer() = default;

private:
    std::vector<Ref<Material>> sharedMaterials_;
};

}  // namespace engine
