/*
 * Registers this folder's two components and the loop-mode enum under fully qualified names.
 */
#include "game/game_flow/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/game_flow/GameManager.h"
#include "game/game_flow/LevelManager.h"

namespace Brenvale::GameTemplate {

void RegisterGameFlowTypes(engine::TypeRegistry& registry) {
    using LoopMode = GameManager::LevelLoopMode;
    // The enum goes in ahead of GameManager, whose reflected loopMode field has this type; a new
    // mode needs an entry here too.
    registry.RegisterEnum<LoopMode>(
        "Brenvale::GameTemplate::GameManager::LevelLoopMode",
        {{"Random", LoopMode::Random}, {"Last", LoopMode::Last}, {"Loop", LoopMode::Loop}});
    registry.Register<GameManager>("Brenvale::GameTemplate::GameManager");
    registry.Register<LevelManager>("Brenvale::GameTemplate::LevelManager");
}

}  // namespace Brenvale::GameTemplate
