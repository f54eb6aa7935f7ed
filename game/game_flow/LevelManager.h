#pragma once
// LevelManager: the life of one level inside its level scene. At the scene's first frame it shows
// the menu scene, or starts the level at once when there is none ("None" or empty). Starting
// closes the three user-interface scenes, records the level start and raises LevelStarted; the
// first outcome (LevelComplete or LevelFailed) records it and opens the matching result scene.
// The user-interface scenes load next to the level without a cover.

#include <string>

#include "engine/callbacks/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/shared_assets/references/IntReference.h"

namespace Brenvale::GameTemplate {

class LevelManager : public engine::Component {
    ENGINE_COMPONENT(LevelManager)

public:
    std::string uiMenuScene;
    std::string uiLevelCompleteScene;
    std::string uiLevelFailedScene;
    engine::CallbackList<> LevelStarted;
    // Raised on either outcome.
    engine::CallbackList<> LevelOver;
    // Raised on success only, after the result scene's load began.
    engine::CallbackList<> LevelCompleted;
    SharedAssets::References::IntReference currentLevel;
    bool verbose = false;

    void StartLevel();
    void LevelComplete();
    void LevelFailed();
    // Closes the three user-interface scenes.
    void UnloadLevel();

    bool isOver() const { return isOver_; }

    static void Reflect(engine::TypeBuilder<LevelManager>& type) {
        type.Field("uiMenuScene", &LevelManager::uiMenuScene)
            .Field("uiLevelCompleteScene", &LevelManager::uiLevelCompleteScene)
            .Field("uiLevelFailedScene", &LevelManager::uiLevelFailedScene)
            .Field("LevelStarted", &LevelManager::LevelStarted)
            .Field("LevelOver", &LevelManager::LevelOver)
            .Field("LevelCompleted", &LevelManager::LevelCompleted)
            .Field("currentLevel", &LevelManager::currentLevel)
            .Field("verbose", &LevelManager::verbose)
            .Method("StartLevel", &LevelManager::StartLevel)
            .Method("LevelComplete", &LevelManager::LevelComplete)
            .Method("LevelFailed", &LevelManager::LevelFailed)
            .Method("UnloadLevel", &LevelManager::UnloadLevel);
    }

protected:
    void Start() override { ShowUIMenu(); }

private:
    void ShowUIMenu();
    void CloseUIScenes();
    void DisposeLevel();
    void LoadUIScene(const std::string& sceneName);
    void Log(const std::string& message) const;

    bool isOver_ = false;
};

}  // namespace Brenvale::GameTemplate
