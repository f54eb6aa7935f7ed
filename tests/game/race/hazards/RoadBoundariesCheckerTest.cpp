// Road boundary check: below or beside the road point, every frame while following, world x
// only; at the road's end the wrapped projection does not count.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/race/hazards/BasicRoadBoundariesChecker.h"
#include "game/race/hazards/RoadBoundariesChecker.h"
#include "tests/game/race/hazards/HazardsFixture.h"

namespace race_testing {
namespace {

using engine::Vector3;

// Stands in for the runner's path follower: the test says where the road point is.
class RaceTestFollower : public engine::Component {
public:
    bool following = true;
    float progress = 0.5f;
    Vector3 projected = Vector3::zero();

    bool Following() const { return following; }
    float NormalizePathPosition() const { return progress; }
    Vector3 ProjectedRoadPosition() const { return projected; }
};

using TestChecker = BasicRoadBoundariesChecker<RaceTestFollower>;

class RaceRoadBoundariesTest : public RaceHazardsTest {
protected:
    RaceRoadBoundariesTest() {
        registry().Register<RaceTestFollower>("RaceTestFollower");
        registry().Register<TestChecker>("RaceTestRoadBoundariesChecker");
    }

    // A runner whose check notes "out" on every report; the follower comes with the check.
    TestChecker& Runner(const std::string& fields = {}) {
        Build(R"({"id": "runner", "name": "runner", "components": [
            {"type": "RaceTestRoadBoundariesChecker", "fields": {)" +
              fields + (fields.empty() ? "" : ",") + R"("OutOfRoad": {"calls": [)" +
              NoteCall("out") + "]}}}]}");
        return ComponentOf<TestChecker>("runner");
    }

    void Place(TestChecker& checker, const Vector3& runner, const Vector3& road,
               float progress = 0.5f) {
        checker.transform().SetPosition(runner);
        checker.follower->projected = road;
        checker.follower->progress = progress;
    }

    int Reports() { return static_cast<int>(Notes().size()); }
};

struct PlaceCase {
    const char* name;
    Vector3 runner;
    Vector3 road;
    bool out;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class RaceRoadBoundariesPlaceTest : public RaceRoadBoundariesTest,
                                    public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(RaceRoadBoundariesPlaceTest, ReportsEveryFrameOutsideTheBand) {
    const PlaceCase& c = GetParam();
    TestChecker& checker = Runner();
    Place(checker, c.runner, c.road);
    StepFrames(3);
    EXPECT_EQ(Reports(), c.out ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaceRoadBoundariesPlaceTest,
    ::testing::Values(PlaceCase{"OnTheRoad", {1, 0.5f, 20}, {0, 0, 20}, false},
                      PlaceCase{"FallenFurtherThanTheLimit", {0, -5.1f, 20}, {0, 0, 20}, true},
                      PlaceCase{"FallenExactlyTheLimit", {0, -5, 20}, {0, 0, 20}, false},
                      PlaceCase{"FarAboveTheRoad", {0, 50, 20}, {0, 0, 20}, false},
                      PlaceCase{"BesideTheRoadToTheRight", {5.01f, 0, 20}, {0, 0, 20}, true},
                      PlaceCase{"BesideTheRoadToTheLeft", {-7.01f, 3, 20}, {-2, 3, 20}, true},
                      PlaceCase{"OnTheEdge", {5, 0, 20}, {0, 0, 20}, false},
                      // The road may turn away from z: only world x counts sideways.
                      PlaceCase{"FarAlongZButInLine", {4.9f, 0, 80}, {0, 0, 20}, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RaceRoadBoundariesTest, TakesItsFollowerAtCreationAndUsesItsOwnLimits) {
    TestChecker& checker = Runner(R"("roadWidth": 4, "heightLimit": 1)");
    ASSERT_TRUE(checker.follower);
    EXPECT_EQ(checker.follower.get(), checker.GetComponent<RaceTestFollower>());
    Place(checker, {2.5f, 0, 0}, {0, 0, 0});
    StepFrames(1);
    Place(checker, {0, -1.5f, 0}, {0, 0, 0});
    StepFrames(1);
    Place(checker, {1.9f, -0.9f, 0}, {0, 0, 0});
    StepFrames(1);
    EXPECT_EQ(Reports(), 2);
}

TEST_F(RaceRoadBoundariesTest, SilentWhileTheFollowerDoesNotFollow) {
    TestChecker& checker = Runner();
    Place(checker, {0, -20, 0}, {0, 0, 0});
    checker.follower->following = false;
    StepFrames(3);
    EXPECT_EQ(Reports(), 0);
    checker.follower->following = true;
    StepFrames(2);
    EXPECT_EQ(Reports(), 2);
}

TEST_F(RaceRoadBoundariesTest, AtTheRoadsEndTheLastRoadPointStandsInForTheWrappedOne) {
    TestChecker& checker = Runner();
    // Just before the end, on the road.
    Place(checker, {3, 0, 99}, {3, 0, 99.5f}, 0.999f);
    StepFrames(1);
    // At the end the projection jumps back to the road's start, far to the side and above.
    Place(checker, {3, 0, 101}, {-20, 8, 0}, 1.0f);
    StepFrames(3);
    EXPECT_EQ(Reports(), 0) << "a runner at the road's end is on the road";
    // Falling off past the end is still seen.
    Place(checker, {3, -6, 102}, {-20, 8, 0}, 1.0f);
    StepFrames(1);
    EXPECT_EQ(Reports(), 1);
}

#ifdef RACE_HAS_ROAD_BOUNDARIES_CHECKER
TEST_F(RaceRoadBoundariesTest, RunnersCheckComesWithItsPathFollowerAndWaitsForIt) {
    Build(R"({"id": "runner", "name": "runner", "transform": {"position": [0, -50, 0]},
              "components": [{"type": "RoadBoundariesChecker", "fields": {
                  "OutOfRoad": {"calls": [)" +
          NoteCall("out") + "]}}}]}");
    RoadBoundariesChecker& checker = ComponentOf<RoadBoundariesChecker>("runner");
    ASSERT_TRUE(checker.follower);
    EXPECT_EQ(checker.follower.get(), checker.GetComponent<PathFollower>());
    StepFrames(3);
    EXPECT_EQ(Reports(), 0) << "a follower that has not started following";
}
#endif

}  // namespace
}  // namespace race_testing
