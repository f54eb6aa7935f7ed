// Mesh assets described by their shape: built when loaded, checked, and road slabs that face out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/path/CubicBezier.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/RoadSegmentMesh.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Six times the signed volume enclosed by the triangles: positive when every face points out.
float SignedVolume(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    float sum = 0.0f;
    // Testing i + 2 keeps all three reads in range, leaves out an incomplete last triple, and
    // avoids the unsigned wrap that size() - 2 would give on an empty mesh.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector3& a = v[static_cast<std::size_t>(t[i])];
        const Vector3& b = v[static_cast<std::size_t>(t[i + 1])];
        const Vector3& c = v[static_cast<std::size_t>(t[i + 2])];
        // Each term is six times the signed volume of the tetrahedron between the origin and one
        // triangle. On a closed mesh the parts outside the surface cancel, so it does not matter
        // where the origin lies.
        sum += Vector3::Dot(a, Vector3::Cross(b, c));
    }
    // Takes the factor of six out again, so callers get the volume itself and can compare it with
    // width * thickness * length.
    return sum / 6.0f;
}

class RenderProceduralMeshTest : public testing::WorldTest {};

TEST_F(RenderProceduralMeshTest, ShapesAreBuiltFromTheirFieldsWhenLoaded) {
    struct Case {
        const char* name;
        const char* fields;
        int vertices;
        Vector3 min, max;
    };
    // The vertex counts follow from the fields. The box has 6 faces of 4 corners, 24, as corners
    // are not shared between faces. The plane has (2 + 1) * (3 + 1) = 12 grid points. The road has
    // 5 slices for 4 segments, with 2 vertices on each of 4 sides, 40, plus 4 for each end cap.
    // The bounds show that the capsule's height includes its caps, 0 to 2 about y = 1, and that
    // the road's thickness hangs below its centre line, down to -0.5.
    const Case cases[] = {
        {"Box",
         R"("shape": "Box", "size": [2, 1, 4], "center": [0, 1, 0])",
         24,
         {-1, 0.5f, -2},
         {1, 1.5f, 2}},
        {"Capsule",
         R"("shape": "Capsule", "radius": 0.5, "height": 2, "segments": 8,
            "capRings": 2, "center": [0, 1, 0])",
         9 * 6,
         {-0.5f, 0, -0.5f},
         {0.5f, 2, 0.5f}},
        {"Plane",
         R"("shape": "Plane", "width": 4, "depth": 6, "segmentsX": 2, "segmentsZ": 3)",
         12,
         {-2, 0, -3},
         {2, 0, 3}},
        {"Road",
         R"("shape": "RoadSegment", "width": 10, "thickness": 0.5, "segments": 4,
            "centreLine": [[0, 0, 0], [0, 0, 5], [0, 0, 15], [0, 0, 20]])",
         4 * 2 * 5 + 8,
         {-5, -0.5f, 0},
         {5, 0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("meshes/") + c.name;
        // Each case supplies only the inside of the fields object; the wrapper around it is the
        // same for all four.
        AddAsset(path, std::string(R"({"type": "ProceduralMesh", "fields": {)") + c.fields + "}}");
        const Mesh* mesh = LoadAsset<Mesh>(path);  // a mesh like any other to its users
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->vertexCount(), c.vertices);
        EXPECT_TRUE(mesh->Validate().empty());
        // One normal per vertex is required, because both arrays are read with the same index.
        EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
        Vector3 min, max;
        mesh->GetBounds(min, max);
        EXPECT_LT(Vector3::Distance(min, c.min), 1e-4f);
        EXPECT_LT(Vector3::Distance(max, c.max), 1e-4f);
    }
    EXPECT_FALSE(HasLog(LogLevel::Error, ""));
}

