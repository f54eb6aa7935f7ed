/*
 * Drives a level from menu to outcome, with isOver_ as the gate between them. StartLevel opens the
 * gate, and the first LevelComplete or LevelFailed shuts it through DisposeLevel, so later
 * outcomes are ignored until the level starts again.
 */
#include "game/game_flow/LevelManager.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/analytics/AnalyticsManager.h"

namespace Brenvale::GameTemplate {

namespace {
using EventType = Analytics::AnalyticsManager::EventType;
}

void LevelManager::ShowUIMenu() {
    if (!uiMenuScene.empty() && uiMenuScene != "None") {
        Log("Show Menu");
        LoadUIScene(uiMenuScene);
        return;
    }
    Log("No menu");
    StartLevel();
}

void LevelManager::StartLevel() {
    Log("Start level");
    isOver_ = false;
    CloseUIScenes();
    Analytics::AnalyticsManager::RecordEvent(EventType::LevelStart,
                                             std::to_string(currentLevel.Value()));
    LevelStarted.Invoke();
}

void LevelManager::CloseUIScenes() {
    engine::SceneSystem& scenes = gameObject().world().scenes();
    // The try sits inside the loop, so one scene that cannot be unloaded does not keep the others
    // open.
    for (const std::string* sceneName :
         {&uiMenuScene, &uiLevelCompleteScene, &uiLevelFailedScene}) {
        try {
            scenes.UnloadSceneAsync(*sceneName);
        } catch (const std::exception&) {
            // A user-interface scene that is not loaded has nothing to close.
        }
    }
}

void LevelManager::DisposeLevel() {
    // Set before the event, so a LevelOver listener that reports an outcome itself is turned away
    // by the isOver_ test.
    isOver_ = true;
    LevelOver.Invoke();
}

void LevelManager::LevelComplete() {
    if (isOver_) {
        return;
    }
    Log("Level complete!");
    // LevelOver comes first, then the analytics record, the result scene's load and, last,
    // LevelCompleted.
    DisposeLevel();
    Analytics::AnalyticsManager::RecordEvent(EventType::LevelComplete,
                                             std::to_string(currentLevel.Value()));
    LoadUIScene(uiLevelCompleteScene);
    LevelCompleted.Invoke();
}

// Takes the same path as success, but is recorded as GameOver and raises no event beyond
// LevelOver.
void LevelManager::LevelFailed() {
    if (isOver_) {
        return;
    }
    Log("Level failed...");
    DisposeLevel();
    Analytics::AnalyticsManager::RecordEvent(EventType::GameOver,
                                             std::to_string(currentLevel.Value()));
    LoadUIScene(uiLevelFailedScene);
}

// Leaves isOver_ and the level scene itself untouched.
void LevelManager::UnloadLevel() {
    CloseUIScenes();
}

void LevelManager::LoadUIScene(const std::string& sceneName) {
    gameObject().world().scenes().LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
}

void LevelManager::Log(const std::string& message) const {
    if (verbose) {
        engine::Log::Info("LevelManager: " + message, this);
    }
}

}  // namespace Brenvale::GameTemplate
