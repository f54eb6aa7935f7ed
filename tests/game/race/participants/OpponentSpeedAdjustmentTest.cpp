// OpponentSpeedAdjustment: where the pacing curve is read for a progress difference, the pick
// of a pattern at every enable, and an opponent without a pattern.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "game/race/participants/OpponentSpeedAdjustment.h"
#include "game/shared_assets/variables/FloatVariable.h"
#include "tests/game/race/runner/RunnerTestSupport.h"

namespace race::testing {
namespace {

using Brenvale::SharedAssets::References::FloatReference;
using Brenvale::SharedAssets::Variables::FloatVariable;
using engine::Vector3;

// Checks the pacing component through the coefficient it writes on the runner's PlayerController.
// The fixture owns the two inputs: a shared float holding the player's progress and a published
// straight road 100 long, on which an opponent's z gives its progress. Tests build an opponent
// with chosen curves, set the player's progress, advance some steps and read the coefficient back.
// Curves are picked to make the result readable: an identity curve exposes the input it was
// sampled at, and constant curves reveal which pattern was chosen.
class RaceParticipantsPacingTest : public RunnerTest {
protected:
    RaceParticipantsPacingTest()
        : playerProgress_(assets().CreateAsset<FloatVariable>()),
          road_(PublishedPath(StraightPath(100.0f))) {}

    // An opponent standing still at progress z / 100, its fields set before it is enabled.
    OpponentSpeedAdjustment& Opponent(std::vector<engine::Ref<engine::CurveAsset>> patterns,
                                      float z = 50.0f, float maxNormalizedDelta = 0.1f) {
        // Kinematic keeps the runner where it was placed, so its progress stays at z / 100 while
        // steps run; z = 50 gives 0.5.
        engine::GameObject& runner =
            Runner("Opponent", {.position = Vector3(0.0f, 0.0f, z), .kinematic = true});
        FollowerOf(runner, road_);
        // The object is switched off before the component is added, because the pattern is picked
        // on enable. Added to an active object, the component would be enabled with an empty
        // pattern list.
        runner.SetActive(false);
        auto& pacing = runner.AddComponent<OpponentSpeedAdjustment>();
        pacing.mainPlayerNormalizedPosition =
            FloatReference(engine::Ref<FloatVariable>(playerProgress_));
        pacing.maxNormalizedDelta = maxNormalizedDelta;
        pacing.speedAdjustmentPatterns = std::move(patterns);
        // This activation is the first enable, so it makes the first pick from the list set above.
        runner.SetActive(true);
        return pacing;
    }
    // A pattern that returns where it was read.
    engine::Ref<engine::CurveAsset> Identity() {
        // The line runs from (-1, -1) to (1, 1), so over the whole input range the coefficient
        // equals the sampled input and can be compared with it directly.
        return Curve(engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f));
    }
    static float CoefficientOf(const OpponentSpeedAdjustment& pacing) {
        return pacing.GetComponent<PlayerController>()->SpeedCoefficient();
    }

