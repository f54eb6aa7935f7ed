/*
 * Checks that a component turns its local Bezier curve into a world-space vertex path through its
 * object's transform, and that it rebuilds that path only when something it depends on has
 * changed. The tests get a creator from one helper, change its transform, curve or spacing, and
 * read path() again. Comparing the returned pointers tells a reused path from a rebuilt one.
 */
#include "engine/path/PathCreator.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class PathCreatorComponentTest : public testing::WorldTest {
protected:
    PathCreator& MakeCreator() {
        PathCreator& creator = Make("road").AddComponent<PathCreator>();
        creator.bezierPath = BezierPath({Vector3(0, 0, 0), Vector3(0, 0, 10)});
        creator.vertexSpacing = 0.5f;
        return creator;
    }
};

TEST_F(PathCreatorComponentTest, VertexPathFollowsTheTransform) {
    PathCreator& creator = MakeCreator();
    creator.transform().SetPosition(Vector3(3, 1, 0));
    creator.transform().SetRotation(Quaternion::Euler(0, 90, 0));  // +z turns to +x
    const auto path = creator.path();
    ASSERT_NE(path, nullptr);
    EXPECT_NEAR(path->length(), 10.0f, 1e-3f);
    // 10 units at a spacing of 0.5 make 20 steps, so 21 vertices.
    EXPECT_EQ(path->NumPoints(), 21);
    // Stop is needed here, since under Loop a time of 1 wraps round to the start.
    const Vector3 end = path->GetPointAtTime(1.0f, EndOfPathInstruction::Stop);
    EXPECT_NEAR(end.x, 13.0f, 1e-4f);
    EXPECT_NEAR(end.y, 1.0f, 1e-4f);
    EXPECT_NEAR(end.z, 0.0f, 1e-4f);
    // The nearest place to the query is (8, 1, 0), 5 of the 10 units along.
    EXPECT_NEAR(path->GetClosestTimeOnPath(Vector3(8, 0, 2)), 0.5f, 1e-4f);
}

TEST_F(PathCreatorComponentTest, RebuildsOnlyAfterAChangeAndLeavesHeldPathsAlone) {
    PathCreator& creator = MakeCreator();
    const auto first = creator.path();
    EXPECT_EQ(creator.path(), first);  // nothing changed: the same object

    creator.transform().SetPosition(Vector3(0, 0, 5));
    const auto moved = creator.path();
    EXPECT_NE(moved, first);
    EXPECT_NEAR(first->GetPointAtTime(0.0f).z, 0.0f, 1e-5f);  // the held path stays as it was
    EXPECT_NEAR(moved->GetPointAtTime(0.0f).z, 5.0f, 1e-5f);

    // This edits the curve in place, with no call on the creator, and the next read must still
    // notice it.
    creator.bezierPath.MovePoint(3, Vector3(0, 0, 20));
    const auto edited = creator.path();
    EXPECT_NE(edited, moved);
    EXPECT_NEAR(edited->length(), 20.0f, 1e-3f);

    creator.bezierPath = BezierPath({Vector3(0, 0, 0), Vector3(4, 0, 0)});
    EXPECT_NEAR(creator.path()->length(), 4.0f, 1e-3f);

    creator.vertexSpacing = 1.0f;
    EXPECT_EQ(creator.path()->NumPoints(), 5);
}

TEST_F(PathCreatorComponentTest, BadSpacingIsLoggedAndTheDefaultUsed) {
    PathCreator& creator = MakeCreator();
    creator.vertexSpacing = -2.0f;
    const auto path = creator.path();
    EXPECT_EQ(path->NumPoints(), 51);  // 10 units at the default spacing of 0.2
    EXPECT_TRUE(HasLog(LogLevel::Error, "vertexSpacing must be a positive number"));
    // A second read with nothing changed must not log again.
    creator.path();
    EXPECT_EQ(CountLogs(LogLevel::Error, "vertexSpacing"), 1);  // once per change, not per read
}

}  // namespace
}  // namespace engine
