// Render data: mesh filters and renderers as data sets them, their materials and bounds.

#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Objects get their meshes and materials from scene data in the first test and from direct calls
// in the others, and the tests read the outcome back through the renderer. The fixture's
// constructor adds one box mesh and two coloured materials as assets, so they can be loaded by
// path in every test body. Bounds bring the parts together: the renderer takes the mesh from the
// filter on its own object and places it with that object's transform.
class RenderRendererTest : public testing::WorldTest {
protected:
    RenderRendererTest() {
        AddAsset("meshes/Box", R"({"type": "ProceduralMesh", "fields": {"shape": "Box",
            "size": [2, 1, 4], "center": [0, 0.5, 0]}})");
        AddAsset("materials/Red", R"({"type": "Material", "fields": {
            "colors": [{"name": "_BaseColor", "value": [1, 0, 0, 1]}]}})");
        AddAsset("materials/Blue", R"({"type": "Material", "fields": {
            "colors": [{"name": "_BaseColor", "value": [0, 0, 1, 1]}]}})");
    }
};

TEST_F(RenderRendererTest, DataGivesTheMeshAndTheSharedMaterials) {
    Scene scene = BuildScene(R"({"objects": [{"name": "Crate", "components": [
        {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "meshes/Box"}}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"asset": "materials/Red"},
                                                                {"asset": "materials/Blue"}]}}]}]})");
    GameObject& crate = *FindInScene(scene, "Crate");
    // Comparing pointers shows that the scene's reference and a later load by path lead to the
    // same mesh object, not to equal copies.
    EXPECT_EQ(crate.GetComponent<MeshFilter>()->sharedMesh().get(), LoadAsset<Mesh>("meshes/Box"));
    // Asking for the base type finds the MeshRenderer that the data added.
    Renderer& renderer = *crate.GetComponent<Renderer>();
    ASSERT_EQ(renderer.sharedMaterials().size(), 2u);
    EXPECT_EQ(renderer.sharedMaterial()->GetColor("_BaseColor"), Color(1, 0, 0, 1));

    // A material swap changes the first slot only, and the copies share the materials.
    renderer.SetSharedMaterial(LoadAsset<Material>("materials/Blue"));
    EXPECT_EQ(renderer.sharedMaterials()[0].get(), LoadAsset<Material>("materials/Blue"));
    EXPECT_EQ(renderer.sharedMaterials().size(), 2u);
    GameObject& copy = Instantiate(crate);
    EXPECT_EQ(copy.GetComponent<Renderer>()->sharedMaterial().get(),
              LoadAsset<Material>("materials/Blue"));
}

TEST_F(RenderRendererTest, MaterialSwapOnAnEmptyListFillsTheFirstSlot) {
    MeshRenderer& renderer = Make("Bare").AddComponent<MeshRenderer>();
    // With no slots there is nothing to read, and the result is an empty reference, not an error.
    EXPECT_FALSE(renderer.sharedMaterial());
    renderer.SetSharedMaterial(LoadAsset<Material>("materials/Red"));
    ASSERT_EQ(renderer.sharedMaterials().size(), 1u);
    EXPECT_EQ(renderer.sharedMaterial().get(), LoadAsset<Material>("materials/Red"));
}

TEST_F(RenderRendererTest, BoundsFollowTheTransform) {
    GameObject& crate = Make("Crate");
    crate.AddComponent<MeshFilter>().SetSharedMesh(LoadAsset<Mesh>("meshes/Box"));
    MeshRenderer& renderer = crate.AddComponent<MeshRenderer>();
    crate.transform().SetPosition(Vector3(1, 2, 3));
    crate.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    crate.transform().SetLocalScale(Vector3(2, 2, 2));

    // The mesh is centred on (0, 0.5, 0). Scaling by 2 gives centre (0, 1, 0) and size 4 x 2 x 8;
    // the quarter turn swaps x and z to 8 x 2 x 4 and leaves the centre, which lies on the axis;
    // the move by (1, 2, 3) puts it at (1, 3, 3).
    const Bounds box = renderer.bounds();
    // The box (2 x 1 x 4, resting on the origin) doubled and turned a quarter about y.
    EXPECT_LT(Vector3::Distance(box.center, Vector3(1, 3, 3)), 1e-4f);
    EXPECT_LT(Vector3::Distance(box.size(), Vector3(8, 2, 4)), 1e-4f);
    // The box spans x -3 to 5, y 2 to 4 and z 1 to 5. This point is just inside a corner and would
    // fall outside if the turn were ignored, as x would then end at 3. The next point is just
    // above the top.
    EXPECT_TRUE(box.Contains(Vector3(4.9f, 3.9f, 1.1f)));
    EXPECT_FALSE(box.Contains(Vector3(1, 4.1f, 3)));
}

TEST_F(RenderRendererTest, RendererWithoutGeometryHasAnEmptyBoxAtItsObject) {
    MeshRenderer& renderer = Make("Empty").AddComponent<MeshRenderer>();
    renderer.transform().SetPosition(Vector3(4, 0, -1));
    const Bounds box = renderer.bounds();
    EXPECT_LT(Vector3::Distance(box.center, Vector3(4, 0, -1)), 1e-6f);
    EXPECT_EQ(box.size(), Vector3::zero());
    // Having no filter and having a filter without a mesh are separate cases for the renderer, and
    // both must give a box of zero size.
    renderer.gameObject().AddComponent<MeshFilter>();  // a filter without a mesh
    EXPECT_EQ(renderer.bounds().size(), Vector3::zero());
}

}  // namespace
}  // namespace engine
