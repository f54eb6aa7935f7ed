#pragma once
// engine::testing::WorldTest: a fresh World per test with the data layer attached (a registry of
// every engine and game type, an AssetDatabase over in-memory documents), frame stepping, log
// capture, and scenes, templates and assets built from inline JSON.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameModule.h"

namespace engine::testing {

class WorldTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    WorldTest() {
        RegisterEngineTypes(registry_);
        game::RegisterGameModule(registry_);
        WorldSettings settings;
        settings.logToStderr = false;
        settings.logLevel = LogLevel::Debug;
        world_ = std::make_unique<World>(settings);
        world_->logger().AddSink([this](const LogEntry& entry) { logs_.push_back(entry); });
        AssetDatabase::Attach(*world_, registry_);
    }
    ~WorldTest() override { world_.reset(); }

    World& world() { return *world_; }
    // Tests may register their own types here before they read data.
    TypeRegistry& registry() { return registry_; }
    AssetDatabase& assets() { return *AssetDatabase::Of(*world_); }

    void StepFrames(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            world_->Step(dt);
        }
    }
    void StepSeconds(float seconds, float dt = kFrame) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        StepFrames(frames, dt);
    }

    const std::vector<LogEntry>& logs() const { return logs_; }
    void ClearLogs() { logs_.clear(); }
    int CountLogs(LogLevel level, std::string_view containing = {}) const {
        int count = 0;
        for (const LogEntry& entry : logs_) {
            if (entry.level == level && entry.message.find(containing) != std::string::npos) {
                ++count;
            }
        }
        return count;
    }
    bool HasLog(LogLevel level, std::string_view containing) const {
        return CountLogs(level, containing) > 0;
    }

    // Creates a scene object in the active scene.
    GameObject& Make(std::string name, Transform* parent = nullptr) {
        return GameObject::Create(std::move(name), parent);
    }

    // --- inline content ----------------------------------------------------------------------
    // Documents as if they were files of the content folder; `path` as data names it
    // ("events/PlayerWon", "tiles/Straight", "Levels/Level01").
    void AddAsset(const std::string& path, std::string json) {
        assets().AddDocument("assets/" + path + ".json", std::move(json));
    }
    void AddTemplate(const std::string& path, std::string json) {
        assets().AddDocument("templates/" + path + ".json", std::move(json));
    }
    void AddScene(const std::string& path, std::string json) {
        assets().AddDocument("scenes/" + path + ".json", std::move(json));
    }
    template <typename T = Asset>
    T* LoadAsset(const std::string& path) {
        return assets().Load<T>(path);
    }
    GameObject* LoadTemplate(const std::string& path) { return assets().LoadTemplate(path); }

    // Builds a scene document {"objects": [...]} into a new loaded scene at once, as a scene
    // load does (Awake and OnEnable run when it is complete; Start in the next frame). With
    // `errors`, problems are collected there; without, each one fails the test.
    Scene BuildScene(std::string_view json, DataErrors* errors = nullptr,
                     const std::string& name = "Test") {
        Scene scene = world_->scenes().CreateScene(name);
        DataErrors collected;
        assets().SetErrorCollector(&collected);
        {
            ActivationBatch batch(*world_);
            assets().BuildSceneFromText(json, "content/scenes/" + name + ".json", scene);
        }
        assets().SetErrorCollector(nullptr);
        if (errors != nullptr) {
            *errors = collected;
        } else {
            for (const DataError& error : collected) {
                ADD_FAILURE() << error.Format();
            }
        }
        return scene;
    }

    // The first object of that name in the scene's hierarchy, or null.
    static GameObject* FindInScene(Scene scene, std::string_view name) {
        std::vector<GameObject*> roots;
        scene.GetRootGameObjects(roots);
        for (GameObject* root : roots) {
            if (GameObject* found = FindInTree(*root, name)) {
                return found;
            }
        }
        return nullptr;
    }
    static GameObject* FindInTree(GameObject& object, std::string_view name) {
        if (object.name() == name) {
            return &object;
        }
        Transform& t = object.transform();
        for (int i = 0; i < t.childCount(); ++i) {
            if (GameObject* found = FindInTree(t.GetChild(i).gameObject(), name)) {
                return found;
            }
        }
        return nullptr;
    }

private:
    TypeRegistry registry_;
    std::unique_ptr<World> world_;
    std::vector<LogEntry> logs_;
};

}  // namespace engine::testing
