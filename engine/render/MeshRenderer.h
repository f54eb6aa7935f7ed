#pragma once
// MeshRenderer: shows the mesh of the MeshFilter on its own object with its shared materials.

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    // The box around the filter's mesh carried into the world; without a filter or a mesh, an
    // empty box at the object's position.
    Bounds bounds() const override;

    static void Reflect(TypeBuilder<MeshRenderer>& type) { type.Base<Renderer>(); }
};

}  // namespace engine
