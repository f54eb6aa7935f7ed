/*
 * Stores triangle geometry in flat arrays and cuts the one index buffer into sub-meshes that lie
 * back to back in order, without gaps. The setters check their input before they touch a member,
 * so a throw leaves the mesh as it was, and a successful change ends in Changed(), which raises
 * the version. Vertices come first: normals, texture coordinates and triangle indices are checked
 * against the current vertex count. Loaded data goes around the setters, so OnAssetLoaded builds
 * the sub-mesh range and runs Validate afterwards.
 */
#include "engine/assets/Mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/mat3x3.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace engine {

// One empty range from the start, so that sub-mesh 0 can be read and filled without calling
// SetSubMeshCount first.
Mesh::Mesh(std::string name) : Asset(std::move(name)) {
    subMeshes_.push_back({});
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    const int count = static_cast<int>(vertices.size());
    // Only the upper limit can break here, since the stored indices were checked when they were
    // set. With an index 5 in use, 6 vertices are enough and 5 throw.
    for (int index : triangles_) {
        if (index >= count) {
            throw ArgumentError("Mesh \"" + name() + "\": the new vertices (" +
                                std::to_string(count) + ") are fewer than the triangles use.");
        }
    }
    vertices_ = std::move(vertices);
    // Normals of a matching count are kept with their old values, even if the vertices moved;
    // RecalculateNormals brings them in line with the new shape.
    if (normals_.size() != vertices_.size()) {
        normals_.clear();
    }
    if (uv_.size() != vertices_.size()) {
        uv_.clear();
    }
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!normals.empty() && normals.size() != vertices_.size()) {
        throw ArgumentError("Mesh \"" + name() + "\": " + std::to_string(normals.size()) +
                            " normals for " + std::to_string(vertices_.size()) + " vertices.");
    }
    normals_ = std::move(normals);
    Changed();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    if (!uv.empty() && uv.size() != vertices_.size()) {
        throw ArgumentError("Mesh \"" + name() + "\": " + std::to_string(uv.size()) +
                            " texture coordinates for " + std::to_string(vertices_.size()) +
                            " vertices.");
    }
    uv_ = std::move(uv);
    Changed();
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 1) {
        throw ArgumentOutOfRangeError("Mesh \"" + name() +
                                      "\": a mesh has at least one sub-mesh, not " +
                                      std::to_string(count) + ".");
    }
    if (count < subMeshCount()) {
        // Ranges are contiguous, so cutting the buffer where the first dropped one starts removes
        // the triangles of all dropped sub-meshes. With {0,6}, {6,3}, {9,12} and a count of 1, the
        // cut is at 6. The reference is used before subMeshes_ is resized.
        const SubMeshDescriptor& firstDropped = subMeshes_[static_cast<std::size_t>(count)];
        triangles_.resize(static_cast<std::size_t>(firstDropped.indexStart));
    }
    // Taken after the cut, so added sub-meshes start at the real end of the buffer and keep the
    // ranges contiguous.
    const int end = static_cast<int>(triangles_.size());
    subMeshes_.resize(static_cast<std::size_t>(count), SubMeshDescriptor{end, 0});
    Changed();
}

SubMeshDescriptor Mesh::GetSubMesh(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        throw ArgumentOutOfRangeError("Mesh \"" + name() + "\" has no sub-mesh " +
                                      std::to_string(subMesh) + ".");
    }
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

// Shared rule for incoming indices: whole triangles, each corner an existing vertex. An empty span
// passes, which lets SetTriangles empty a sub-mesh; on a mesh without vertices every index fails.
void Mesh::CheckTriangles(std::span<const int> triangles) const {
    if (triangles.size() % 3 != 0) {
        throw ArgumentError("Mesh \"" + name() + "\": " + std::to_string(triangles.size()) +
                            " triangle indices are not a multiple of 3.");
    }
    const int count = vertexCount();
    for (int index : triangles) {
        if (index < 0 || index >= count) {
            throw ArgumentError("Mesh \"" + name() + "\": triangle index " + std::to_string(index) +
                                " is outside the " + std::to_string(count) + " vertices.");
        }
    }
}

void Mesh::SetTriangles(std::span<const int> triangles, int subMesh) {
    const SubMeshDescriptor old = GetSubMesh(subMesh);
    CheckTriangles(triangles);
    const auto begin = triangles_.begin() + old.indexStart;
    // The span may point into triangles_ itself, as one from GetTriangles does. Erasing and
    // inserting would move that data underneath it, so it is copied first.
    const std::vector<int> copy(triangles.begin(), triangles.end());
    triangles_.erase(begin, begin + old.indexCount);
    // The position is computed again because erase invalidates iterators from the erased point on.
    triangles_.insert(triangles_.begin() + old.indexStart, copy.begin(), copy.end());
    // Later ranges shift by the change in length. With {0,6}, {6,3} and 9 new indices for sub-mesh
    // 0, delta is 3 and the ranges become {0,9}, {9,3}.
    const int delta = static_cast<int>(copy.size()) - old.indexCount;
    subMeshes_[static_cast<std::size_t>(subMesh)].indexCount = static_cast<int>(copy.size());
    for (std::size_t i = static_cast<std::size_t>(subMesh) + 1; i < subMeshes_.size(); ++i) {
        subMeshes_[i].indexStart += delta;
    }
    Changed();
}

