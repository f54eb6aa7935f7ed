#pragma once
// Pieces shared by the game-flow tests: a world with saved preferences in a scratch folder, the
// product's password, the shipped transition cover (its animator controller, behaviour and
// template, read from content/), an Initializer that signals when told, and frame stepping until
// something happens.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/PreferencesSystem.h"
#include "game/game_flow/GameManager.h"
#include "game/game_flow/LevelManager.h"
#include "game/game_flow/scenes/SceneInitializer.h"
#include "game/game_flow/scenes/SceneTransitionManager.h"
#include "tests/engine/services/PreferencesTestSupport.h"
#include "tests/support/WorldTest.h"

namespace Brenvale::GameFlowTesting {

inline constexpr const char* kProductName = "Flow Test";
inline constexpr const char* kPassword = "Flow-Test-Pw-15";

inline std::string ShippedContent(const std::string& relativePath) {
    return engine::testing::ReadText(std::filesystem::path(RACE_SOURCE_DIR) / "content" /
                                     relativePath);
}

// An Initializer that signals only when a test tells it to.
class ManualInitializer : public SceneManager::Initializer {
public:
    void Signal() { Initialize(); }
    static void Reflect(engine::TypeBuilder<ManualInitializer>& type) {
        type.Base<SceneManager::Initializer>();
    }
};

class GameFlowTest : public engine::testing::WorldTest {
protected:
    using Manager = SceneManager::Transitions::SceneTransitionManager;

    GameFlowTest() {
        registry().Register<ManualInitializer>("ManualInitializer");
        assets().AddDocument("product.json", std::string(R"({"productName": ")") + kProductName +
                                                 R"(", "preferencePassword": ")" + kPassword +
                                                 R"("})");
        AddAsset("covers/Transition", ShippedContent("assets/covers/Transition.json"));
        AddAsset("covers/TransitionBehaviourController",
                 ShippedContent("assets/covers/TransitionBehaviourController.json"));
        AddTemplate("covers/Transition", ShippedContent("templates/covers/Transition.json"));
        AddAsset("variables/CurrentLevel", R"({"type": "IntVariable"})");
        preferences_ =
            &world().AddSystem(std::make_unique<engine::PreferencesSystem>(folder_.path()));
    }
    // The world writes its preferences when it shuts down: before the scratch folder goes.
    ~GameFlowTest() override { world().Shutdown(); }

    engine::PreferencesSystem& preferences() { return *preferences_; }
    engine::EncryptedPreferences& encrypted() { return preferences_->encryptedPreferences(); }
    // Opens the encrypted store as the preference initializer does.
    void OpenPreferences() {
        ASSERT_TRUE(encrypted().Initialize(kPassword, std::string(kProductName) + "-" + kPassword));
    }
    const engine::testing::ScratchFolder& folder() const { return folder_; }

    // Steps frames until `done` holds (checked after each frame); false after `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            StepFrames(1);
            if (done()) {
                return true;
            }
        }
        return false;
    }

    // Live transition covers (template prototypes are never found).
    int CoverCount() {
        std::vector<SceneManager::Transitions::Transition*> covers;
        world().FindObjectsOfType(covers);
        return static_cast<int>(covers.size());
    }

    bool IsLoaded(const std::string& sceneName) { return world().scenes().IsLoaded(sceneName); }

    // From now on every scene load and unload goes to the journal, in order: "+Name", "-Name".
    void JournalScenes() {
        world().scenes().sceneLoaded.AddListener(
            [this](engine::Scene scene, engine::LoadSceneMode) {
                journal.push_back("+" + scene.name());
            });
        world().scenes().sceneUnloaded.AddListener(
            [this](engine::Scene scene) { journal.push_back("-" + scene.name()); });
    }

    // What happened, in order; written by JournalScenes and by the tests. It outlives the world.
    std::vector<std::string> journal;

private:
    engine::testing::ScratchFolder folder_;
    engine::PreferencesSystem* preferences_ = nullptr;
};

// A level scene document: a SceneInitializer (unless left out) and the objects given.
inline std::string LevelSceneJson(const std::string& objects = "",
                                  bool withSceneInitializer = true) {
    std::string json = R"({"objects": [)";
    bool first = true;
    if (withSceneInitializer) {
        json += R"({"id": "init", "name": "SceneInitializer", "components": [
            {"type": "SceneInitializer", "fields": {"verbose": true}}]})";
        first = false;
    }
    if (!objects.empty()) {
        json += (first ? "" : ",") + objects;
    }
    return json + "]}";
}

// The transition manager object of a main scene, with the shipped cover by default.
inline std::string TransitionManagerJson(bool withCover = true) {
    return std::string(R"({"id": "transitions", "name": "SceneTransitionManager", "components": [
        {"type": "SceneTransitionManager", "fields": {"verbose": true, "defaultTransition": )") +
           (withCover ? R"({"template": "covers/Transition", "component": "Transition"})"
                      : "null") +
           "}}]}";
}

}  // namespace Brenvale::GameFlowTesting
