/*
 * Drives each queued scene from launch to ready. LaunchTransitionTo appends an entry, LoadScene
 * marks one entry as loading and starts its asynchronous load, and the engine's sceneLoaded event
 * brings control back in OnSceneLoaded. From there the scene's initializer, or its absence, leads
 * to TriggerSceneInitialized, which removes the entry and ends the cover when the queue is empty.
 * The queue and currentTransition_ are the state these steps share, and entries are matched to
 * loaded scenes by name.
 */
#include "game/game_flow/scenes/SceneTransitionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/Instantiate.h"
#include "engine/text/Format.h"
#include "game/game_flow/scenes/SceneInitializer.h"

namespace Brenvale::SceneManager::Transitions {

namespace {

// The first SceneInitializer on an active object of `scene`, in hierarchy order.
SceneInitializer* FindSceneInitializer(const engine::Scene& scene) {
    std::vector<engine::GameObject*> roots;
    scene.GetRootGameObjects(roots);
    for (engine::GameObject* root : roots) {
        if (SceneInitializer* found = root->GetComponentInChildren<SceneInitializer>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

engine::Ref<SceneTransitionManager> SceneTransitionManager::instance_;

std::string SceneTransitionManager::LoadingScene::ToString() const {
    return sceneName + " (isLoading: " + (isLoading ? "True" : "False") + ")";
}

void SceneTransitionManager::Awake() {
    // A later manager returns before the subscription below, so only the manager that stays reacts
    // to sceneLoaded.
    if (instance_ && instance_.get() != this) {
        instance_->defaultTransition = defaultTransition;
        engine::Object::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    gameObject().world().scenes().sceneLoaded.AddListener(this,
                                                          &SceneTransitionManager::OnSceneLoaded);
}

void SceneTransitionManager::LaunchTransitionTo(const std::string& sceneName,
                                                engine::LoadSceneMode loadSceneMode,
                                                TransitionLoadedCallback transitionLoadedCallback) {
    LaunchTransitionTo(sceneName, defaultTransition, loadSceneMode,
                       std::move(transitionLoadedCallback));
}

void SceneTransitionManager::LaunchTransitionTo(const std::string& sceneName,
                                                const engine::Ref<Transition>& transition,
                                                engine::LoadSceneMode loadSceneMode,
                                                TransitionLoadedCallback transitionLoadedCallback) {
    loadingScenes_.push_back(
        {sceneName, loadSceneMode, std::move(transitionLoadedCallback), false});
    // Each launch is matched by one LoadScene call, made here or when its new cover enters "Loop".
    // Launching A with a cover and then B before "Loop" starts A at B's launch and B at "Loop".
    if (!transition || currentTransition_) {
        LoadScene();
        return;
    }
    // The copy's Transition takes its animator inside this call; the queued scene starts loading
    // when the copy's animation enters "Loop".
    currentTransition_ = &engine::Instantiate(*transition);
}

void SceneTransitionManager::LoadScene() {
    for (LoadingScene& entry : loadingScenes_) {
        // Entries stay queued while they load, so the search skips them to reach the oldest
        // waiting one.
        if (entry.isLoading) {
            continue;
        }
        // Marked before the callback runs, so a launch made inside the callback starts the next
        // waiting entry and not this one again.
        entry.isLoading = true;
        // The callback may launch again and so move the queue: keep what the load needs.
        const std::string sceneName = entry.sceneName;
        const engine::LoadSceneMode mode = entry.loadSceneMode;
        const TransitionLoadedCallback callback = entry.transitionLoadedCallback;
        Log("Load scene " + sceneName);
        // An empty callback does nothing here, so launches may pass nullptr.
        callback();
        gameObject().world().scenes().LoadSceneAsync(sceneName, mode);
        // One call starts one load; returning also matters because the callback may have
        // invalidated the loop's iterators.
        return;
    }
}

void SceneTransitionManager::OnExitTransitionEnded() {
    if (currentTransition_) {
        engine::Object::Destroy(&currentTransition_->gameObject());
    }
    // Clearing the reference is what lets the next launch create a cover; until then launches load
    // at once under the old one.
    currentTransition_ = nullptr;
}

void SceneTransitionManager::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) {
    (void)mode;
    // sceneLoaded also reports scenes that were not launched here; those must not run an
    // initializer or touch the queue.
    bool expected = false;
    for (const LoadingScene& entry : loadingScenes_) {
        if (entry.isLoading && entry.sceneName == scene.name()) {
            expected = true;
            break;
        }
    }
    if (!expected) {
        return;
    }
    Log("Scene " + scene.name() + " loaded");
    SceneInitializer* initializer = FindSceneInitializer(scene);
    if (initializer == nullptr) {
        // A scene without an initializer counts as ready as soon as it is loaded.
        TriggerSceneInitialized(scene, nullptr);
        return;
    }
    // Subscribed before InitScene, so a report raised during that call is not missed.
    initializer->OnSceneInitialized.AddListener(this,
                                                &SceneTransitionManager::TriggerSceneInitialized);
    initializer->InitScene();
}

void SceneTransitionManager::TriggerSceneInitialized(engine::Scene scene,
                                                     SceneInitializer* initializer) {
    // Unsubscribing makes the report count once; a repeated one could otherwise remove another
    // entry with the same scene name.
    if (initializer != nullptr) {
        initializer->OnSceneInitialized.RemoveListener(
            this, &SceneTransitionManager::TriggerSceneInitialized);
    }
    Log("Scene " + scene.name() + " Initialized");
    for (auto it = loadingScenes_.begin(); it != loadingScenes_.end(); ++it) {
        if (it->isLoading && it->sceneName == scene.name()) {
            loadingScenes_.erase(it);
            // Removes a single entry, so a scene queued twice needs two reports. Stopping here
            // also avoids using the iterator that erase invalidated.
            break;
        }
    }
    Log(engine::text::Format("{0} loading/initializing scene(s) left before ending the transition",
                             static_cast<int>(loadingScenes_.size())));
    // Loads that ran without a cover have nothing to end.
    if (currentTransition_ && loadingScenes_.empty()) {
        Log("All scenes are loaded and initialized => end transition");
        currentTransition_->End();
    }
}

void SceneTransitionManager::Log(const std::string& message) const {
    if (verbose) {
        engine::Log::Info("SceneTransitionManager: " + message, this);
    }
}

}  // namespace Brenvale::SceneManager::Transitions
