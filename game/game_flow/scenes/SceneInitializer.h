#pragma once
// SceneInitializer: counts the Initialized signals of its own scene's Initializers and reports the
// scene initialised once as many came as it found (at once when it found none).

#include <string>
#include <vector>

#include "engine/callbacks/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/game_flow/scenes/Initializer.h"

namespace Brenvale::SceneManager {

class SceneInitializer : public engine::Component {
public:
    bool verbose = false;
    engine::CallbackList<engine::Scene, SceneInitializer*> OnSceneInitialized;

    // Starts the count for this component's own scene; the report can come before it returns.
    void InitScene();

    const std::vector<engine::Ref<Initializer>>& initializers() const { return initializers_; }
    int initializersDoneCount() const { return initializersDoneCount_; }

    static void Reflect(engine::TypeBuilder<SceneInitializer>& type) {
        type.Field("verbose", &SceneInitializer::verbose)
            .Field("OnSceneInitialized", &SceneInitializer::OnSceneInitialized)
            .Method("InitScene", &SceneInitializer::InitScene);
    }

private:
    void InitializationDone();
    void Log(const std::string& message) const;

    std::vector<engine::Ref<Initializer>> initializers_;
    int initializersDoneCount_ = 0;
};

}  // namespace Brenvale::SceneManager
