#pragma once
// MeshCombiner: merges the render meshes of many objects into one mesh in world coordinates,
// for a single collision surface. The merged mesh has 32-bit indices, so a road of any length
// (past 65,535 vertices too) merges whole.

#include <memory>
#include <span>

#include "engine/assets/Mesh.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

class MeshCombiner {
public:
    MeshCombiner() = delete;

    // One sub-mesh made of sub-mesh 0 of each filter's shared mesh, carried by its transform's
    // local-to-world matrix, named after `root`. A filter without a mesh is skipped with an error.
    static std::unique_ptr<engine::Mesh> CombineMeshes(const engine::Transform& root,
                                                       std::span<engine::MeshFilter* const> meshes);
};
