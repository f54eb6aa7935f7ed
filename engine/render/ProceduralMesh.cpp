/*
 * Turns the shape fields into geometry: loading calls Rebuild, which has BuildShape make a
 * temporary mesh and then copies that into this one, shifted by `center`.
 */
#include "engine/render/ProceduralMesh.h"

#include <memory>
#include <string>

#include "engine/assets/PrimitiveMeshes.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/RoadSegmentMesh.h"

namespace engine {

namespace {

std::unique_ptr<Mesh> BuildShape(const ProceduralMesh& m) {
    switch (m.shape) {
        case ProceduralMesh::Shape::Box:
            return PrimitiveMeshes::CreateBox(m.size);
        case ProceduralMesh::Shape::Capsule:
            return PrimitiveMeshes::CreateCapsule(m.radius, m.height, m.segments, m.capRings);
        case ProceduralMesh::Shape::Plane:
            return PrimitiveMeshes::CreatePlane(m.width, m.depth, m.segmentsX, m.segmentsZ);
        case ProceduralMesh::Shape::RoadSegment:
            return RoadSegmentMesh::Create(m.centreLine, m.width, m.thickness, m.segments);
    }
    // Reached when `shape` holds a number that matches no enumerator, which a C++ enum can.
    throw ArgumentOutOfRangeError("ProceduralMesh: shape " +
                                  std::to_string(static_cast<int>(m.shape)) + " does not exist.");
}

}  // namespace

void ProceduralMesh::Rebuild() {
    const std::string label = assetPath().empty() ? name() : assetPath();
    std::unique_ptr<Mesh> built;
    try {
        built = BuildShape(*this);
    } catch (const EngineError& error) {
        Log::Error("ProceduralMesh \"" + label + "\": " + error.what() + " The mesh is empty.",
                   this);
        // Drops geometry from an earlier build, so a failed rebuild doesn't keep showing the old
        // shape.
        Clear();
        return;
    }
    // Combining one entry copies the geometry and moves it by `center` in the same pass.
    CombineInstance entry;
    // A plain pointer: `built` keeps ownership and must live until CombineMeshes returns.
    entry.mesh = built.get();
    // Only a shift, with no turn or scaling: a box of size (8, 0.5, 20) with center (0, -0.25, 10)
    // spans y -0.5 to 0 and z 0 to 20.
    entry.transform = Matrix4x4::TRS(center, Quaternion::identity(), Vector3::one());
    CombineMeshes(std::span<const CombineInstance>(&entry, 1));
}

void ProceduralMesh::OnAssetLoaded() {
    Rebuild();
}

}  // namespace engine
