// The shipped race events load as argument-less game events.

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "game/shared_assets/game_events/GameEvent.h"
#include "tests/support/WorldTest.h"

namespace race_testing {
namespace {

// Loads the finish line events from the default content root and checks that each one is found as
// a GameEvent without arguments.
class RaceShippedEventsTest : public engine::testing::WorldTest {};

TEST_F(RaceShippedEventsTest, FinishLineEventsAreGameEvents) {
    // Set before the loads, because the event paths are looked up under this root.
    assets().SetContentRoot(engine::AssetDatabase::DefaultContentRoot());
    for (const char* path : {"events/FinishLineCrossed", "events/PlayerWon", "events/PlayerLost"}) {
        EXPECT_NE(LoadAsset<Brenvale::SharedAssets::GameEvents::GameEvent<>>(path), nullptr)
            << path;
    }
}

}  // namespace
}  // namespace race_testing