    FloatVariable& playerProgress_;
    VertexPathVariable& road_;
};

// One row of the mapping table: the range, the lead and the curve input they must give. The input
// is delta / maxNormalizedDelta held within -1 to 1, so 0.05 over 0.1 gives 0.5, while 0.3 over
// 0.1 gives 3 and is held at 1.
struct DeltaCase {
    const char* name;
    float maxNormalizedDelta;
    float delta;  // opponent's progress minus the player's
    float expectedInput;
};

class RaceParticipantsPacingInputTest : public RaceParticipantsPacingTest,
                                        public ::testing::WithParamInterface<DeltaCase> {};

TEST_P(RaceParticipantsPacingInputTest, CurveIsReadAtTheClampedMappedDifference) {
    const DeltaCase& c = GetParam();
    OpponentSpeedAdjustment& pacing = Opponent({Identity()}, 50.0f, c.maxNormalizedDelta);
    // The opponent stands at 0.5, so the player is placed delta behind it: a delta of 0.05 puts
    // the player at 0.45, and -0.2 puts it at 0.7.
    playerProgress_.SetValue(0.5f - c.delta);
    pacing.GetComponent<PathFollower>()->FollowPath();

    Steps(2);  // the follower measures in one frame's update, the pacing reads it at the next step

    const float coefficient = CoefficientOf(pacing);
    // With an empty range a plain division would give infinity, or NaN for a tie, so finiteness is
    // checked as well as the value.
    EXPECT_TRUE(std::isfinite(coefficient));
    EXPECT_NEAR(coefficient, c.expectedInput, 1e-4f);
    // The same difference goes straight into the mapping, which ties the function's answer to what
    // the running component wrote.
    EXPECT_NEAR(pacing.PatternInput(c.delta), c.expectedInput, 1e-4f);
    EXPECT_EQ(NonFiniteRefusals(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RaceParticipantsPacingInputTest,
                         ::testing::Values(DeltaCase{"SlightlyAhead", 0.1f, 0.05f, 0.5f},
                                           DeltaCase{"FarAhead", 0.1f, 0.3f, 1.0f},
                                           DeltaCase{"Level", 0.1f, 0.0f, 0.0f},
                                           DeltaCase{"Behind", 0.1f, -0.2f, -1.0f},
                                           // An empty range: any lead reads 1, a tie 0.
                                           DeltaCase{"EmptyRangeAhead", 0.0f, 0.05f, 1.0f},
                                           DeltaCase{"EmptyRangeLevel", 0.0f, 0.0f, 0.0f},
                                           DeltaCase{"EmptyRangeBehind", 0.0f, -0.05f, -1.0f}),
                         CaseName());

// FollowPath is not called here, so the follower stays idle, yet one step is enough for the
// coefficient to arrive. The constant curve gives 1.3 at whatever input it is read.
TEST_F(RaceParticipantsPacingTest, CoefficientIsWrittenBeforeFollowingToo) {
    OpponentSpeedAdjustment& pacing = Opponent({ConstantCurve(1.3f)});
    Steps(1);
    EXPECT_FALSE(pacing.GetComponent<PathFollower>()->Following());
    EXPECT_FLOAT_EQ(CoefficientOf(pacing), 1.3f);
}

TEST_F(RaceParticipantsPacingTest, EachOpponentPicksOneOfThePatterns) {
    const std::vector<engine::Ref<engine::CurveAsset>> patterns = {
        ConstantCurve(1.0f), ConstantCurve(2.0f), ConstantCurve(3.0f)};
    std::vector<OpponentSpeedAdjustment*> field;
    // Thirty opponents make a missing pattern very unlikely: with uniform, independent picks, the
    // chance that one of the three curves is never chosen is about 3 x (2/3)^30, or 0.00002.
    for (int i = 0; i < 30; ++i) {
        field.push_back(&Opponent(patterns, static_cast<float>(i)));
    }
    Steps(1);

    std::set<float> seen;
    for (OpponentSpeedAdjustment* pacing : field) {
        seen.insert(CoefficientOf(*pacing));
    }
    EXPECT_EQ(seen, (std::set<float>{1.0f, 2.0f, 3.0f}));
}

TEST_F(RaceParticipantsPacingTest, PatternIsPickedAgainAtEveryEnable) {
    const std::vector<engine::Ref<engine::CurveAsset>> patterns = {
        ConstantCurve(1.0f), ConstantCurve(2.0f), ConstantCurve(3.0f)};
    OpponentSpeedAdjustment& pacing = Opponent(patterns);
    std::set<const engine::CurveAsset*> picked;
    // The pattern is recorded before each toggle, so the first entry comes from the activation in
    // Opponent() and the pick of the last enable is not looked at. With uniform picks among three
    // curves, twenty equal ones have a chance of about one in a billion.
    for (int i = 0; i < 20; ++i) {
        picked.insert(pacing.pattern().get());
        pacing.SetEnabled(false);
        pacing.SetEnabled(true);
    }
    EXPECT_GT(picked.size(), 1u);
    EXPECT_EQ(picked.count(nullptr), 0u);
}

// Two ways to have no usable curve: a list with no entries, and a list whose single entry is null.
struct MissingCase {
    const char* name;
    bool nullEntry;
};

class RaceParticipantsNoPatternTest : public RaceParticipantsPacingTest,
                                      public ::testing::WithParamInterface<MissingCase> {};

TEST_P(RaceParticipantsNoPatternTest, ReportsOnceAndLeavesTheCoefficientAtOne) {
    std::vector<engine::Ref<engine::CurveAsset>> patterns;
    if (GetParam().nullEntry) {
        patterns.emplace_back(nullptr);
    }
    OpponentSpeedAdjustment& pacing = Opponent(patterns);
    playerProgress_.SetValue(0.1f);
    pacing.GetComponent<PathFollower>()->FollowPath();
    Steps(3);
    // A second enable picks again and finds nothing again; the counts below therefore cover two
    // enables and six steps, and must still be one.
    pacing.SetEnabled(false);
    pacing.SetEnabled(true);
    Steps(3);

    EXPECT_EQ(CountLogs(engine::LogLevel::Error, "has no speed adjustment pattern"), 1);
    // The first count matches the expected message and this one takes in every error, so together
    // they rule out any other error.
    EXPECT_EQ(CountLogs(engine::LogLevel::Error), 1) << "no exception from a missing curve";
    EXPECT_EQ(CoefficientOf(pacing), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RaceParticipantsNoPatternTest,
                         ::testing::Values(MissingCase{"EmptyList", false},
                                           MissingCase{"MissingCurve", true}),
                         CaseName());

TEST_F(RaceParticipantsPacingTest, UnboundPlayerProgressReadsZero) {
    // The runner is built by hand because Opponent() would bind the player's progress, which has
    // to stay unbound here.
    engine::GameObject& runner =
        Runner("Opponent", {.position = Vector3(0.0f, 0.0f, 5.0f), .kinematic = true});
    FollowerOf(runner, road_).FollowPath();
    runner.SetActive(false);
    auto& pacing = runner.AddComponent<OpponentSpeedAdjustment>();
    pacing.speedAdjustmentPatterns = {Identity()};
    runner.SetActive(true);
    Steps(2);
    // At z = 5 the progress is 0.05. The range is not set, so an input of 0.5 also pins its
    // default at 0.1.
    EXPECT_NEAR(CoefficientOf(pacing), 0.5f, 1e-4f);  // 0.05 ahead of a player at 0
}

// Only the collider and the pacing are added by hand, so the controller, follower and rigidbody
// found afterwards must have come with the pacing component.
TEST_F(RaceParticipantsPacingTest, AddingThePacingAddsTheRunnerItPaces) {
    engine::GameObject& object = Make("Bare");
    object.AddComponent<engine::CapsuleCollider>();
    object.AddComponent<OpponentSpeedAdjustment>();
    EXPECT_NE(object.GetComponent<PlayerController>(), nullptr);
    EXPECT_NE(object.GetComponent<PathFollower>(), nullptr);
    EXPECT_NE(object.GetComponent<engine::Rigidbody>(), nullptr);
}

}  // namespace
}  // namespace race::testing
