#pragma once

#include "engine/assets/Mesh.h"
#include "engine/physics/Collider.h"

namespace engine {

// A collider made of the triangles of a shared mesh (every sub-mesh). A triangle mesh suits
// static and kinematic colliders; `convex` wraps the vertices in their convex hull instead, which
// a moving body needs (a non-convex mesh under a dynamic body is used as its hull, with a
// warning). The collider copies the geometry when it is built: after changing the mesh's
// vertices, set the mesh again.
class MeshCollider : public Collider {
    ENGINE_COMPONENT(MeshCollider)
public:
    Ref<Mesh> sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(Ref<Mesh> mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool convex);

    static void Reflect(TypeBuilder<MeshCollider>& type) {
        type.Base<Collider>()
            .Field("sharedMesh", &MeshCollider::sharedMesh_)
            .Field("convex", &MeshCollider::convex_);
    }

protected:
    detail::BuiltShape BuildShape(const Vector3& scale) const override;

private:
    friend class PhysicsWorld;

    Ref<Mesh> sharedMesh_;
    bool convex_ = false;
    // Set by the physics world while this collider belongs to a dynamic body.
    bool forceConvex_ = false;
};

}  // namespace engine