std::span<const int> Mesh::GetTriangles(int subMesh) const {
    const SubMeshDescriptor d = GetSubMesh(subMesh);
    // A view into the index buffer, not a copy: it goes stale once the triangles of any sub-mesh
    // are changed.
    return std::span<const int>(triangles_)
        .subspan(static_cast<std::size_t>(d.indexStart), static_cast<std::size_t>(d.indexCount));
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    triangles_.clear();
    subMeshes_.assign(1, SubMeshDescriptor{});
    Changed();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size(), Vector3::zero());
    // Walks the whole buffer across sub-mesh borders, so a vertex shared by two sub-meshes is
    // smoothed over both. Writing i + 2 < size avoids the unsigned wrap that size - 2 would give
    // on an empty buffer.
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const auto a = static_cast<std::size_t>(triangles_[i]);
        const auto b = static_cast<std::size_t>(triangles_[i + 1]);
        const auto c = static_cast<std::size_t>(triangles_[i + 2]);
        // The cross product's length is twice the area: larger faces weigh more.
        const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals[a] = normals[a] + n;
        normals[b] = normals[b] + n;
        normals[c] = normals[c] + n;
    }
    for (Vector3& n : normals) {
        n = n.normalized();
    }
    normals_ = std::move(normals);
    Changed();
}

void Mesh::GetBounds(Vector3& min, Vector3& max) const {
    if (vertices_.empty()) {
        min = max = Vector3::zero();
        return;
    }
    // Starting at a vertex instead of zero keeps the origin out of the box when the mesh does not
    // reach it.
    min = max = vertices_.front();
    for (const Vector3& v : vertices_) {
        min = glm::min(static_cast<const glm::vec3&>(min), static_cast<const glm::vec3&>(v));
        max = glm::max(static_cast<const glm::vec3&>(max), static_cast<const glm::vec3&>(v));
    }
}

