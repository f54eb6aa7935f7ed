#pragma once
// Mesh: render-free triangle geometry shared by rendering and physics. Vertices with optional
// normals and texture coordinates, 32-bit triangle indices in one buffer split into sub-meshes
// (a mesh always has sub-mesh 0). Triangle winding: cross(v1 - v0, v2 - v0) points out of the
// front face.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class Mesh;

// A range of the index buffer.
struct SubMeshDescriptor {
    int indexStart = 0;
    int indexCount = 0;
};

// One entry of Mesh::CombineMeshes: a sub-mesh of a mesh placed by a matrix.
struct CombineInstance {
    Ref<Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform;
};

class Mesh : public Asset {
public:
    explicit Mesh(std::string name = {});

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Throws ArgumentError when a triangle refers past the new vertex count; normals and
    // texture coordinates of another length are dropped.
    void SetVertices(std::vector<Vector3> vertices);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Empty, or one per vertex.
    const std::vector<Vector3>& normals() const { return normals_; }
    // Throws ArgumentError unless empty or one per vertex.
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // At least 1; new sub-meshes start empty, dropped ones take their triangles with them.
    void SetSubMeshCount(int count);
    SubMeshDescriptor GetSubMesh(int subMesh) const;
    // Replaces one sub-mesh's triangles. Throws ArgumentError for a length that is not a
    // multiple of 3 or an index outside the vertices, ArgumentOutOfRangeError for a sub-mesh
    // that does not exist.
    void SetTriangles(std::span<const int> triangles, int subMesh = 0);
    std::span<const int> GetTriangles(int subMesh = 0) const;
    // Every sub-mesh's triangles, in sub-mesh order.
    const std::vector<int>& triangles() const { return triangles_; }

    void Clear();
    // Smooth normals: each vertex gets the normalised sum of the area-weighted normals of the
    // triangles that use it.
    void RecalculateNormals();
    // Smallest box around the vertices; both zero for a mesh without vertices.
    void GetBounds(Vector3& min, Vector3& max) const;

    // Rises with every change, so users of the geometry can tell that it is stale.
    uint64_t version() const { return version_; }

    // Replaces this mesh's contents with the given sub-meshes, each transformed by its matrix
    // (normals by the inverse transpose; a mirroring matrix keeps faces pointing out). With
    // `mergeSubMeshes` everything lands in sub-mesh 0, else each entry becomes a sub-mesh.
    // Entries without a mesh or with a missing sub-mesh are skipped with an error.
    void CombineMeshes(std::span<const CombineInstance> combine, bool mergeSubMeshes = true,
                       bool useMatrices = true);

    // Checks geometry that came from data, which bypasses the setters: triangles that do not
    // fit the vertices are dropped with an error naming the mesh.
    void OnAssetLoaded() override;
    // Empty when the geometry is consistent, else what is wrong with it.
    std::string Validate() const;

    static void Reflect(TypeBuilder<Mesh>& type) {
        type.Field("vertices", &Mesh::vertices_)
            .Field("normals", &Mesh::normals_)
            .Field("uv", &Mesh::uv_)
            .Field("triangles", &Mesh::triangles_);
    }

private:
    void CheckTriangles(std::span<const int> triangles) const;
    void Changed() { ++version_; }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    std::vector<SubMeshDescriptor> subMeshes_;
    uint64_t version_ = 0;
};

}  // namespace engine
