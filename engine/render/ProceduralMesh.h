#pragma once
// ProceduralMesh: a mesh asset whose data describes a shape instead of listing triangles. It is
// built once, when it is loaded, and is then an ordinary shared Mesh that mesh filters and mesh
// colliders refer to.
//
//   {"type": "ProceduralMesh", "fields": {"shape": "Box", "size": [8, 0.5, 20],
//                                         "center": [0, -0.25, 10]}}
//   {"type": "ProceduralMesh", "fields": {"shape": "RoadSegment", "width": 8, "thickness": 0.5,
//        "centreLine": [[0, 0, 0], [0, 0, 10], [4, 0, 20], [4, 0, 30]]}}
//
// Each shape reads only its own fields. `center` moves the whole shape (box, capsule and plane
// are built around the origin). A shape that cannot be built from its fields logs an error
// naming the asset and leaves the mesh empty.

#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class ProceduralMesh : public Mesh {
public:
    enum class Shape {
        Box = 0,          // size
        Capsule = 1,      // radius, height (along y), segments, capRings
        Plane = 2,        // width, depth (in the xz plane, facing up), segmentsX, segmentsZ
        RoadSegment = 3,  // centreLine, width, thickness, segments (slices per curve)
    };

    Shape shape = Shape::Box;
    Vector3 center = Vector3::zero();
    Vector3 size = Vector3::one();
    float radius = 0.5f;
    float height = 2.0f;
    int segments = 16;
    int capRings = 4;
    float width = 10.0f;
    float depth = 10.0f;
    int segmentsX = 1;
    int segmentsZ = 1;
    float thickness = 0.5f;
    std::vector<Vector3> centreLine;

    ProceduralMesh() = default;

    // Builds the geometry from the fields above, replacing what the mesh held.
    void Rebuild();
    void OnAssetLoaded() override;

    // The mesh's own vertex lists are not data here: the shape is.
    static void Reflect(TypeBuilder<ProceduralMesh>& type) {
        type.Field("shape", &ProceduralMesh::shape)
            .Field("center", &ProceduralMesh::center)
            .Field("size", &ProceduralMesh::size)
            .Field("radius", &ProceduralMesh::radius)
            .Field("height", &ProceduralMesh::height)
            .Field("segments", &ProceduralMesh::segments)
            .Field("capRings", &ProceduralMesh::capRings)
            .Field("width", &ProceduralMesh::width)
            .Field("depth", &ProceduralMesh::depth)
            .Field("segmentsX", &ProceduralMesh::segmentsX)
            .Field("segmentsZ", &ProceduralMesh::segmentsZ)
            .Field("thickness", &ProceduralMesh::thickness)
            .Field("centreLine", &ProceduralMesh::centreLine);
    }
};

}  // namespace engine
