// Which camera is the main camera.

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Checks which camera Camera::main() returns as cameras are tagged, enabled, deactivated and
// destroyed, or built from scene data. A camera qualifies when it is enabled, its object is active
// and the object carries the MainCamera tag; among several, the one enabled earliest wins.
class CameraMainTest : public testing::WorldTest {
protected:
    // The tag is set before the component is added, so the camera is already tagged when it first
    // becomes enabled.
    Camera& MakeCamera(const char* name, bool tagged) {
        GameObject& object = Make(name);
        if (tagged) {
            object.SetTag("MainCamera");
        }
        return object.AddComponent<Camera>();
    }
};

// The cameras pile up through the test, so the last check covers an untagged, a disabled and an
// inactive one together.
TEST_F(CameraMainTest, NoneWithoutATaggedEnabledCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera("untagged", false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& disabled = MakeCamera("disabled", true);
    disabled.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& inactive = MakeCamera("inactive", true);
    inactive.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraMainTest, FirstEnabledTaggedCameraFollowsEnablingTagsAndDestruction) {
    Camera& first = MakeCamera("first", true);
    Camera& second = MakeCamera("second", true);
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    first.SetEnabled(true);
    // Switching off and on moves a camera to the back: the order was first, second and is now
    // second, first.
    EXPECT_EQ(Camera::main(), &second) << "re-enabled cameras come after the others";
    second.gameObject().SetTag("Untagged");
    EXPECT_EQ(Camera::main(), &first);
    Object::DestroyImmediate(&first.gameObject());
    // The second camera still exists and is enabled, but it lost its tag above, so nothing
    // qualifies.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraMainTest, CameraFromSceneData) {
    Scene scene =
        BuildScene(R"({"objects": [{"id": "cam", "name": "Main Camera", "tag": "MainCamera",
        "components": [{"type": "Camera", "fields": {"clearFlags": "SolidColor",
            "backgroundColor": [0.5, 0.25, 0, 1], "fieldOfView": 40}}]}]})");
    Camera* camera = Camera::main();
    // Stops the test here, since the checks below dereference the pointer.
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(&camera->gameObject(), FindInScene(scene, "Main Camera"));
    EXPECT_EQ(camera->backgroundColor, Color(0.5f, 0.25f, 0.0f, 1.0f));
    EXPECT_EQ(camera->fieldOfView, 40.0f);
}

}  // namespace
}  // namespace engine
