// The merged road collider: which meshes go into it, which colliders it replaces, and roads whose
// geometry needs more than 16-bit indices.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "tests/game/race/road/RoadTestSupport.h"

namespace road_test {
namespace {

using engine::Vector3;

constexpr int kObstacleLayer = 4;

class RaceRoadColliderMergeTest : public RoadTest {
protected:
    RaceRoadColliderMergeTest() {
        AddAsset("meshes/Slab", R"({"type": "ProceduralMesh", "fields": {"shape": "Box",
            "size": [10, 0.5, 20], "center": [0, -0.25, 10]}})");
        AddAsset("meshes/Small", R"({"type": "ProceduralMesh", "fields": {"shape": "Box",
            "size": [1, 1, 1], "center": [0, 0.5, 0]}})");
        AddAsset("meshes/Dense", R"({"type": "ProceduralMesh", "fields": {"shape": "Plane",
            "width": 10, "depth": 20, "segmentsX": 150, "segmentsZ": 150, "center": [0, 0, 10]}})");
        AddAsset("surfaces/Road", R"({"type": "PhysicMaterial", "fields": {}})");
        // A road slab with, beside it: a trigger sensor, an obstacle on the ignored layer, a mesh
        // without any collider, and a collider without any mesh.
        AddTemplate("tiles/Slab", R"({"id": "tile", "name": "Slab",
          "components": [
            {"type": "RoadTile", "fields": {"connectionPoint": {"object": "exit"}}},
            {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "meshes/Slab"}}},
            {"type": "MeshCollider", "fields": {"sharedMesh": {"asset": "meshes/Slab"}}}],
          "children": [
            {"id": "exit", "name": "Exit", "transform": {"position": [0, 0, 20]}},
            {"name": "Sensor", "transform": {"position": [0, 0, 5]}, "components": [
                {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "meshes/Small"}}},
                {"type": "BoxCollider", "fields": {"isTrigger": true}}]},
            {"name": "Obstacle", "layer": 4, "transform": {"position": [0, 0, 10]}, "components": [
                {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "meshes/Small"}}},
                {"type": "BoxCollider"}]},
            {"name": "Decor", "transform": {"position": [3, 0, 15]}, "components": [
                {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "meshes/Small"}}}]},
            {"name": "Bare", "transform": {"position": [-3, 0, 15]}, "components": [
                {"type": "BoxCollider"}]}]})");
        AddTemplate("tiles/Dense", R"({"id": "tile", "name": "Dense",
          "components": [
            {"type": "RoadTile", "fields": {"connectionPoint": {"object": "exit"}}},
            {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "meshes/Dense"}}}],
          "children": [{"id": "exit", "name": "Exit", "transform": {"position": [0, 0, 20]}}]})");
    }

    void BuildMergingRoad(const std::string& tile, int tiles) {
        std::string list;
        for (int i = 0; i < tiles; ++i) {
            list += (i > 0 ? ", " : "") + TileRef(tile);
        }
        AddAsset("roads/" + tile,
                 R"({"type": "RoadDefinition", "fields": {"tiles": [)" + list + "]}}");
        BuildRoadScene(R"("startingTileTemplate": )" + TileRef("Start") +
                       R"(, "endingTileTemplate": )" + TileRef("End") +
                       R"(, "predefinedLevels": [{"asset": "roads/)" + tile + R"("}],
                       "consolidateCollider": true, "layersToIgnoreForColliderMerging": 16,
                       "physicMaterial": {"asset": "surfaces/Road"})");
        Generator().GenerateRoad();
    }

    engine::MeshCollider& Merged() {
        engine::MeshCollider* merged = Generator().GetComponent<engine::MeshCollider>();
        EXPECT_NE(merged, nullptr);
        return *merged;
    }
    engine::Collider& ColliderOf(int tile, const char* child) {
        engine::Transform& t =
            Generator().generatedRoad()[static_cast<std::size_t>(tile)]->transform();
        engine::Transform* found = child[0] == '\0' ? &t : t.Find(child);
        return *found->GetComponent<engine::Collider>();
    }
};

TEST_F(RaceRoadColliderMergeTest, MergesRoadGeometryAndKeepsTriggersAndIgnoredLayers) {
    static_assert(16 == 1 << kObstacleLayer);
    BuildMergingRoad("Slab", 2);

    engine::MeshCollider& merged = Merged();
    EXPECT_EQ(merged.sharedMaterial().get(), LoadAsset<engine::PhysicMaterial>("surfaces/Road"));
    ASSERT_EQ(merged.sharedMesh().get(), Generator().mergedMesh());
    EXPECT_EQ(merged.sharedMesh()->name(), "Road");
    // Per slab tile: the slab and the decoration, 24 vertices per box; sensor and obstacle stay
    // out.
    EXPECT_EQ(merged.sharedMesh()->vertexCount(), 2 * (24 + 24));

    for (int tile = 1; tile <= 2; ++tile) {
        SCOPED_TRACE(tile);
        EXPECT_FALSE(ColliderOf(tile, "").enabled());         // replaced by the merged collider
        EXPECT_FALSE(ColliderOf(tile, "Bare").enabled());     // no mesh, still replaced
        EXPECT_TRUE(ColliderOf(tile, "Sensor").enabled());    // a trigger
        EXPECT_TRUE(ColliderOf(tile, "Obstacle").enabled());  // on an ignored layer
    }
    EXPECT_TRUE(merged.enabled());

    // The merged vertices are world coordinates: the second slab's surface is hit where it lies.
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(Vector3(-4, 5, 45), Vector3::down(), hit, 10.0f));
    EXPECT_EQ(hit.collider(), &merged);
    EXPECT_NEAR(hit.point().y, 0.0f, 1e-3f);
    // The decoration of the first slab is merged too.
    ASSERT_TRUE(engine::Physics::Raycast(Vector3(3, 5, 25), Vector3::down(), hit, 10.0f));
    EXPECT_EQ(hit.collider(), &merged);
    EXPECT_NEAR(hit.point().y, 1.0f, 1e-3f);
}

TEST_F(RaceRoadColliderMergeTest, RebuildingReplacesTheMergedMesh) {
    BuildMergingRoad("Slab", 2);
    const engine::Ref<engine::Mesh> first = Merged().sharedMesh();
    Generator().GenerateRoad();

    EXPECT_FALSE(first);  // the earlier merge is gone with its road
    std::vector<engine::MeshCollider*> colliders;
    Generator().gameObject().GetComponents(colliders);
    EXPECT_EQ(colliders.size(), 1u);
    EXPECT_EQ(Merged().sharedMesh().get(), Generator().mergedMesh());
    EXPECT_EQ(Merged().sharedMesh()->vertexCount(), 2 * 48);
}

TEST_F(RaceRoadColliderMergeTest, RoadPastSixteenBitIndicesMergesWhole) {
    BuildMergingRoad("Dense", 3);  // 3 x 22,801 vertices

    const engine::Mesh& mesh = *Merged().sharedMesh();
    EXPECT_EQ(mesh.vertexCount(), 3 * 151 * 151);
    EXPECT_GT(mesh.vertexCount(), 65535);
    EXPECT_TRUE(mesh.Validate().empty());
    const std::vector<int>& indices = mesh.triangles();
    EXPECT_EQ(*std::max_element(indices.begin(), indices.end()), mesh.vertexCount() - 1);

    // The far end of the road, whose vertices lie past index 65,535, collides like the rest.
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(Vector3(4, 5, 68), Vector3::down(), hit, 10.0f));
    EXPECT_EQ(hit.collider(), &Merged());
    EXPECT_NEAR(hit.point().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace road_test
