/*
 * Builds a collision shape from a shared mesh, either a convex hull or an exact triangle mesh. A
 * hull takes over the scaled points, while a triangle mesh shape reads from a private copy of the
 * geometry that travels with the result. An absent, invalid or empty mesh gives a result without a
 * shape.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>
#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/detail/BuiltShape.h"
#include "engine/physics/detail/BulletConvert.h"

namespace engine {

namespace {

// The collider's own copy of the geometry: the triangle mesh shape points into it.
struct TriangleData final : detail::ShapeData {
    std::vector<float> vertices;
    std::vector<int> indices;
    // Holds raw pointers into the two vectors above, so neither may be resized once it exists.
    std::unique_ptr<btTriangleIndexVertexArray> array;
};

}  // namespace

void MeshCollider::SetSharedMesh(Ref<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    // Runs even for the same mesh, so setting it again picks up vertices edited since the last
    // build.
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    if (convex != convex_) {
        convex_ = convex;
        ShapeChanged();
    }
}

detail::BuiltShape MeshCollider::BuildShape(const Vector3& scale) const {
    detail::BuiltShape built;
    const Mesh* mesh = sharedMesh_.get();
    if (mesh == nullptr) {
        return built;  // nothing to collide with until a mesh is set
    }
    if (!CheckFinite("MeshCollider scale", scale)) {
        return built;
    }
    const std::string problem = mesh->Validate();
    if (!problem.empty()) {
        Log::Error("MeshCollider on \"" + gameObject().name() + "\": mesh \"" + mesh->name() +
                       "\": " + problem + "; the collider is empty.",
                   this);
        return built;
    }
    const std::vector<Vector3>& vertices = mesh->vertices();
    Vector3 min;
    Vector3 max;
    mesh->GetBounds(min, max);
    const Vector3 size = Vector3::Scale(max - min, scale);
    // The bounding box stands in for the mesh's real volume, which it can only overstate. The
    // absolute value covers mirroring: a product of -6 counts as 6, and a flat mesh gives 0.
    const float boxVolume = std::abs(size.x * size.y * size.z);

    if (convex_ || forceConvex_) {
        // Only a hull that was forced is worth a warning; with convex_ set, it is what was asked
        // for.
        if (!convex_) {
            Log::Warning("MeshCollider on \"" + gameObject().name() +
                             "\" belongs to a moving body, which cannot carry a triangle mesh: "
                             "its mesh's convex hull is used instead.",
                         this);
        }
        if (vertices.empty()) {
            return built;
        }
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vector3& v : vertices) {
            // Passing false puts off the bounds update for each point, so recalcLocalAabb must run
            // once after the loop.
            hull->addPoint(detail::ToBullet(Vector3::Scale(v, scale)), false);
        }
        hull->recalcLocalAabb();
        hull->optimizeConvexHull();
        // The margin is added around the hull: keep it thin so the surface stays true.
        hull->setMargin(0.01f);
        built.shape = std::move(hull);
        built.volume = boxVolume;
        return built;
    }

    const std::vector<int>& triangles = mesh->triangles();
    if (triangles.empty()) {
        return built;
    }
    auto data = std::make_unique<TriangleData>();
    data->vertices.reserve(vertices.size() * 3);
    for (const Vector3& v : vertices) {
        const Vector3 scaled = Vector3::Scale(v, scale);
        data->vertices.insert(data->vertices.end(), {scaled.x, scaled.y, scaled.z});
    }
    // A copy, so the corner swaps below leave the shared mesh untouched.
    data->indices = triangles;
    // A mirroring scale turns faces inside out; swapping two corners turns them back.
    if (scale.x * scale.y * scale.z < 0.0f) {
        // Scale (-1, 1, 1) turns triangle (0, 1, 2) into (0, 2, 1). Two negative axes give a
        // positive product and amount to a rotation, so the order stays.
        for (std::size_t i = 0; i + 2 < data->indices.size(); i += 3) {
            std::swap(data->indices[i + 1], data->indices[i + 2]);
        }
    }
    // Created only after both vectors are final, because it keeps their addresses. The strides are
    // in bytes: three ints per triangle and three floats per vertex.
    data->array = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(data->indices.size() / 3), data->indices.data(),
        static_cast<int>(3 * sizeof(int)), static_cast<int>(vertices.size()), data->vertices.data(),
        static_cast<int>(3 * sizeof(float)));
    // The flags ask for quantized bounds and for the tree to be built right away, which reads the
    // vertices during this call.
    built.shape = std::make_unique<btBvhTriangleMeshShape>(data->array.get(), true, true);
    // Moving the pointer leaves the TriangleData where it is on the heap, so the shape's pointers
    // stay valid. The data must live at least as long as the shape.
    built.data = std::move(data);
    built.volume = boxVolume;
    return built;
}

}  // namespace engine
