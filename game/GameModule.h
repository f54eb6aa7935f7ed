#pragma once
// The game's own code. Each area registers its types with the data layer from here.

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers every game area's types (each folder's Register<Area>Types); called once per
// registry by the player and by the test fixture, after engine::RegisterEngineTypes.
void RegisterGameModule(engine::TypeRegistry& registry);

}  // namespace game
