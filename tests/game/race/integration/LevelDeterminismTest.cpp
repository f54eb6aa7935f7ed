// A level played twice with the same input is the same race: the road, the spawn points, the
// opponents' pacing patterns, every push of the obstacles, the outcome and the finishing order.
// Each run is a fresh world, as a fresh start of the game is (its own random generator seeded
// by the road generator, its own physics and shared assets at their file values).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/race/controls/Control.h"
#include "tests/game/race/integration/LevelRace.h"

namespace race_integration {
namespace {

struct RaceRecord {
    std::vector<std::string> road;
    std::vector<std::pair<std::string, long>> events;
    std::vector<std::string> finishingOrder;
    std::vector<bool> knockedOut;
    std::vector<engine::Vector3> positions;
};

// Both knobs swing to and fro for a while, from six seconds in, as a player might.
RaceRecord Play(const std::string& scene) {
    LevelRace race(scene);
    Control& blue = *race.assets().Load<Control>("controls/Blue");
    Control& red = *race.assets().Load<Control>("controls/Red");
    const auto input = [&] {
        const float t = race.seconds() - 6.0f;
        const bool turning = t > 0.0f && t < 8.0f;
        blue.value = turning ? 0.5f - 0.5f * std::cos(t * 2.0f * 3.14159265f / 2.5f) : 0.0f;
        red.value = turning ? 0.5f - 0.5f * std::cos(t * 2.0f * 3.14159265f / 3.0f) : 0.0f;
    };
    const auto everyoneIsThrough = [&] {
        for (engine::GameObject* runner : race.Runners()) {
            if (LevelRace::InRace(*runner) && !race.Finished(*runner)) {
                return false;
            }
        }
        return race.Heard("FinishLineCrossed") > 0;
    };
    while (!everyoneIsThrough() && race.seconds() < 60.0f) {
        race.StepFor(LevelRace::kFrame, input);
    }

    RaceRecord record;
    for (const auto& tile : race.Road()->generatedRoad()) {
        record.road.push_back(tile->gameObject().name());
    }
    for (const auto& note : race.events()) {
        record.events.emplace_back(note.event, note.frame);
    }
    record.finishingOrder = race.finishingOrder();
    for (engine::GameObject* runner : race.Runners()) {
        record.knockedOut.push_back(runner->GetComponent<Life>()->isDead);
        record.positions.push_back(runner->transform().position());
    }
    return record;
}

class RaceIntegrationDeterminismTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RaceIntegrationDeterminismTest, SameInputSameRace) {
    const RaceRecord first = Play(GetParam());
    const RaceRecord second = Play(GetParam());

    // A race worth comparing: it was decided, somebody came through the line.
    ASSERT_EQ(first.knockedOut.size(), 7u);
    ASSERT_FALSE(first.finishingOrder.empty());
    int decided = 0;
    for (const auto& [event, frame] : first.events) {
        decided += event == "PlayerWon" || event == "PlayerLost" ? 1 : 0;
    }
    EXPECT_EQ(decided, 1);

    EXPECT_EQ(second.road, first.road);
    EXPECT_EQ(second.events, first.events);
    EXPECT_EQ(second.finishingOrder, first.finishingOrder);
    EXPECT_EQ(second.knockedOut, first.knockedOut);
    ASSERT_EQ(second.positions.size(), first.positions.size());
    for (std::size_t i = 0; i < first.positions.size(); ++i) {
        // Bit for bit: the same steps in the same order.
        EXPECT_EQ(second.positions[i].x, first.positions[i].x) << i;
        EXPECT_EQ(second.positions[i].y, first.positions[i].y) << i;
        EXPECT_EQ(second.positions[i].z, first.positions[i].z) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, RaceIntegrationDeterminismTest,
                         ::testing::Values("Level01", "Level03"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
}  // namespace race_integration
