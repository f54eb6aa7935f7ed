/*
 * Moves the player's progress between the encrypted store, the shared counter and the scene
 * launches. LoadLevel turns the counter into a scene name through ChooseLevel and hands it to the
 * transition manager, which gets UnloadPreviousLevel as its callback. The scene name passes from
 * currentLevelName_ to levelToUnload_ at the next LoadLevel, and the callback uses it up.
 * UnlockNextLevel only changes and saves the progress, so it has to run before the LoadLevel that
 * is to show the next level.
 */
#include "game/game_flow/GameManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/services/PreferencesSystem.h"
#include "engine/text/Format.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/game_flow/scenes/SceneTransitionManager.h"

namespace Brenvale::GameTemplate {

namespace {

using Transitions = SceneManager::Transitions::SceneTransitionManager;

// The world's encrypted store, or nullptr after an error naming what is lost.
engine::EncryptedPreferences* Store(const engine::Component& owner, const char* what) {
    auto* system = owner.gameObject().world().GetSystem<engine::PreferencesSystem>();
    // Load and Save both get the store here and skip their store access on nullptr, so the game
    // still plays without preferences.
    if (system == nullptr) {
        engine::Log::Error(std::string("GameManager: the world keeps no preferences; ") + what,
                           &owner);
        return nullptr;
    }
    return &system->encryptedPreferences();
}

}  // namespace

void GameManager::Reflect(engine::TypeBuilder<GameManager>& type) {
    type.Base<SceneManager::Initializer>()
        .Field("onBoardingLevels", &GameManager::onBoardingLevels)
        .Field("levels", &GameManager::levels)
        .Field("currentLevel", &GameManager::currentLevel)
        .Field("loopMode", &GameManager::loopMode)
        .Field("LevelUnload", &GameManager::LevelUnload)
        .Field("verbose", &GameManager::verbose)
        .Method("LoadLevel", &GameManager::LoadLevel)
        .Method("UnlockNextLevel", &GameManager::UnlockNextLevel);
}

// The order matters: LoadLevel needs the counter that Load sets, and the base call comes last
// because it raises Initialized, which tells listeners that this component's set-up is done.
void GameManager::Initialize() {
    Load();
    Analytics::AnalyticsManager::RecordEvent(Analytics::AnalyticsManager::EventType::GameStart);
    LoadLevel();
    SceneManager::Initializer::Initialize();
}

void GameManager::Load() {
    // These defaults stand when there is no store: level 0 and no drawn level.
    int saved = 0;
    std::string random;
    if (engine::EncryptedPreferences* store =
            Store(*this, "the game starts from level 0 and saves nothing")) {
        saved = store->GetInt(LEVEL_SAVE_KEY, 0);
        random = store->GetString(RANDOM_LEVEL_NAME, "");
    }
    if (saved < 0) {
        engine::Log::Warning("GameManager: the saved \"" + std::string(LEVEL_SAVE_KEY) + "\" is " +
                                 std::to_string(saved) +
                                 ", below 0; the game goes on from level 0.",
                             this);
        saved = 0;
    }
    // Written even without a store, so the shared variable starts from the loaded progress and not
    // from the value it held before.
    currentLevel->SetValue(saved);
    randomLevel_ = std::move(random);
}

void GameManager::Save() {
    if (engine::EncryptedPreferences* store = Store(*this, "the progress is not saved")) {
        store->SetInt(LEVEL_SAVE_KEY, CurrentLevel());
        store->SetString(RANDOM_LEVEL_NAME, randomLevel_);
    }
}

void GameManager::LoadLevel() {
    // Empty on the first load, when there is no earlier level; levelToUnload_ then stays empty and
    // the callback returns at once.
    if (!currentLevelName_.empty()) {
        Log("Preparing to unload " + currentLevelName_);
        levelToUnload_ = currentLevelName_;
    }
    Log(engine::text::Format("Loading level {0}", CurrentLevel()));

    std::string sceneName;
    if (!ChooseLevel(sceneName)) {
        return;
    }
    Transitions* transitions = Transitions::Instance().get();
    if (transitions == nullptr) {
        engine::Log::Error("GameManager: there is no SceneTransitionManager to load \"" +
                               sceneName + "\"; nothing is launched.",
                           this);
        return;
    }
    transitions->LaunchTransitionTo(sceneName, engine::LoadSceneMode::Additive,
                                    SceneManager::Transitions::TransitionLoadedCallback::Of<
                                        GameManager, &GameManager::UnloadPreviousLevel>(this));
    // Set only after the launch. When no scene is chosen or no transition manager exists, the old
    // name stays, so the next LoadLevel still knows which level to unload.
    currentLevelName_ = sceneName;
}

bool GameManager::ChooseLevel(std::string& sceneName) {
    // Other components may write the shared counter: a negative one plays as level 0.
    const int c = std::max(CurrentLevel(), 0);
    const int n = static_cast<int>(onBoardingLevels.size());
    const int m = static_cast<int>(levels.size());
    // With 2 introductory levels and 3 main ones, counters 0 and 1 play the introductory levels, 2
    // to 4 play main levels 0 to 2, and 5 onwards is left to loopMode.
    if (c < n) {
        sceneName = onBoardingLevels[static_cast<std::size_t>(c)];
        return true;
    }
    if (c - n < m) {
        sceneName = levels[static_cast<std::size_t>(c - n)];
        return true;
    }
    // An enum read from data can hold a number outside its named values. Rejecting it here means
    // the switch below covers every value that reaches it. The check runs only once the counter is
    // past both lists.
    if (loopMode != LevelLoopMode::Random && loopMode != LevelLoopMode::Last &&
        loopMode != LevelLoopMode::Loop) {
        throw engine::ArgumentOutOfRangeError(engine::text::Format(
            "GameManager.loopMode: {0} is not a LevelLoopMode", static_cast<int>(loopMode)));
    }
    // Has to precede the switch: with no main levels, c % m would divide by zero and m - 1 would
    // be a negative index.
    if (m == 0) {
        engine::Log::Error(engine::text::Format("GameManager: level {0} is past the {1} "
                                                "introductory level(s) and the list of levels "
                                                "is empty; no level is loaded.",
                                                c, n),
                           this);
        return false;
    }
    switch (loopMode) {
        case LevelLoopMode::Loop:
            // The remainder is taken of the whole counter, introductory levels included: with 3
            // main levels, counter 6 gives index 0 and counter 7 index 1.
            sceneName = levels[static_cast<std::size_t>(c % m)];
            return true;
        case LevelLoopMode::Last:
            sceneName = levels[static_cast<std::size_t>(m - 1)];
            return true;
        case LevelLoopMode::Random:
            break;
    }
    // The saved name can outlive a change to the list of levels. Clearing it makes the next block
    // draw a new one.
    if (!randomLevel_.empty() &&
        std::find(levels.begin(), levels.end(), randomLevel_) == levels.end()) {
        engine::Log::Warning("GameManager: the saved \"" + std::string(RANDOM_LEVEL_NAME) +
                                 "\" names \"" + randomLevel_ +
                                 "\", which is not one of the levels; another is drawn.",
                             this);
        randomLevel_.clear();
    }
    if (randomLevel_.empty()) {
        randomLevel_ = levels[static_cast<std::size_t>(engine::Random::Range(0, m))];
        // Saved as soon as it is drawn, so that loading again at the same counter, even after a
        // restart, gives the same level.
        Save();
    }
    sceneName = randomLevel_;
    return true;
}

void GameManager::UnloadPreviousLevel() {
    if (levelToUnload_.empty()) {
        return;
    }
    Log("Unload previous level " + levelToUnload_);
    // Raised before the loaded check, so listeners hear it even when the scene turns out not to be
    // there.
    LevelUnload.Invoke();
    engine::SceneSystem& scenes = gameObject().world().scenes();
    // A level whose load failed was never there to unload; its failure was reported then.
    if (scenes.IsLoaded(levelToUnload_)) {
        scenes.UnloadSceneAsync(levelToUnload_);
    } else {
        Log(levelToUnload_ + " is not loaded: nothing to unload");
    }
    // Used up here, so a further callback without a new LoadLevel does nothing.
    levelToUnload_.clear();
}

void GameManager::UnlockNextLevel() {
    const int c = CurrentLevel();
    // The counter only grows, and stops at the largest one it can hold.
    currentLevel->SetValue(c == std::numeric_limits<int>::max() ? c : c + 1);
    // Without this, Random mode would keep returning the level already drawn instead of drawing
    // one for the new counter.
    randomLevel_.clear();
    Save();
}

void GameManager::Log(const std::string& message) const {
    if (verbose) {
        engine::Log::Info("GameManager: " + message, this);
    }
}

}  // namespace Brenvale::GameTemplate