// Works in two passes: the first picks the usable entries and learns which attributes and how many
// vertices the result needs, the second appends them to local arrays. The members are replaced
// only at the end, so this mesh may itself be among the sources, and the throw on too many
// vertices leaves it unchanged.
void Mesh::CombineMeshes(std::span<const CombineInstance> combine, bool mergeSubMeshes,
                         bool useMatrices) {
    struct Entry {
        const Mesh* mesh;
        SubMeshDescriptor range;
        const Matrix4x4* matrix;
    };
    std::vector<Entry> entries;
    entries.reserve(combine.size());
    bool anyNormals = false;
    bool anyUV = false;
    std::size_t vertexTotal = 0;
    for (std::size_t i = 0; i < combine.size(); ++i) {
        const CombineInstance& instance = combine[i];
        const Mesh* mesh = instance.mesh.get();
        if (mesh == nullptr) {
            Log::Error("Mesh \"" + name() + "\": combine entry " + std::to_string(i) +
                           " has no mesh; skipped.",
                       this);
            // A skipped entry leaves no empty sub-mesh behind: without merging, if entry 1 of 3 is
            // skipped, entry 2 becomes sub-mesh 1.
            continue;
        }
        if (instance.subMeshIndex < 0 || instance.subMeshIndex >= mesh->subMeshCount()) {
            Log::Error("Mesh \"" + name() + "\": combine entry " + std::to_string(i) +
                           " asks for sub-mesh " + std::to_string(instance.subMeshIndex) +
                           " of \"" + mesh->name() + "\", which has " +
                           std::to_string(mesh->subMeshCount()) + "; skipped.",
                       this);
            continue;
        }
        entries.push_back({mesh, mesh->GetSubMesh(instance.subMeshIndex), &instance.transform});
        // Normals must be absent or one per vertex, so a single source that has them obliges the
        // others to get filler values below. Texture coordinates follow the same rule.
        anyNormals = anyNormals || !mesh->normals_.empty();
        anyUV = anyUV || !mesh->uv_.empty();
        // Counts all vertices of the source, not just those its sub-mesh uses, because the second
        // pass copies them all. Two entries of the same mesh therefore copy its vertices twice.
        vertexTotal += mesh->vertices_.size();
    }
    if (vertexTotal > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw ArgumentError("Mesh \"" + name() +
                            "\": the combined meshes hold more vertices than "
                            "32-bit indices can address.");
    }

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    std::vector<SubMeshDescriptor> subMeshes;
    vertices.reserve(vertexTotal);
    if (anyNormals) {
        normals.reserve(vertexTotal);
    }
    if (anyUV) {
        uv.reserve(vertexTotal);
    }
    for (const Entry& entry : entries) {
        const Mesh& mesh = *entry.mesh;
        const Matrix4x4 matrix = useMatrices ? *entry.matrix : Matrix4x4::identity();
        // The inverse transpose keeps normals perpendicular to their faces under uneven scaling,
        // where the plain matrix would tilt them. The 3x3 part leaves out the translation, which
        // must not affect directions.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
        // A negative determinant means the matrix mirrors, as a scale of (-1, 1, 1) does with
        // determinant -1.
        const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0.0f;
        // Must be read before this entry's vertices are appended: it is the offset for its
        // indices. After a first mesh of 4 vertices, index 2 of the next becomes 6.
        const int base = static_cast<int>(vertices.size());
        for (const Vector3& v : mesh.vertices_) {
            vertices.push_back(matrix.MultiplyPoint(v));
        }
        if (anyNormals) {
            if (mesh.normals_.empty()) {
                // The vertices are already appended, so resizing to their count adds exactly one
                // filler per vertex of this mesh. The filler is not turned by the matrix.
                normals.resize(vertices.size(), Vector3::up());
            } else {
                for (const Vector3& n : mesh.normals_) {
                    normals.push_back(
                        Vector3(normalMatrix * static_cast<const glm::vec3&>(n)).normalized());
                }
            }
        }
        if (anyUV) {
            if (mesh.uv_.empty()) {
                uv.resize(vertices.size(), Vector2::zero());
            } else {
                uv.insert(uv.end(), mesh.uv_.begin(), mesh.uv_.end());
            }
        }
        // When merging, only the first entry opens a range and later ones extend it. Entries of 6
        // and 3 indices give {0,9} merged, or {0,6}, {6,3} separate.
        if (!mergeSubMeshes || subMeshes.empty()) {
            subMeshes.push_back({static_cast<int>(triangles.size()), 0});
        }
        const auto begin = mesh.triangles_.begin() + entry.range.indexStart;
        for (int t = 0; t + 2 < entry.range.indexCount; t += 3) {
            const int a = begin[t] + base;
            const int b = begin[t + 1] + base;
            const int c = begin[t + 2] + base;
            triangles.push_back(a);
            // A mirroring matrix turns faces inside out; swapping two corners turns them back.
            triangles.push_back(mirrored ? c : b);
            triangles.push_back(mirrored ? b : c);
        }
        subMeshes.back().indexCount =
            static_cast<int>(triangles.size()) - subMeshes.back().indexStart;
    }
    // With no usable entry the mesh ends up empty but still has its sub-mesh 0.
    if (subMeshes.empty()) {
        subMeshes.push_back({});
    }
    vertices_ = std::move(vertices);
    normals_ = std::move(normals);
    uv_ = std::move(uv);
    triangles_ = std::move(triangles);
    subMeshes_ = std::move(subMeshes);
    Changed();
}

// Reports the first problem found and changes nothing. Sub-mesh ranges are not examined, as they
// are not part of the reflected data.
std::string Mesh::Validate() const {
    if (!normals_.empty() && normals_.size() != vertices_.size()) {
        return std::to_string(normals_.size()) + " normals for " +
               std::to_string(vertices_.size()) + " vertices";
    }
    if (!uv_.empty() && uv_.size() != vertices_.size()) {
        return std::to_string(uv_.size()) + " texture coordinates for " +
               std::to_string(vertices_.size()) + " vertices";
    }
    if (triangles_.size() % 3 != 0) {
        return std::to_string(triangles_.size()) + " triangle indices are not a multiple of 3";
    }
    const int count = vertexCount();
    for (std::size_t i = 0; i < triangles_.size(); ++i) {
        if (triangles_[i] < 0 || triangles_[i] >= count) {
            return "triangle index " + std::to_string(triangles_[i]) + " at " + std::to_string(i) +
                   " is outside the " + std::to_string(count) + " vertices";
        }
    }
    for (const Vector3& v : vertices_) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            return "a vertex is not finite";
        }
    }
    return {};
}

void Mesh::OnAssetLoaded() {
    // Data fills one index buffer: it is sub-mesh 0.
    subMeshes_.assign(1, SubMeshDescriptor{0, static_cast<int>(triangles_.size())});
    const std::string problem = Validate();
    if (!problem.empty()) {
        Log::Error("Mesh \"" + assetPath() + "\": " + problem + "; its triangles were dropped.",
                   this);
        triangles_.clear();
        // The range has to shrink with the buffer, or GetTriangles would cut a span beyond its
        // end.
        subMeshes_.assign(1, SubMeshDescriptor{});
        // Validate stops at its first finding, so both arrays are tested again here to restore the
        // rule of none or one per vertex.
        if (!normals_.empty() && normals_.size() != vertices_.size()) {
            normals_.clear();
        }
        if (!uv_.empty() && uv_.size() != vertices_.size()) {
            uv_.clear();
        }
    }
    Changed();
}

}  // namespace engine
