#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter != nullptr ? filter->sharedMesh().get() : nullptr;
    if (mesh == nullptr || mesh->vertexCount() == 0) {
        return Bounds(transform().position(), Vector3::zero());
    }
    Vector3 min;
    Vector3 max;
    mesh->GetBounds(min, max);
    // The world box of the local box's eight corners: tight enough for culling and picking,
    // and it costs eight points instead of every vertex.
    const Matrix4x4 matrix = transform().localToWorldMatrix();
    Bounds box(matrix.MultiplyPoint(min), Vector3::zero());
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 local((corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                            (corner & 4) != 0 ? max.z : min.z);
        box.Encapsulate(matrix.MultiplyPoint(local));
    }
    return box;
}

}  // namespace engine
