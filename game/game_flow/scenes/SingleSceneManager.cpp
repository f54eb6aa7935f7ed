/*
 * Turns the configured scene name, mode and cover choice into a launch on the shared transition
 * manager, and unloads that scene directly through the engine's scene system.
 */
#include "game/game_flow/scenes/SingleSceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/game_flow/scenes/SceneTransitionManager.h"

namespace Brenvale::SceneManager {

void SingleSceneManager::Open() {
    Transitions::SceneTransitionManager* manager =
        Transitions::SceneTransitionManager::Instance().get();
    if (manager == nullptr) {
        engine::Log::Error(
            "SingleSceneManager: there is no SceneTransitionManager to open \"" + sceneName + "\"",
            this);
        return;
    }
    // An unset `transition` is passed on as it is: the scene then loads without a new cover, not
    // with the default one.
    const engine::Ref<Transitions::Transition> cover =
        useDefaultTransition ? manager->defaultTransition : transition;
    manager->LaunchTransitionTo(sceneName, cover, loadSceneMode, nullptr);
}

void SingleSceneManager::Close() {
    engine::SceneSystem& scenes = gameObject().world().scenes();
    if (scenes.IsLoaded(sceneName)) {
        scenes.UnloadSceneAsync(sceneName);
    }
}

}  // namespace Brenvale::SceneManager
