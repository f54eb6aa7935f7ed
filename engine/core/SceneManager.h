#pragma once
// Scene loading. SceneSystem is the per-world state; SceneManager is the static face game code
// calls, acting on the current world. Loads and unloads take effect at the start of the next
// frame, never inside the call.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/callbacks/CallbackList.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

class World;
class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Builds a scene's objects into `scene` (objects created without a parent land there). Returns
// false after logging what was wrong; the scene is then discarded whole.
using SceneSource = std::function<bool(Scene scene)>;

class SceneSystem {
public:
    explicit SceneSystem(World& world);
    ~SceneSystem();

    // Scene sources by name: builders in code, or the data layer's scene files.
    void Register(const std::string& name, SceneSource source);
    bool HasSource(const std::string& name) const;
    // Consulted when no source is registered under a name (the data layer's scene index).
    void SetFallbackSource(std::function<SceneSource(const std::string&)> resolver);

    // Unknown names fail the operation with an error log when it is due.
    AsyncOperation LoadSceneAsync(const std::string& name,
                                  LoadSceneMode mode = LoadSceneMode::Single);
    // Resolves the name now, to the earliest loaded instance; throws ArgumentError when no scene
    // of that name is loaded.
    AsyncOperation UnloadSceneAsync(const std::string& name);
    AsyncOperation UnloadSceneAsync(Scene scene);

    // Raised after a scene's objects were created and their components awoken and enabled,
    // before any of their Start steps.
    CallbackList<Scene, LoadSceneMode> sceneLoaded;
    CallbackList<Scene> sceneUnloaded;

    Scene GetActiveScene() const;
    // False when the scene is not loaded.
    bool SetActiveScene(Scene scene);
    int sceneCount() const { return static_cast<int>(loaded_.size()); }
    Scene GetSceneAt(int index) const;
    // The earliest loaded instance of that name, or an invalid scene.
    Scene GetSceneByName(const std::string& name) const;
    bool IsLoaded(const std::string& name) const { return GetSceneByName(name).isLoaded(); }
    Scene keepAliveScene();
    // Loaded scenes in load order, keep-alive scene last when it exists.
    void GetAllScenes(std::vector<Scene>& out) const;

    // Creates an empty loaded scene at once (tools and tests that build a scene in code).
    Scene CreateScene(const std::string& name);

    // The scene that objects without a parent go to: the one being built, else the active one
    // (created on demand as "Untitled" when nothing is loaded).
    Scene DefaultSceneForNewObjects();

    // Engine internals, called by the World at the start of each frame.
    void ProcessPending();
    void UnloadAllForShutdown();
    void MoveToKeepAlive(GameObject& root);

private:
    struct Pending {
        enum class Kind { Load, Unload } kind;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Additive;
        std::shared_ptr<detail::SceneData> scene;
        AsyncOperation operation;
    };

    void DoLoad(Pending& pending);
    void DoUnload(std::shared_ptr<detail::SceneData> scene);
    SceneSource FindSource(const std::string& name) const;

    World& world_;
    std::vector<std::pair<std::string, SceneSource>> sources_;
    std::function<SceneSource(const std::string&)> fallback_;
    std::vector<Pending> pending_;
    std::vector<std::shared_ptr<detail::SceneData>> loaded_;
    std::shared_ptr<detail::SceneData> keepAlive_;
    std::shared_ptr<detail::SceneData> active_;
    std::shared_ptr<detail::SceneData> building_;
    uint64_t nextId_ = 1;
};

class SceneManager {
public:
    static AsyncOperation LoadSceneAsync(const std::string& name,
                                         LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation UnloadSceneAsync(const std::string& name);
    static AsyncOperation UnloadSceneAsync(Scene scene);
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static CallbackList<Scene, LoadSceneMode>& sceneLoaded();
    static CallbackList<Scene>& sceneUnloaded();
};

}  // namespace engine
