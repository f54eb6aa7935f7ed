#pragma once
// SingleSceneManager: opens one configured scene behind a transition cover, or closes it, when
// scene data calls Open or Close.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/game_flow/scenes/Transition.h"

namespace Brenvale::SceneManager {

class SingleSceneManager : public engine::Component {
public:
    std::string sceneName;
    // The transition manager's default cover rather than `transition`.
    bool useDefaultTransition = true;
    engine::Ref<Transitions::Transition> transition;
    engine::LoadSceneMode loadSceneMode = engine::LoadSceneMode::Additive;

    // Launches the transition to sceneName on SceneTransitionManager::Instance().
    void Open();
    // Starts unloading sceneName when it is loaded; does nothing otherwise.
    void Close();

    static void Reflect(engine::TypeBuilder<SingleSceneManager>& type) {
        type.Field("sceneName", &SingleSceneManager::sceneName)
            .Field("useDefaultTransition", &SingleSceneManager::useDefaultTransition)
            .Field("transition", &SingleSceneManager::transition)
            .Field("loadSceneMode", &SingleSceneManager::loadSceneMode)
            .Method("Open", &SingleSceneManager::Open)
            .Method("Close", &SingleSceneManager::Close);
    }
};

}  // namespace Brenvale::SceneManager
