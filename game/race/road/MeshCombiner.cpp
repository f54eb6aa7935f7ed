/*
 * Turns each filter into a combine entry holding its mesh and matrix, then bakes the entries into
 * one new mesh that the caller owns.
 */
#include "game/race/road/MeshCombiner.h"

#include <vector>

#include "engine/core/GameObject.h"

std::unique_ptr<engine::Mesh> MeshCombiner::CombineMeshes(
    const engine::Transform& root, std::span<engine::MeshFilter* const> meshes) {
    std::vector<engine::CombineInstance> combine;
    combine.reserve(meshes.size());
    for (const engine::MeshFilter* filter : meshes) {
        engine::CombineInstance entry;
        entry.mesh = filter->sharedMesh();
        entry.subMeshIndex = 0;
        entry.transform = filter->transform().localToWorldMatrix();
        combine.push_back(std::move(entry));
    }
    auto mesh = std::make_unique<engine::Mesh>(root.gameObject().name());
    // The two flags join all entries into one sub-mesh and apply each entry's matrix.
    mesh->CombineMeshes(combine, true, true);
    return mesh;
}
