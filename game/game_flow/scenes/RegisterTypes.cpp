#include "game/game_flow/scenes/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/game_flow/scenes/Initializer.h"
#include "game/game_flow/scenes/SceneInitializer.h"

namespace Brenvale::SceneManager {

void RegisterGameFlowScenesTypes(engine::TypeRegistry& registry) {
    registry.RegisterAbstract<Initializer>("Brenvale::SceneManager::Initializer");
    registry.Register<SceneInitializer>("Brenvale::SceneManager::SceneInitializer");
}

}  // namespace Brenvale::SceneManager
