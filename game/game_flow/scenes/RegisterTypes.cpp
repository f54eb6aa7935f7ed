/*
 * Registers the scene-readiness components and the transition components under their fully
 * qualified names, in one call that takes the registry to fill.
 */
#include "game/game_flow/scenes/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/game_flow/scenes/Initializer.h"
#include "game/game_flow/scenes/SceneInitializer.h"
#include "game/game_flow/scenes/SceneTransitionManager.h"
#include "game/game_flow/scenes/SingleSceneManager.h"
#include "game/game_flow/scenes/Transition.h"
#include "game/game_flow/scenes/TransitionBehaviourController.h"

namespace Brenvale::SceneManager {

void RegisterGameFlowScenesTypes(engine::TypeRegistry& registry) {
    // Registered as abstract because it serves as a base: GameManager's Reflect names it through
    // Base, and concrete subclasses are registered on their own, as GameManager is in its own
    // folder's registration.
    registry.RegisterAbstract<Initializer>("Brenvale::SceneManager::Initializer");
    registry.Register<SceneInitializer>("Brenvale::SceneManager::SceneInitializer");
    registry.Register<SingleSceneManager>("Brenvale::SceneManager::SingleSceneManager");
    registry.Register<Transitions::SceneTransitionManager>(
        "Brenvale::SceneManager::Transitions::SceneTransitionManager");
    registry.Register<Transitions::Transition>("Brenvale::SceneManager::Transitions::Transition");
    registry.Register<Transitions::TransitionBehaviourController>(
        "Brenvale::SceneManager::Transitions::TransitionBehaviourController");
}

}  // namespace Brenvale::SceneManager
