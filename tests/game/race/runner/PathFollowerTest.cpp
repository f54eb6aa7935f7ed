// PathFollower: progress and projection along the road, the target it hands the controller
// (with the lateral nudge), stopping, a path published late or not at all, and following under
// physics on a straight and a curved road.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/race/runner/RunnerTestSupport.h"

namespace race::testing {
namespace {

using engine::Vector3;

// Checks how a PathFollower turns a runner's position into progress along a road and into a target
// for its PlayerController. StillFollower pins a kinematic runner beside a published straight
// road, so expected values follow from the position by arithmetic, and it keeps the road variable
// for tests that later swap or clear its path. Following has to be switched on with FollowPath
// before a stepped frame yields progress, a projection or a target. The last fixture swaps the
// pinned runner for a physics-driven one and watches it over many frames.
class RaceRunnerPathFollowerTest : public RunnerTest {
protected:
    // A runner that does not move by itself, following a straight road of 100 along +z.
    PathFollower& StillFollower(const Vector3& position) {
        // Kinematic, so the controller's force cannot shift the runner and the target can be
        // compared with the exact starting position.
        engine::GameObject& runner = Runner("Runner", {.position = position, .kinematic = true});
        road_ = &PublishedPath(StraightPath(100.0f));
        return FollowerOf(runner, *road_);
    }
    // Null until StillFollower runs; tests that build their own runner must not read it.
    VertexPathVariable* road_ = nullptr;
};

// One sideways position and the correction it should cause. The lean has the opposite sign to x,
// because it points back to the centre line.
struct NudgeCase {
    const char* name;
    float x;             // the runner's sideways position; the centre line is x = 0
    float expectedLean;  // added to the road direction's x
};

class RaceRunnerNudgeTest : public RaceRunnerPathFollowerTest,
                            public ::testing::WithParamInterface<NudgeCase> {};

// The target is the runner's own position plus the road direction plus the lean. At x = -6, z = 50
// on a road along +z that is (-6 + 0.1, 50 + 1), so x = -5.9 and z = 51.
TEST_P(RaceRunnerNudgeTest, TargetIsOneUnitAheadLeaningBackBeyondTheLimit) {
    const NudgeCase& c = GetParam();
    PathFollower& follower = StillFollower(Vector3(c.x, 0.0f, 50.0f));
    follower.FollowPath();

    StepFrames(1);

    const PlayerController& controller = ControllerOf(follower.gameObject());
    EXPECT_TRUE(controller.moving);
    EXPECT_NEAR(controller.targetPosition.x, c.x + c.expectedLean, 1e-4f);
    EXPECT_NEAR(controller.targetPosition.z, 51.0f, 1e-4f);
}

// The limit of 5 is exclusive: a runner exactly 5 off the line gets no lean, while one 6 off gets
// 0.1 whichever side it is on.
INSTANTIATE_TEST_SUITE_P(Cases, RaceRunnerNudgeTest,
                         ::testing::Values(NudgeCase{"SixToTheLeft", -6.0f, 0.1f},
                                           NudgeCase{"FourToTheLeft", -4.0f, 0.0f},
                                           NudgeCase{"ExactlyAtTheLimit", -5.0f, 0.0f},
                                           NudgeCase{"SixToTheRight", 6.0f, -0.1f},
                                           NudgeCase{"OnTheLine", 0.0f, 0.0f}),
                         CaseName());

// Progress and projection are listed separately because they disagree at the end of the road,
// where progress reads 1 but the projected point is the start.
struct ProgressCase {
    const char* name;
    Vector3 position;
    float expectedProgress;
    Vector3 expectedProjection;
};

class RaceRunnerProgressTest : public RaceRunnerPathFollowerTest,
                               public ::testing::WithParamInterface<ProgressCase> {};

// Progress is taken from the closest time on the path and stays at 1 at the end, while reading the
// point at that time loops, so time 1 gives the point of time 0.
TEST_P(RaceRunnerProgressTest, ProgressIsTheClosestTimeAndTheEndWrapsToTheStart) {
    const ProgressCase& c = GetParam();
    PathFollower& follower = StillFollower(c.position);
    follower.FollowPath();

    StepFrames(1);

    EXPECT_NEAR(follower.NormalizePathPosition(), c.expectedProgress, 1e-5f);
    const Vector3 q = follower.ProjectedRoadPosition();
    EXPECT_NEAR(q.x, c.expectedProjection.x, 1e-4f);
    EXPECT_NEAR(q.y, c.expectedProjection.y, 1e-4f);
    EXPECT_NEAR(q.z, c.expectedProjection.z, 1e-4f);
}

// Beside the middle, the sideways 3 is dropped and 50 of 100 gives 0.5. At z = 130 the closest
// point is the road's end, so progress holds at 1 instead of reaching 1.3.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaceRunnerProgressTest,
    ::testing::Values(ProgressCase{"AtTheStart", Vector3(0, 0, 0), 0.0f, Vector3(0, 0, 0)},
                      ProgressCase{"BesideTheMiddle", Vector3(3, 0, 50), 0.5f, Vector3(0, 0, 50)},
                      ProgressCase{"AtTheEnd", Vector3(0, 0, 100), 1.0f, Vector3(0, 0, 0)},
                      ProgressCase{"PastTheEnd", Vector3(0, 0, 130), 1.0f, Vector3(0, 0, 0)}),
    CaseName());

TEST_F(RaceRunnerPathFollowerTest, AtTheEndTheTargetFollowsTheStartsDirection) {
    // A road that starts heading +x and ends heading +z: at its end the looping read gives the
    // start's direction and the start's point, which lies 10 to the -x side, so the target also
    // leans 0.1 toward it.
    engine::GameObject& runner =
        Runner("Runner", {.position = Vector3(10, 0, 10), .kinematic = true});
    VertexPathVariable& road = PublishedPath(std::make_shared<engine::VertexPath>(
        engine::VertexPath::FromPoints({Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 10)})));
    PathFollower& follower = FollowerOf(runner, road);
    follower.FollowPath();
    StepFrames(1);
    // 10 for the runner's own x, plus 1 for the start's +x direction, less the lean of 0.1.
    EXPECT_NEAR(ControllerOf(runner).targetPosition.x, 10.9f, 1e-3f);
    // z stays at 10; a target built from the end's own +z direction would read 11.
    EXPECT_NEAR(ControllerOf(runner).targetPosition.z, 10.0f, 1e-3f);
}

