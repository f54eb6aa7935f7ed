// Triangle mesh colliders: a merged road carries bodies and answers queries, also beyond 65,535
// vertices; bad meshes are refused with a message; moving bodies get the hull.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/PrimitiveMeshes.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using testing::ContactRecorder;
using testing::PhysicsTest;

class PhysicsMeshColliderTest : public PhysicsTest {
protected:
    // `tiles` planes of 10 x 10, laid end to end along +Z, merged into one mesh.
    std::unique_ptr<Mesh> Road(int tiles, int segments) {
        tile_ = PrimitiveMeshes::CreatePlane(10.0f, 10.0f, segments, segments);
        std::vector<CombineInstance> entries;
        for (int i = 0; i < tiles; ++i) {
            CombineInstance entry;
            entry.mesh = tile_.get();
            entry.transform = Matrix4x4::TRS(Vector3(0, 0, 10.0f * static_cast<float>(i)),
                                             Quaternion::identity(), Vector3::one());
            entries.push_back(entry);
        }
        auto road = std::make_unique<Mesh>("Road");
        road->CombineMeshes(entries);
        return road;
    }

    std::unique_ptr<Mesh> tile_;
};

TEST_F(PhysicsMeshColliderTest, RunnersRestOnAMergedRoad) {
    const std::unique_ptr<Mesh> road = Road(10, 4);
    GameObject& ground = Make("Road");
    MeshCollider& collider = ground.AddComponent<MeshCollider>();
    collider.SetSharedMesh(road.get());
    ContactRecorder& log = ground.AddComponent<ContactRecorder>();
    GameObject& runner = Make("Runner");
    runner.transform().SetPosition(Vector3(1, 2, 47));
    runner.AddComponent<CapsuleCollider>().SetCenter(Vector3(0, 1, 0));
    runner.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
    Steps(100);
    EXPECT_NEAR(runner.transform().position().y, 0.0f, 0.02f);
    EXPECT_EQ(log.Count(false), 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3(3, 2, 88), 0.5f, Vector3::down(), hit, 5.0f));
    EXPECT_EQ(hit.collider(), &collider);
    EXPECT_NEAR(hit.distance(), 1.5f, 1e-3f);
    // Meshes are seen from the front only.
    EXPECT_FALSE(Physics::Raycast(Vector3(3, -2, 88), Vector3::up(), hit, 5.0f));
}

TEST_F(PhysicsMeshColliderTest, MergedMeshBeyondSixteenBitIndicesKeepsWorking) {
    // 2 tiles of 200 x 200 quads: 80,802 vertices.
    const std::unique_ptr<Mesh> road = Road(2, 200);
    ASSERT_GT(road->vertexCount(), 65535);
    GameObject& ground = Make("Road");
    ground.AddComponent<MeshCollider>().SetSharedMesh(road.get());
    // The far end's triangles use the highest vertex numbers.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(4.99f, 5, 14.99f), Vector3::down(), hit));
    EXPECT_NEAR(hit.distance(), 5.0f, 1e-4f);
    GameObject& ball = Ball("Ball", Vector3(4.5f, 1, 14.5f));
    Steps(50);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsMeshColliderTest, ScaledAndMirroredMeshesStayTheRightWayOut) {
    const std::unique_ptr<Mesh> plane = PrimitiveMeshes::CreatePlane(2.0f, 2.0f);
    GameObject& ground = Make("Ground");
    ground.transform().SetLocalScale(Vector3(-3, 1, 1));
    ground.AddComponent<MeshCollider>().SetSharedMesh(plane.get());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(2.5f, 5, 0), Vector3::down(), hit));
    EXPECT_NEAR(hit.normal().y, 1.0f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(Vector3(3.5f, 5, 0), Vector3::down(), hit));
}

TEST_F(PhysicsMeshColliderTest, PoisonedMeshIsRefusedWithAMessage) {
    // Geometry from data arrives unchecked: a NaN vertex must not reach the physics world.
    Mesh poisoned("Poisoned");
    poisoned.SetVertices({Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(std::nanf(""), 0, 0)});
    poisoned.SetTriangles(std::vector<int>{0, 1, 2});
    GameObject& ground = Make("Ground");
    MeshCollider& collider = ground.AddComponent<MeshCollider>();
    collider.SetSharedMesh(&poisoned);
    EXPECT_TRUE(HasLog(LogLevel::Error, "Poisoned"));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.1f, 5, 0.1f), Vector3::down()));
    // A collider without a mesh is simply empty, without a message.
    collider.SetSharedMesh(nullptr);
    ClearLogs();
    Steps(1);
    EXPECT_TRUE(logs().empty());
    Mesh sound("Sound");
    sound.SetVertices({Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0)});
    sound.SetTriangles(std::vector<int>{0, 1, 2});
    collider.SetSharedMesh(&sound);
    EXPECT_TRUE(Physics::Raycast(Vector3(0.1f, 5, 0.1f), Vector3::down()));
}

TEST_F(PhysicsMeshColliderTest, MovingBodyCarriesTheMeshHull) {
    Ground();
    const std::unique_ptr<Mesh> box = PrimitiveMeshes::CreateBox(Vector3(1, 1, 1));
    GameObject& crate = Make("Crate");
    crate.transform().SetPosition(Vector3(0, 3, 0));
    crate.AddComponent<MeshCollider>().SetSharedMesh(box.get());
    crate.AddComponent<Rigidbody>();
    EXPECT_TRUE(HasLog(LogLevel::Warning, "convex hull"));
    Steps(100);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
    // A kinematic body keeps the triangles.
    ClearLogs();
    BodyOf(crate).SetIsKinematic(true);
    BodyOf(crate).SetIsKinematic(false);
    EXPECT_EQ(CountLogs(LogLevel::Warning, "convex hull"), 1);
}

}  // namespace
}  // namespace engine
