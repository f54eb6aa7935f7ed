// NormalizedPathPositionRegisterer: the player's progress in the shared variable, 0 from the
// runner's creation, then the follower's value every frame while it follows.

#include <gtest/gtest.h>

#include "game/race/runner/NormalizedPathPositionRegisterer.h"
#include "game/shared_assets/variables/FloatVariable.h"
#include "tests/game/race/runner/RunnerTestSupport.h"

namespace race::testing {
namespace {

using Brenvale::SharedAssets::Variables::FloatVariable;
using engine::Vector3;

class RaceRunnerProgressRegistererTest : public RunnerTest {
protected:
    RaceRunnerProgressRegistererTest() : progress_(assets().CreateAsset<FloatVariable>()) {
        progress_.SetValue(0.8f);  // what the previous level left
        progress_.ValueChanged.AddListener([this] { heard_.push_back(progress_.Value()); });
    }

    NormalizedPathPositionRegisterer& Player(const Vector3& position) {
        engine::GameObject& runner = Runner("Player", {.position = position, .kinematic = true});
        follower_ = &FollowerOf(runner, PublishedPath(StraightPath(100.0f)));
        // Data fills the variable before the component wakes; in code, build it inactive.
        runner.SetActive(false);
        auto& registerer = runner.AddComponent<NormalizedPathPositionRegisterer>();
        registerer.normalizedPathPositionVariable = progress_;
        runner.SetActive(true);
        return registerer;
    }

    FloatVariable& progress_;
    std::vector<float> heard_;
    PathFollower* follower_ = nullptr;
};

TEST_F(RaceRunnerProgressRegistererTest, CreationWritesZeroAndNotifies) {
    Player(Vector3(0, 0, 30));
    EXPECT_EQ(progress_.Value(), 0.0f);
    EXPECT_EQ(heard_, std::vector<float>{0.0f});
}

TEST_F(RaceRunnerProgressRegistererTest, NothingIsPublishedBeforeFollowing) {
    Player(Vector3(0, 0, 30));
    StepFrames(3);
    EXPECT_EQ(heard_.size(), 1u);
    EXPECT_EQ(progress_.Value(), 0.0f);
}

TEST_F(RaceRunnerProgressRegistererTest, EveryFrameWhileFollowingNotifiesEvenUnchanged) {
    Player(Vector3(0, 0, 30));
    follower_->FollowPath();
    StepFrames(4);

    // Both run every frame in no fixed order, so the first frame may publish the follower's
    // value before the follower first computed it.
    ASSERT_EQ(heard_.size(), 5u);
    for (std::size_t i = 2; i < heard_.size(); ++i) {
        EXPECT_NEAR(heard_[i], 0.3f, 1e-5f) << "notification " << i;
    }
    EXPECT_NEAR(progress_.Value(), 0.3f, 1e-5f);
}

TEST_F(RaceRunnerProgressRegistererTest, StopFollowStopsPublishing) {
    Player(Vector3(0, 0, 30));
    follower_->FollowPath();
    StepFrames(2);
    follower_->StopFollow();
    const std::size_t before = heard_.size();
    StepFrames(3);
    EXPECT_EQ(heard_.size(), before);
}

TEST_F(RaceRunnerProgressRegistererTest, MissingVariableIsReportedOnceAtCreation) {
    engine::GameObject& runner = Runner("Player", {.kinematic = true});
    FollowerOf(runner, PublishedPath(StraightPath(10.0f))).FollowPath();
    runner.AddComponent<NormalizedPathPositionRegisterer>();
    StepFrames(3);
    EXPECT_EQ(CountLogs(engine::LogLevel::Error, "Awake"), 1);
    EXPECT_EQ(CountLogs(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace race::testing