// The runner stands at z = 30, where a computed progress would be 0.3, so the zeros show that
// nothing was worked out before FollowPath.
TEST_F(RaceRunnerPathFollowerTest, IdleUntilFollowPath) {
    PathFollower& follower = StillFollower(Vector3(2, 0, 30));
    StepFrames(3);
    EXPECT_FALSE(follower.Following());
    EXPECT_EQ(follower.NormalizePathPosition(), 0.0f);
    EXPECT_EQ(follower.ProjectedRoadPosition(), Vector3::zero());
    EXPECT_FALSE(ControllerOf(follower.gameObject()).moving);
}

TEST_F(RaceRunnerPathFollowerTest, StopFollowKeepsTheLastValuesAndTheLastTarget) {
    PathFollower& follower = StillFollower(Vector3(0, 0, 40));
    follower.FollowPath();
    StepFrames(1);
    follower.StopFollow();
    // Moved away after stopping: nothing is recomputed.
    follower.transform().SetPosition(Vector3(0, 0, 80));
    // Had following gone on, these frames would give a progress of 0.8 and a target at z = 81
    // instead of 0.4 and 41.
    StepFrames(2);

    EXPECT_FALSE(follower.Following());
    EXPECT_NEAR(follower.NormalizePathPosition(), 0.4f, 1e-5f);
    EXPECT_NEAR(follower.ProjectedRoadPosition().z, 40.0f, 1e-4f);
    const PlayerController& controller = ControllerOf(follower.gameObject());
    EXPECT_TRUE(controller.moving) << "the runner keeps heading for its last target";
    EXPECT_NEAR(controller.targetPosition.z, 41.0f, 1e-4f);
}

