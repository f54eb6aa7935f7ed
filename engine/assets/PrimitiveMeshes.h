#pragma once
// Procedural meshes centred on the origin, with normals and texture coordinates.

#include <memory>

#include "engine/assets/Mesh.h"

namespace engine {

class PrimitiveMeshes {
public:
    // A box of `size`: 4 vertices per face so each face keeps its own normal.
    static std::unique_ptr<Mesh> CreateBox(const Vector3& size = Vector3::one());
    // A flat grid in the XZ plane facing +Y, `segmentsX` by `segmentsZ` quads (at least 1 each).
    static std::unique_ptr<Mesh> CreatePlane(float width = 10.0f, float depth = 10.0f,
                                             int segmentsX = 1, int segmentsZ = 1);
    // A capsule along Y of total length `height` (a sphere when below twice the radius),
    // `segments` around (at least 3) and `capRings` rows per cap (at least 1).
    static std::unique_ptr<Mesh> CreateCapsule(float radius = 0.5f, float height = 2.0f,
                                               int segments = 16, int capRings = 4);
};

}  // namespace engine
