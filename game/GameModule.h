#pragma once
// The game's own code. Each area registers its types with the data layer from here.

namespace game {

// Sets up the game's areas; called once by the player and by the test fixture.
void RegisterGameModule();

}  // namespace game