TEST_F(RenderProceduralMeshTest, ShapeThatCannotBeBuiltIsReportedAndEmpty) {
    struct Case {
        const char* name;
        const char* fields;
        const char* message;
    };
    // Each case has one fault to report. A chain of n curves needs 3n + 1 points, so three points
    // are too few even for one curve, while NarrowRoad has four and fails on its width alone.
    // Shape 9 is given as a number, which gets past the loading of the data and is caught when the
    // mesh is built.
    const Case cases[] = {
        {"NegativeBox", R"("shape": "Box", "size": [1, -2, 1])", "size.y must be finite"},
        {"ShortRoad", R"("shape": "RoadSegment", "centreLine": [[0, 0, 0], [0, 0, 1], [0, 0, 2]])",
         "3 points per curve plus 1"},
        {"NarrowRoad", R"("shape": "RoadSegment", "width": -1,
            "centreLine": [[0, 0, 0], [0, 0, 1], [0, 0, 2], [0, 0, 3]])",
         "width must be finite"},
        {"Unknown", R"("shape": 9)", "shape 9 does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, an error logged by an earlier case could satisfy the checks of this one.
        ClearLogs();
        const std::string path = std::string("meshes/") + c.name;
        AddAsset(path, std::string(R"({"type": "ProceduralMesh", "fields": {)") + c.fields + "}}");
        const Mesh* mesh = LoadAsset<Mesh>(path);
        // A shape that fails still yields a mesh object, so users of the asset do not get null;
        // the failure shows as zero vertices and a logged error that carries the asset's path.
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->vertexCount(), 0);
        EXPECT_TRUE(HasLog(LogLevel::Error, "ProceduralMesh \"" + path + "\""));
        EXPECT_TRUE(HasLog(LogLevel::Error, c.message));
    }
}

TEST_F(RenderProceduralMeshTest, RoadSegmentFollowsItsCentreLineAndFacesOut) {
    // A gentle S-bend that climbs: the slab's volume is its cross-section times the centre
    // line's length, and positive only when every face points out.
    const std::vector<Vector3> line = {{0, 0, 0}, {0, 0, 12}, {4, 2, 18}, {4, 2, 30}};
    const float width = 8.0f;
    const float thickness = 0.5f;
    const auto mesh = RoadSegmentMesh::Create(line, width, thickness, 64);

    // Measures the curve as 1000 short chords, far finer than the mesh's 64 segments, so the
    // reference length adds little error of its own.
    float length = 0.0f;
    Vector3 previous = line[0];
    for (int i = 1; i <= 1000; ++i) {
        const Vector3 p = CubicBezier::Evaluate(line[0], line[1], line[2], line[3],
                                                static_cast<float>(i) / 1000.0f);
        length += Vector3::Distance(p, previous);
        previous = p;
    }
    // The cross-section is 8 * 0.5 = 4, and the line's ends lie about 30.3 apart, so the volume is
    // at least about 121. The 1% margin allows for the flat segments that stand in for the curve.
    EXPECT_NEAR(SignedVolume(*mesh), width * thickness * length,
                0.01f * width * thickness * length);

    // The top surface's two edges lie level, half the width either side of the centre line.
    for (int s = 0; s <= 64; ++s) {
        SCOPED_TRACE(s);
        // The slices are spaced evenly in the curve's parameter, not in distance along it, so
        // slice s has to be compared with the point at s / 64.
        const Vector3 centre = CubicBezier::Evaluate(line[0], line[1], line[2], line[3],
                                                     static_cast<float>(s) / 64.0f);
        // The top surface comes first in the vertex array, as one left and right pair per slice:
        // slice 10 is at 20 and 21. Changing the build order of the mesh breaks this indexing.
        const Vector3 left = mesh->vertices()[static_cast<std::size_t>(2 * s)];
        const Vector3 right = mesh->vertices()[static_cast<std::size_t>(2 * s + 1)];
        EXPECT_LT(Vector3::Distance((left + right) * 0.5f, centre), 1e-4f);
        EXPECT_NEAR(Vector3::Distance(left, right), width, 1e-4f);
        EXPECT_NEAR(left.y, right.y, 1e-4f);
        // The road climbs, so its normal leans away from straight up, but it must stay close to
        // it; a surface facing down would give a negative y.
        EXPECT_GT(mesh->normals()[static_cast<std::size_t>(2 * s)].y, 0.9f);
    }
}

TEST_F(RenderProceduralMeshTest, FlatRoadSegmentIsItsTopSurfaceOnly) {
    // Seven points make two curves, 3 * 2 + 1, which share the point at z = 3.
    const std::vector<Vector3> line = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3},
                                       {0, 0, 4}, {0, 0, 5}, {0, 0, 6}};
    const auto mesh = RoadSegmentMesh::Create(line, 2.0f, 0.0f, 3);
    EXPECT_EQ(mesh->vertexCount(), 2 * 7);  // two curves of 3 slices share their joining slice
    // Seven slices leave six quads between them, each of two triangles with three indices, 36 in
    // all. Sides, an underside or end caps would raise the count.
    EXPECT_EQ(mesh->triangles().size(), 6u * 6u);
    for (const Vector3& n : mesh->normals()) {
        EXPECT_LT(Vector3::Distance(n, Vector3::up()), 1e-5f);
    }
}

}  // namespace
}  // namespace engine
