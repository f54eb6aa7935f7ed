#pragma once
// SceneTransitionManager: loads scenes behind an animated cover. Each launch queues a scene; the
// first launch while no cover runs copies a cover template, and the queued scenes start loading
// when the cover's animation enters "Loop" (and at once for launches made while it runs). Each
// loaded scene's SceneInitializer reports when the scene is ready; once every queued scene has,
// the cover uncovers and is destroyed at its "Exit" state. The first manager created stays
// (Instance); a later one hands its default cover to it and destroys its own scene object.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/game_flow/scenes/Transition.h"
#include "game/game_flow/scenes/TransitionLoadedCallback.h"

namespace Brenvale::SceneManager {
class SceneInitializer;
}

namespace Brenvale::SceneManager::Transitions {

class SceneTransitionManager : public engine::Component {
    ENGINE_COMPONENT(SceneTransitionManager)

public:
    // One queued scene.
    struct LoadingScene {
        std::string sceneName;
        engine::LoadSceneMode loadSceneMode = engine::LoadSceneMode::Additive;
        TransitionLoadedCallback transitionLoadedCallback;
        bool isLoading = false;

        // sceneName + " (isLoading: True)" or "... False)".
        std::string ToString() const;
        bool operator==(const LoadingScene& other) const = default;
    };

    engine::Ref<Transition> defaultTransition;
    bool verbose = false;

    // The manager that stays; tests false when there is none.
    static const engine::Ref<SceneTransitionManager>& Instance() { return instance_; }

    // With the default cover.
    void LaunchTransitionTo(const std::string& sceneName, engine::LoadSceneMode loadSceneMode,
                            TransitionLoadedCallback transitionLoadedCallback);
    // A missing `transition` loads without a new cover; a running cover serves every launch.
    void LaunchTransitionTo(const std::string& sceneName, const engine::Ref<Transition>& transition,
                            engine::LoadSceneMode loadSceneMode,
                            TransitionLoadedCallback transitionLoadedCallback);
    // Starts the load of the oldest queued scene that is not loading yet, if any.
    void LoadScene();
    // The cover reached its exit: it is destroyed, and the next launch copies a new one.
    void OnExitTransitionEnded();

    const engine::Ref<Transition>& currentTransition() const { return currentTransition_; }
    const std::vector<LoadingScene>& loadingScenes() const { return loadingScenes_; }

    static void Reflect(engine::TypeBuilder<SceneTransitionManager>& type) {
        type.Field("defaultTransition", &SceneTransitionManager::defaultTransition)
            .Field("verbose", &SceneTransitionManager::verbose)
            .Method("LoadScene", &SceneTransitionManager::LoadScene)
            .Method("OnExitTransitionEnded", &SceneTransitionManager::OnExitTransitionEnded);
    }

protected:
    void Awake() override;

private:
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void TriggerSceneInitialized(engine::Scene scene, SceneInitializer* initializer);
    void Log(const std::string& message) const;

    engine::Ref<Transition> currentTransition_;
    std::vector<LoadingScene> loadingScenes_;

    static engine::Ref<SceneTransitionManager> instance_;
};

}  // namespace Brenvale::SceneManager::Transitions
