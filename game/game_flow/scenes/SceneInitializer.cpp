/*
 * Gathers the Initializers of one scene, listens to each and raises OnSceneInitialized when enough
 * have signalled. InitScene has to run before they signal, since a signal raised earlier is not
 * counted.
 */
#include "game/game_flow/scenes/SceneInitializer.h"

#include "engine/core/World.h"
#include "engine/text/Format.h"

namespace Brenvale::SceneManager {

void SceneInitializer::InitScene() {
    Log("Initializing");
    initializersDoneCount_ = 0;

    const engine::Scene ownScene = gameObject().scene();
    std::vector<Initializer*> found;
    gameObject().world().FindObjectsOfType<Initializer>(found);
    initializers_.clear();
    for (Initializer* initializer : found) {
        // The search covers the whole world, where additively loaded scenes sit side by side;
        // others' signals must not count here.
        if (initializer->gameObject().scene() == ownScene) {
            initializers_.emplace_back(initializer);
        }
    }

    Log(engine::text::Format("{0} initializer(s) found", static_cast<int>(initializers_.size())));
    for (const engine::Ref<Initializer>& initializer : initializers_) {
        Log(" - " + initializer->gameObject().name());
        initializer->Initialized.AddListener(this, &SceneInitializer::InitializationDone);
    }
    // With nothing to wait for, InitializationDone would never run, so the report is made here.
    if (initializers_.empty()) {
        Log("No initializer => scene initialized");
        OnSceneInitialized.Invoke(ownScene, this);
    }
}

void SceneInitializer::InitializationDone() {
    ++initializersDoneCount_;
    // With 3 found, the first two signals only count and the third reports.
    if (initializersDoneCount_ >= static_cast<int>(initializers_.size())) {
        OnSceneInitialized.Invoke(gameObject().scene(), this);
    }
}

void SceneInitializer::Log(const std::string& message) const {
    if (verbose) {
        engine::Log::Info("SceneInitializer of " + gameObject().scene().name() + ": " + message,
                          this);
    }
}

}  // namespace Brenvale::SceneManager