TEST_F(RaceRunnerPathFollowerTest, PathIsTakenWhenFollowingBeginsAndRereadOnlyByFollowPath) {
    PathFollower& follower = StillFollower(Vector3(0, 0, 25));
    follower.FollowPath();
    // Taken before the variable gets its new road, so the follower's path can be compared with the
    // old one by identity.
    const auto first = road_->value;
    road_->value = StraightPath(50.0f);  // a later weld

    StepFrames(1);
    EXPECT_EQ(follower.followedPath(), first);
    // Progress tells the two roads apart for the same runner: 25 of 100 is 0.25, and 25 of 50 is
    // 0.5.
    EXPECT_NEAR(follower.NormalizePathPosition(), 0.25f, 1e-5f);

    follower.FollowPath();
    StepFrames(1);
    EXPECT_EQ(follower.followedPath(), road_->value);
    EXPECT_NEAR(follower.NormalizePathPosition(), 0.5f, 1e-5f);
}

// Three ways for the path reference to resolve to nothing; all must end in the same report and the
// same idle state.
struct NoPathCase {
    const char* name;
    enum Kind { ConstantMode, NoVariable, NothingPublished } kind;
};

class RaceRunnerNoPathTest : public RaceRunnerPathFollowerTest,
                             public ::testing::WithParamInterface<NoPathCase> {};

TEST_P(RaceRunnerNoPathTest, FollowPathWithoutARoadReportsItAndStaysIdle) {
    engine::GameObject& runner = Runner("Runner", {.kinematic = true});
    PathFollower& follower = runner.AddComponent<PathFollower>();
    switch (GetParam().kind) {
        case NoPathCase::ConstantMode:
            break;  // the default reference: a constant that nothing sets
        // Points the reference at a variable, but the variable itself is null.
        case NoPathCase::NoVariable:
            follower.pathReference = VertexPathReference(engine::Ref<VertexPathVariable>());
            break;
        case NoPathCase::NothingPublished:
            // The variable exists this time, but its value has not been set.
            follower.pathReference = VertexPathReference(
                engine::Ref<VertexPathVariable>(assets().CreateAsset<VertexPathVariable>()));
            break;
    }

    follower.FollowPath();
    // Two frames, so that an error repeated per frame would push the count past the single one
    // expected.
    StepFrames(2);

    EXPECT_EQ(CountLogs(engine::LogLevel::Error, "FollowPath found no road path"), 1);
    EXPECT_FALSE(follower.Following());
    EXPECT_FALSE(ControllerOf(runner).moving);
}

INSTANTIATE_TEST_SUITE_P(Cases, RaceRunnerNoPathTest,
                         ::testing::Values(NoPathCase{"ConstantMode", NoPathCase::ConstantMode},
                                           NoPathCase{"NoVariable", NoPathCase::NoVariable},
                                           NoPathCase{"NothingPublished",
                                                      NoPathCase::NothingPublished}),
                         CaseName());

// A failed FollowPath is not ignored: it also ends the following that an earlier successful call
// began.
TEST_F(RaceRunnerPathFollowerTest, FollowPathAfterTheRoadIsGoneStopsFollowing) {
    PathFollower& follower = StillFollower(Vector3(0, 0, 10));
    follower.FollowPath();
    StepFrames(1);
    road_->value = nullptr;

    follower.FollowPath();

    EXPECT_FALSE(follower.Following());
    EXPECT_TRUE(HasLog(engine::LogLevel::Error, "FollowPath found no road path"));
}

TEST_F(RaceRunnerPathFollowerTest, RoadPublishedLateIsFollowedOnTheNextCall) {
    engine::GameObject& runner = Runner("Runner", {.kinematic = true});
    VertexPathVariable& road = assets().CreateAsset<VertexPathVariable>();
    PathFollower& follower = FollowerOf(runner, road);
    follower.FollowPath();
    ASSERT_FALSE(follower.Following());

    road.value = StraightPath(10.0f);
    // No frame passes between this call and the check, so following must begin inside FollowPath
    // itself.
    follower.FollowPath();

    EXPECT_TRUE(follower.Following());
}

