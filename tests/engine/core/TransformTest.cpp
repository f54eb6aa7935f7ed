// Transform hierarchy maths and child lists.

#include <gtest/gtest.h>

#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Compares component by component with a tolerance of 1e-4, since rotation maths in floats does
// not land on exact values; the label tells the checks of one test apart.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class TransformTest : public testing::WorldTest {};

TEST_F(TransformTest, WorldAndLocalConversionsThroughRotatedScaledParent) {
    GameObject& parent = Make("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
    // The child sits under a parent that is moved, turned and scaled, so local +z 1 is scaled to
    // 2, turned onto +x and moved by 10, which gives x = 12. Another order of these steps would
    // give another point.
    GameObject& child = Make("child", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 1});
    ExpectNear(child.transform().position(), {12, 0, 0},
               "local +z of a parent turned 90 about y is world +x");
    // The way back undoes the steps in reverse: 12 - 10 leaves (2, 0, 0), turning back gives (0,
    // 0, 2), halving gives (0, 0, 1).
    ExpectNear(parent.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1}, "inverse");
    child.transform().SetPosition({10, 4, 0});
    ExpectNear(child.transform().localPosition(), {0, 2, 0},
               "world write goes through the parent's scale");
    ExpectNear(child.transform().forward(), {1, 0, 0}, "forward");
}

TEST_F(TransformTest, SetParentKeepsWorldPoseWhenAsked) {
    GameObject& parent = Make("parent");
    parent.transform().SetPosition({5, 0, 0});
    GameObject& child = Make("child");
    child.transform().SetPosition({1, 2, 3});
    // Keeping the world pose means the local position is rewritten, here to (-4, 2, 3) under a
    // parent at x = 5.
    child.transform().SetParent(&parent.transform(), true);
    ExpectNear(child.transform().position(), {1, 2, 3}, "stays");
    // Detaching with the world pose kept makes the local position (1, 2, 3) again, so that
    // attaching without keeping it must shift the child to x = 5 + 1 = 6.
    child.transform().SetParent(nullptr, true);
    child.transform().SetParent(&parent.transform(), false);
    ExpectNear(child.transform().position(), {6, 2, 3}, "keeps local pose");
    // The child already hangs below this parent, so the call would close a cycle in the hierarchy
    // and has to be refused.
    EXPECT_THROW(parent.transform().SetParent(&child.transform()), ArgumentError);
}

TEST_F(TransformTest, RotateInSelfAndWorldSpace) {
    GameObject& object = Make("o");
    object.transform().SetRotation(Quaternion::Euler(0, 0, 90));
    object.transform().Rotate(Vector3::right(), 90, Space::Self);
    const Vector3 selfUp = object.transform().up();
    // Back to the same roll, so that the two spaces are compared from one starting pose.
    object.transform().SetRotation(Quaternion::Euler(0, 0, 90));
    object.transform().Rotate(Vector3::right(), 90, Space::World);
    const Vector3 worldUp = object.transform().up();
    ExpectNear(selfUp, {0, 0, 1}, "about its own x: the rolled up axis swings to +z");
    ExpectNear(worldUp, {-1, 0, 0}, "about world x: the rolled up axis lies on x and stays");
    object.transform().SetRotation(Quaternion::identity());
    object.transform().Rotate(Vector3::up(), 90, Space::World);
    ExpectNear(object.transform().forward(), {1, 0, 0}, "yaw");
}

TEST_F(TransformTest, FindAndSiblingOrder) {
    GameObject& root = Make("root");
    GameObject& a = Make("a", &root.transform());
    Make("b", &root.transform());
    Make("deep", &a.transform());
    EXPECT_EQ(root.transform().Find("a/deep")->gameObject().name(), "deep");
    EXPECT_EQ(root.transform().Find("deep"), nullptr)
        << "Find looks at children, not grandchildren";
    EXPECT_EQ(root.transform().Find("missing"), nullptr);
    // Moves a behind b; deep is a child of a and does not count here, so root has the valid
    // indices 0 and 1, and 2 is the first one refused.
    a.transform().SetAsLastSibling();
    EXPECT_EQ(root.transform().GetChild(0).gameObject().name(), "b");
    EXPECT_THROW(root.transform().GetChild(2), ArgumentOutOfRangeError);
}

TEST_F(TransformTest, HasChangedPropagatesToChildren) {
    GameObject& parent = Make("p");
    GameObject& child = Make("c", &parent.transform());
    // Cleared first, so that a flag left from creating or parenting the child cannot satisfy the
    // check below.
    child.transform().SetHasChanged(false);
    parent.transform().SetPosition({1, 0, 0});
    EXPECT_TRUE(child.transform().hasChanged());
}

}  // namespace
}  // namespace engine
