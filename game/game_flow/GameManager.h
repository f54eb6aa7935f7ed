#pragma once
// GameManager: the main scene's owner of the player's progress. It keeps the 0-based level
// counter in a shared IntVariable and in the encrypted preferences, chooses the scene of each
// level (the introductory levels in order, then the main levels, then a loop mode), and loads it
// behind the transition cover, the previous level scene being unloaded under the same cover.
// At its first frame it loads the saved progress, records the game start, launches the first
// level and then signals its scene ready.

#include <string>
#include <vector>

#include "engine/callbacks/CallbackList.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/game_flow/scenes/Initializer.h"
#include "game/shared_assets/variables/IntVariable.h"

namespace Brenvale::GameTemplate {

class GameManager : public SceneManager::Initializer {
    ENGINE_COMPONENT(GameManager)

public:
    enum class LevelLoopMode { Random = 0, Last = 1, Loop = 2 };

    static constexpr const char* LEVEL_SAVE_KEY = "current_level";
    static constexpr const char* RANDOM_LEVEL_NAME = "random_level";

    std::vector<std::string> onBoardingLevels;
    std::vector<std::string> levels;
    engine::Ref<SharedAssets::Variables::IntVariable> currentLevel;
    LevelLoopMode loopMode = LevelLoopMode::Random;
    // Raised just before the previous level scene's unload starts.
    engine::CallbackList<> LevelUnload;
    bool verbose = false;

    // Chooses the scene for the current counter and launches the transition to it.
    void LoadLevel();
    // Advances the counter, forgets the drawn random level and saves both; loads nothing.
    void UnlockNextLevel();

    const std::string& currentLevelName() const { return currentLevelName_; }
    const std::string& levelToUnload() const { return levelToUnload_; }
    const std::string& randomLevel() const { return randomLevel_; }

    static void Reflect(engine::TypeBuilder<GameManager>& type);

protected:
    void Start() override { Initialize(); }
    void Initialize() override;

private:
    // The counter's stored value; the variable is scene data and must be there.
    int CurrentLevel() const { return currentLevel->Value(); }

    // The scene to play for the current counter, or false (logged) when there is none.
    bool ChooseLevel(std::string& sceneName);
    void UnloadPreviousLevel();
    void Load();
    void Save();
    void Log(const std::string& message) const;

    std::string currentLevelName_;
    std::string levelToUnload_;
    std::string randomLevel_;
};

}  // namespace Brenvale::GameTemplate