// The follower brings a PlayerController, which in turn brings a Rigidbody. The capsule is added
// by hand because the controller logs an error without one.
TEST_F(RaceRunnerPathFollowerTest, AddingTheFollowerAddsAController) {
    engine::GameObject& object = Make("Bare");
    object.AddComponent<engine::CapsuleCollider>();
    object.AddComponent<PathFollower>();
    EXPECT_NE(object.GetComponent<PlayerController>(), nullptr);
    EXPECT_NE(object.GetComponent<engine::Rigidbody>(), nullptr);
}

// --- under physics ------------------------------------------------------------------------

class RaceRunnerFollowingTest : public RaceRunnerPathFollowerTest {
protected:
    // The path is published and the ground mask set before FollowPath, since that call reads the
    // road at once and fails if there is none.
    PathFollower& Racer(std::shared_ptr<const engine::VertexPath> path) {
        Ground();
        engine::GameObject& runner = Runner("Runner", {.gravity = true});
        // Without the road's layer in the mask the runner would count as airborne although it
        // stands on the ground.
        ControllerOf(runner).groundMask = 1 << kRoadLayer;
        PathFollower& follower = FollowerOf(runner, PublishedPath(std::move(path)));
        follower.FollowPath();
        return follower;
    }
    // Steps `seconds` of frames and checks, every frame, that the runner stays near the road
    // and that its progress never goes back.
    void RunAndWatch(PathFollower& follower, float seconds, float maxOffRoad) {
        // Below any real progress, so a first reading of 0 passes.
        float previous = -1.0f;
        const int frames = static_cast<int>(seconds / kStep);
        for (int i = 0; i < frames; ++i) {
            Steps(1);
            const engine::VertexPath& road = *follower.followedPath();
            const Vector3 p = follower.transform().position();
            // Height is left out, so the distance measures sideways drift and not how high the
            // runner stands.
            const Vector3 q = road.GetClosestPointOnPath(Vector3(p.x, 0.0f, p.z));
            // A failed ASSERT leaves this helper but not the test that called it, whose own checks
            // still run.
            ASSERT_LT(Vector3::Distance(Vector3(p.x, 0.0f, p.z), q), maxOffRoad) << "frame " << i;
            ASSERT_GE(follower.NormalizePathPosition(), previous) << "frame " << i;
            previous = follower.NormalizePathPosition();
        }
        EXPECT_EQ(NonFiniteRefusals(), 0);
    }
};

TEST_F(RaceRunnerFollowingTest, RunsAlongAStraightRoadAtItsSpeed) {
    PathFollower& follower = Racer(StraightPath(100.0f));

    RunAndWatch(follower, 4.0f, 0.05f);

    // 5 units per second at a curve value of 1, less the first step's start.
    const Vector3 p = follower.transform().position();
    EXPECT_NEAR(p.z, 20.0f, 0.5f);
    EXPECT_NEAR(p.x, 0.0f, 0.05f);
    EXPECT_NEAR(follower.NormalizePathPosition(), p.z / 100.0f, 1e-3f);
    EXPECT_TRUE(ControllerOf(follower.gameObject()).Grounded());
}

TEST_F(RaceRunnerFollowingTest, TakesARightTurnAndRunsOnAlongTheNewHeading) {
    PathFollower& follower = Racer(RightTurnPath(10.0f, 50.0f));

    // The allowance is wider than the 0.05 of the straight run, as the body may swing off the line
    // in the bend.
    RunAndWatch(follower, 8.0f, 0.6f);

    // About 40 units along a road of 15.7 (the turn) + 50: well into the straight after it.
    const Vector3 p = follower.transform().position();
    // The turn is a quarter circle of radius 10 and ends at x = 10. Some 24 units remain after it,
    // so x should be near 34, and 25 leaves room for speed lost in the bend.
    EXPECT_GT(p.x, 25.0f);
    EXPECT_NEAR(p.z, 10.0f, 0.6f);
    EXPECT_GT(BodyOf(follower.gameObject()).velocity().x, 4.0f);
}

}  // namespace
}  // namespace race::testing
