// The player's side of a shipped level: turning a control, as the on-screen knob writes it every
// frame, swings the road's obstacles that follow it into the field, and a runner they meet is
// knocked out and stops racing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/race/controls/Control.h"
#include "game/race/obstacles/AbstractObstacle.h"
#include "game/race/obstacles/MovingBlock.h"
#include "game/race/obstacles/RotatingBlock.h"
#include "tests/game/race/integration/LevelRace.h"

namespace race_integration {
namespace {

// Plays a level until the field reaches a named obstacle, swings the control that the obstacle
// follows, and checks that somebody is knocked out. Each case pairs a scene and a road tile with a
// control asset. The test first makes sure that the obstacle holds that same control object, then
// notes its rest pose and waits for the field, and only then starts to write the control's value.
struct KnockoutCase {
    const char* name;
    const char* scene;
    const char* tile;
    const char* control;
};

void PrintTo(const KnockoutCase& c, std::ostream* os) {
    *os << c.name;
}

// Returns the first tile with this name, or null if there is none. Empty entries in the road are
// skipped.
engine::GameObject* TileNamed(const RoadGenerator& road, const std::string& name) {
    for (const auto& tile : road.generatedRoad()) {
        if (tile && tile->gameObject().name() == name) {
            return &tile->gameObject();
        }
    }
    return nullptr;
}

// Anything that is not a MovingBlock must be a RotatingBlock: the reference cast throws
// std::bad_cast for another kind, so a new obstacle type needs its own branch here.
engine::Rigidbody& BodyOf(AbstractObstacle& obstacle) {
    if (auto* moving = dynamic_cast<MovingBlock*>(&obstacle)) {
        return *moving->root;
    }
    return *dynamic_cast<RotatingBlock&>(obstacle).root;
}

// Runners already knocked out count too. An empty field gives -1e9, which no approach distance
// would accept.
float LeaderZ(const std::vector<engine::GameObject*>& field) {
    float z = -1e9f;
    for (const engine::GameObject* runner : field) {
        z = std::max(z, runner->transform().position().z);
    }
    return z;
}

class RaceIntegrationKnockoutTest : public ::testing::TestWithParam<KnockoutCase> {};

TEST_P(RaceIntegrationKnockoutTest, TurningTheControlKnocksRunnersOut) {
    const KnockoutCase& c = GetParam();
    LevelRace race(c.scene);
    ASSERT_TRUE(race.StepUntil([&] { return race.Heard("RaceStarted") == 1; }, 3.0f));
    // Looked up once the race has started, when the generated road is there to search.
    engine::GameObject* tile = TileNamed(*race.Road(), c.tile);
    ASSERT_NE(tile, nullptr) << c.tile << " is on the road of " << c.scene;
    AbstractObstacle* obstacle = tile->GetComponentInChildren<AbstractObstacle>();
    ASSERT_NE(obstacle, nullptr);
    Control* control = race.assets().Load<Control>(c.control);
    ASSERT_NE(control, nullptr);
    // Compares pointers, not values: the writes to `control` below reach the obstacle only if both
    // share one object.
    ASSERT_EQ(obstacle->control.get(), control);

    engine::Rigidbody& body = BodyOf(*obstacle);
    // Position and rotation are copied now, while the control is untouched, for comparison after
    // the swing.
    const engine::Vector3 restPosition = body.position();
    const engine::Quaternion restRotation = body.rotation();
    const std::vector<engine::GameObject*> field = race.Runners();
    const auto knockedOut = [&] {
        int count = 0;
        for (const engine::GameObject* runner : field) {
            count += runner->GetComponent<Life>()->isDead ? 1 : 0;
        }
        return count;
    };

    // The field comes up to the obstacle, which rests out of its way.
    const float approach = tile->transform().position().z + 4.0f;
    // The target lies 4 metres beyond the tile's origin, and it is the leader who has to reach it.
    // Nobody may be out by then, so that later knockouts can be put down to the swing.
    ASSERT_TRUE(race.StepUntil([&] { return LeaderZ(field) >= approach; }, 40.0f));
    EXPECT_EQ(knockedOut(), 0);

    // The player swings the knob to and fro while the field goes by.
    const long from = race.frame();
    // The value starts at 0, reaches 1 after 0.75 seconds and is back at 0 after 1.5. Four seconds
    // hold two full swings and two thirds of another, so the control stops near 0.75 and not at
    // rest, which the pose check below relies on.
    race.StepFor(4.0f, [&] {
        const float t = static_cast<float>(race.frame() - from) * LevelRace::kFrame;
        control->value = 0.5f - 0.5f * std::cos(t * 2.0f * 3.14159265f / 1.5f);
    });

    EXPECT_GE(knockedOut(), 1) << c.tile << " knocked nobody out";
    // Either change will do, since a pushing block mainly shifts while a rotating one may turn on
    // the spot.
    EXPECT_TRUE(engine::Vector3::Distance(body.position(), restPosition) > 1.0f ||
                engine::Quaternion::Angle(body.rotation(), restRotation) > 30.0f)
        << "the obstacle followed its control";
    for (const engine::GameObject* runner : field) {
        if (runner->GetComponent<Life>()->isDead) {
            EXPECT_FALSE(runner->GetComponent<PathFollower>()->Following()) << runner->name();
        }
    }
    // PlayerEliminated is expected only if the first runner in the list is out. The swing may hit
    // others instead, so the event is not required in every run.
    if (field.front()->GetComponent<Life>()->isDead) {
        EXPECT_GE(race.Heard("PlayerEliminated"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, RaceIntegrationKnockoutTest,
    ::testing::Values(KnockoutCase{"Pusher", "Level01", "Pusher", "controls/Blue"},
                      KnockoutCase{"Turnstile", "Level01", "Turnstile", "controls/Red"},
                      KnockoutCase{"Propeller", "Level02", "Propeller", "controls/Red"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace race_integration
