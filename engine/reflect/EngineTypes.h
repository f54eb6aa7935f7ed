#pragma once

namespace engine {

class TypeRegistry;

// Every engine folder's types: calls each Register<Area>Types once. The player and the test
// fixture call this, then the game's registration.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
