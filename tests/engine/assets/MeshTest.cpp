// Meshes: procedural builders face outwards, combining keeps 32-bit indices and mirrors, bad
// geometry is refused.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/assets/PrimitiveMeshes.h"
#include "engine/core/Errors.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Every triangle's winding normal points away from the mesh's centre (true of convex meshes),
// and agrees with the stored vertex normals.
void ExpectOutward(const Mesh& mesh) {
    const std::vector<Vector3>& v = mesh.vertices();
    const std::vector<int>& t = mesh.triangles();
    // Stops here on a bad count, because the loop reads three indices at a time. An ASSERT leaves
    // only this function, so the calling test goes on.
    ASSERT_EQ(t.size() % 3, 0u);
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3 a = v[static_cast<std::size_t>(t[i])];
        const Vector3 b = v[static_cast<std::size_t>(t[i + 1])];
        const Vector3 c = v[static_cast<std::size_t>(t[i + 2])];
        // The order of the corners decides the direction. For (0,0,0), (0,0,1), (1,0,0) the
        // product is (0,1,0), facing up; swapping two corners turns it down.
        const Vector3 n = Vector3::Cross(b - a, c - a);
        ASSERT_GT(n.magnitude(), 0.0f) << "degenerate triangle " << i / 3;
        const Vector3 centre = (a + b + c) / 3.0f;
        // Uses the triangle's centre as the outward direction, which holds only for a mesh lying
        // around the origin. A mesh placed elsewhere must be shifted back first.
        EXPECT_GT(Vector3::Dot(n, centre), 0.0f) << "triangle " << i / 3;
        if (!mesh.normals().empty()) {
            // Looks at the normal of the first corner only.
            EXPECT_GT(Vector3::Dot(n, mesh.normals()[static_cast<std::size_t>(t[i])]), 0.0f);
        }
    }
}

TEST(MeshTest, PrimitivesFaceOutwards) {
    ExpectOutward(*PrimitiveMeshes::CreateBox(Vector3(2, 1, 3)));
    ExpectOutward(*PrimitiveMeshes::CreateCapsule(0.5f, 2.0f, 12, 3));
    // The height of 0.5 is less than twice the radius, so no straight middle part is left.
    ExpectOutward(*PrimitiveMeshes::CreateCapsule(0.5f, 0.5f, 8, 2));  // just a sphere
    const auto plane = PrimitiveMeshes::CreatePlane(4.0f, 6.0f, 2, 3);
    // 2 by 3 cells share their corners, giving 3 * 4 = 12 vertices. Each cell has two triangles,
    // so there are 6 * 6 = 36 indices.
    EXPECT_EQ(plane->vertexCount(), 3 * 4);
    EXPECT_EQ(plane->triangles().size(), 2u * 3u * 6u);
    // A flat sheet has no inside, so ExpectOutward doesn't apply; its triangles must simply face
    // up.
    for (std::size_t i = 0; i < plane->triangles().size(); i += 3) {
        const auto& v = plane->vertices();
        const auto& t = plane->triangles();
        const Vector3 n = Vector3::Cross(
            v[static_cast<std::size_t>(t[i + 1])] - v[static_cast<std::size_t>(t[i])],
            v[static_cast<std::size_t>(t[i + 2])] - v[static_cast<std::size_t>(t[i])]);
        EXPECT_GT(n.y, 0.0f);
    }
    Vector3 min, max;
    PrimitiveMeshes::CreateCapsule(0.5f, 3.0f)->GetBounds(min, max);
    // The height of 3 includes the round caps and is centred on the origin, hence 1.5 each way.
    EXPECT_NEAR(max.y, 1.5f, 1e-5f);
    EXPECT_NEAR(min.y, -1.5f, 1e-5f);
    EXPECT_NEAR(max.x, 0.5f, 1e-5f);
    EXPECT_THROW(PrimitiveMeshes::CreateBox(Vector3(-1, 1, 1)), ArgumentError);
}

TEST(MeshTest, CombinedMeshKeepsIndicesPastSixteenBits) {
    // 150 cells need 151 vertices a side. Three tiles give 68,403 vertices, more than 16-bit
    // indices can address.
    const auto tile = PrimitiveMeshes::CreatePlane(1.0f, 1.0f, 150, 150);  // 22,801 vertices
    std::vector<CombineInstance> entries;
    for (int i = 0; i < 3; ++i) {
        CombineInstance entry;
        entry.mesh = tile.get();
        entry.transform = Matrix4x4::TRS(Vector3(0, 0, static_cast<float>(i)),
                                         Quaternion::identity(), Vector3::one());
        entries.push_back(entry);
    }
    Mesh road("Road");
    road.CombineMeshes(entries);
    EXPECT_EQ(road.vertexCount(), 3 * tile->vertexCount());
    EXPECT_EQ(road.subMeshCount(), 1);
    EXPECT_EQ(road.triangles().size(), 3 * tile->triangles().size());
    // Indices of the third tile are moved up by the vertices of the two before it, 2 * 22,801 =
    // 45,602.
    EXPECT_EQ(road.triangles().back(), 2 * tile->vertexCount() + tile->triangles().back());
    EXPECT_GT(road.triangles().back(), 65535);
    EXPECT_TRUE(road.Validate().empty());
    Vector3 min, max;
    road.GetBounds(min, max);
    // A tile reaches 0.5 from its centre, and the last one is moved by 2 along z.
    EXPECT_NEAR(max.z, 2.5f, 1e-5f);

    // Kept apart, each entry is its own sub-mesh.
    Mesh parts("Parts");
    parts.CombineMeshes(entries, false);
    ASSERT_EQ(parts.subMeshCount(), 3);
    EXPECT_EQ(parts.GetSubMesh(2).indexStart, 2 * static_cast<int>(tile->triangles().size()));
    EXPECT_EQ(parts.GetTriangles(2)[0], 2 * tile->vertexCount());
}

TEST(MeshTest, CombineTransformsNormalsAndUndoesMirroring) {
    const auto box = PrimitiveMeshes::CreateBox();
    CombineInstance mirrored;
    mirrored.mesh = box.get();
    // One negative scale mirrors the box and so reverses its winding; combining has to swap
    // corners to keep the faces outward. The uneven scale also changes the length of transformed
    // normals, which must be made unit length again.
    mirrored.transform =
        Matrix4x4::TRS(Vector3(5, 0, 0), Quaternion::Euler(0, 90, 0), Vector3(-2, 1, 1));
    Mesh result("Mirrored");
    result.CombineMeshes(std::span<const CombineInstance>(&mirrored, 1));
    // Centred on (5, 0, 0): shift back and check the faces still point out.
    std::vector<Vector3> centred = result.vertices();
    for (Vector3& v : centred) {
        v = v - Vector3(5, 0, 0);
    }
    Mesh shifted("Shifted");
    // Vertices go in first, because the setters for normals and triangles check against their
    // count.
    shifted.SetVertices(centred);
    shifted.SetNormals(result.normals());
    shifted.SetTriangles(result.triangles());
    ExpectOutward(shifted);
    for (const Vector3& n : result.normals()) {
        EXPECT_NEAR(n.magnitude(), 1.0f, 1e-5f);
    }
}

TEST(MeshTest, CombineSkipsMissingEntriesWithAMessage) {
    WorldSettings settings;
    settings.logToStderr = false;
    World world(settings);
    std::vector<LogEntry> logs;
    world.logger().AddSink([&](const LogEntry& e) { logs.push_back(e); });
    const auto box = PrimitiveMeshes::CreateBox();
    // Entry 0 is good, entry 1 keeps no mesh, and entry 2 names a sub-mesh the box doesn't have.
    // The two bad ones are skipped with one message each.
    std::vector<CombineInstance> entries(3);
    entries[0].mesh = box.get();
    entries[2].mesh = box.get();
    entries[2].subMeshIndex = 4;
    Mesh result("Result");
    result.CombineMeshes(entries);
    EXPECT_EQ(result.vertexCount(), box->vertexCount());
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0].message.find("entry 1 has no mesh"), std::string::npos);
    EXPECT_NE(logs[1].message.find("sub-mesh 4"), std::string::npos);
}

TEST(MeshTest, TrianglesAndVerticesMustAgree) {
    Mesh mesh("Tri");
    mesh.SetVertices({Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0)});
    // Refused in turn: a count that is no multiple of three, an index past the last of three
    // vertices, a sub-mesh that doesn't exist yet, and one normal for three vertices.
    EXPECT_THROW(mesh.SetTriangles(std::vector<int>{0, 1}), ArgumentError);
    EXPECT_THROW(mesh.SetTriangles(std::vector<int>{0, 1, 3}), ArgumentError);
    EXPECT_THROW(mesh.SetTriangles(std::vector<int>{0, 1, 2}, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(mesh.SetNormals({Vector3::up()}), ArgumentError);
    mesh.SetTriangles(std::vector<int>{0, 1, 2});
    // The triangles in use still need vertices 1 and 2, so the list can't shrink below them.
    EXPECT_THROW(mesh.SetVertices({Vector3(0, 0, 0)}), ArgumentError);
    const uint64_t before = mesh.version();
    mesh.RecalculateNormals();
    EXPECT_GT(mesh.version(), before);
    EXPECT_NEAR(mesh.normals()[0].y, 1.0f, 1e-6f);
    // Sub-meshes share one index buffer.
    mesh.SetSubMeshCount(2);
    mesh.SetTriangles(std::vector<int>{2, 1, 0}, 1);
    // Sub-mesh 0 grows from three to six indices, which must move the start of sub-mesh 1 from 3
    // to 6 without changing its contents.
    mesh.SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 1}, 0);
    EXPECT_EQ(mesh.GetSubMesh(1).indexStart, 6);
    EXPECT_EQ(mesh.GetTriangles(1)[0], 2);
    // Dropping sub-mesh 1 also removes its three indices from the shared buffer, leaving 6 of 9.
    mesh.SetSubMeshCount(1);
    EXPECT_EQ(mesh.triangles().size(), 6u);
}

}  // namespace
}  // namespace engine
