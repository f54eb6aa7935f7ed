/*
 * Loads, unloads and keeps track of a world's scenes. Load and unload requests are queued with an
 * AsyncOperation, and ProcessPending later runs them in order through DoLoad and DoUnload and
 * completes the operations. Scene state is shared SceneData: loaded_ keeps it in load order,
 * active_ is the default target for new objects, building_ overrides that while a source runs, and
 * the keep-alive scene is held apart from loaded_. The static SceneManager functions forward to
 * the current world's SceneSystem.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

SceneSystem::SceneSystem(World& world) : world_(world) {}
SceneSystem::~SceneSystem() = default;

void SceneSystem::Register(const std::string& name, SceneSource source) {
    for (auto& entry : sources_) {
        if (entry.first == name) {
            // Registering a name again replaces its source, so a name has at most one entry.
            entry.second = std::move(source);
            return;
        }
    }
    sources_.emplace_back(name, std::move(source));
}

bool SceneSystem::HasSource(const std::string& name) const {
    // Also true for a name that only the fallback can resolve, and asking runs the fallback.
    return static_cast<bool>(FindSource(name));
}

void SceneSystem::SetFallbackSource(std::function<SceneSource(const std::string&)> resolver) {
    fallback_ = std::move(resolver);
}

SceneSource SceneSystem::FindSource(const std::string& name) const {
    for (const auto& entry : sources_) {
        if (entry.first == name) {
            return entry.second;
        }
    }
    // An empty SceneSource tests false, which is how HasSource and DoLoad recognise an unknown
    // name.
    return fallback_ ? fallback_(name) : SceneSource();
}

AsyncOperation SceneSystem::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    Pending pending{Pending::Kind::Load, name, mode, nullptr, AsyncOperation()};
    // Copied before pending is moved into the queue, since the moved-from entry cannot be relied
    // on afterwards.
    AsyncOperation operation = pending.operation;
    pending_.push_back(std::move(pending));
    return operation;
}

AsyncOperation SceneSystem::UnloadSceneAsync(const std::string& name) {
    Scene scene = GetSceneByName(name);
    if (!scene.isLoaded()) {
        throw ArgumentError("Scene to unload is invalid: \"" + name + "\" is not loaded.");
    }
    return UnloadSceneAsync(scene);
}

AsyncOperation SceneSystem::UnloadSceneAsync(Scene scene) {
    // isLoaded() must be tested first, because data() is null for an invalid scene. The keep-alive
    // scene counts as loaded, so its own flag is needed to refuse it.
    if (!scene.isLoaded() || scene.data()->keepAlive) {
        throw ArgumentError("Scene to unload is invalid: \"" + scene.name() +
                            "\" is not a loaded scene.");
    }
    // The shared pointer keeps the scene data valid until the request is due, even if something
    // else unloads the scene first.
    Pending pending{Pending::Kind::Unload, scene.name(), LoadSceneMode::Additive, scene.shared(),
                    AsyncOperation()};
    AsyncOperation operation = pending.operation;
    pending_.push_back(std::move(pending));
    return operation;
}

void SceneSystem::ProcessPending() {
    if (pending_.empty()) {
        return;
    }
    // Requests made while these run wait for the next frame.
    std::vector<Pending> due;
    // Swapping also protects the loop: a handler or source that queues a request appends to
    // pending_, not to the vector being walked.
    due.swap(pending_);
    for (Pending& pending : due) {
        if (pending.kind == Pending::Kind::Load) {
            DoLoad(pending);
        } else {
            // The scene may be gone by now, through a second unload request or an earlier Single
            // load in the same batch. The operation then completes without raising sceneUnloaded
            // again.
            if (pending.scene->loaded) {
                DoUnload(pending.scene);
            }
            pending.operation.Complete();
        }
    }
}

void SceneSystem::DoLoad(Pending& pending) {
    // Looked up before anything is unloaded, so a Single load of an unknown name leaves the
    // current scenes in place.
    SceneSource source = FindSource(pending.name);
    if (!source) {
        const std::string error =
            "Scene \"" + pending.name + "\" cannot be loaded: there is no scene of that name.";
        Log::Error(error);
        pending.operation.Complete(true, error);
        return;
    }
    if (pending.mode == LoadSceneMode::Single) {
        // Walks a copy because DoUnload erases from loaded_. The loaded test skips a scene that
        // was unloaded while an earlier one was being taken down.
        auto loaded = loaded_;
        for (const auto& scene : loaded) {
            if (scene->loaded) {
                DoUnload(scene);
            }
        }
    }

    auto data = std::make_shared<detail::SceneData>();
    data->name = pending.name;
    data->id = nextId_++;
    data->loaded = true;
    loaded_.push_back(data);
    // With scene A active, loading B as Additive leaves A active, while Single makes B active.
    // This happens before the source runs, so B can already be active while it is being built.
    if (!active_ || pending.mode == LoadSceneMode::Single) {
        active_ = data;
    }

    bool ok = false;
    std::string error;
    {
        // The block decides when the batch ends: after a failed scene has been torn down, but
        // before sceneLoaded is raised, whose handlers expect awoken objects.
        ActivationBatch batch(world_);
        // Sends objects created without a parent to this scene, even when an additive load leaves
        // another scene active.
        building_ = data;
        try {
            ok = source(Scene(data));
            if (!ok) {
                // Not logged here, since a source that returns false has to log the reason itself;
                // an exception is logged in the catch below.
                error = "Scene \"" + pending.name + "\" failed to load.";
            }
        } catch (const std::exception& e) {
            error = "Scene \"" + pending.name + "\" failed to load: " + e.what();
            Log::Error(error);
        }
        // Reached after a caught exception too; left set, it would keep drawing new objects into
        // this scene.
        building_ = nullptr;
        if (!ok) {
            // Nothing of a failed scene stays: its objects never awoke, so no step runs.
            while (!data->roots.empty()) {
                Object::DestroyImmediate(data->roots.back().get());
            }
            data->loaded = false;
            std::erase(loaded_, data);
            if (active_ == data) {
                // Falls back to the earliest loaded scene. After a failed Single load the former
                // scenes are already gone, so there may be none.
                active_ = loaded_.empty() ? nullptr : loaded_.front();
            }
        }
    }
    if (!ok) {
        pending.operation.Complete(true, error);
        return;
    }
    sceneLoaded.Invoke(Scene(data), pending.mode);
    pending.operation.Complete();
}

// Takes the pointer by value so the data outlives its removal from loaded_ and active_ and can
// still be passed to sceneUnloaded.
void SceneSystem::DoUnload(std::shared_ptr<detail::SceneData> scene) {
    while (!scene->roots.empty()) {
        GameObject* root = scene->roots.back().get();
        Object::DestroyImmediate(root);
        // A root still at the back was not removed by the call. Dropping its entry here lets the
        // loop go on instead of meeting the same root forever.
        if (!scene->roots.empty() && scene->roots.back().get() == root) {
            scene->roots.back().release();  // already dying further up the stack, which frees it
            scene->roots.pop_back();
        }
    }
    scene->loaded = false;
    std::erase(loaded_, scene);
    if (active_ == scene) {
        active_ = loaded_.empty() ? nullptr : loaded_.front();
    }
    // Handlers receive a handle that still has its name and id but is no longer loaded and has no
    // roots.
    sceneUnloaded.Invoke(Scene(scene));
}

void SceneSystem::UnloadAllForShutdown() {
    // Requests still queued are dropped without being run.
    pending_.clear();
    while (!loaded_.empty()) {
        // A copy: DoUnload erases the vector's element, which may be the last owner.
        const std::shared_ptr<detail::SceneData> scene = loaded_.back();
        DoUnload(scene);
    }
    // Goes last, so keep-alive objects outlast those of the ordinary scenes. It needs its own step
    // because it is not in loaded_.
    if (keepAlive_) {
        auto keep = keepAlive_;
        DoUnload(keep);
        keepAlive_.reset();
    }
}

Scene SceneSystem::GetActiveScene() const {
    return Scene(active_);
}

bool SceneSystem::SetActiveScene(Scene scene) {
    // Refusing the keep-alive scene stops new parentless objects from landing there by default.
    if (!scene.isLoaded() || scene.data()->keepAlive) {
        return false;
    }
    active_ = scene.shared();
    return true;
}

Scene SceneSystem::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) {
        throw ArgumentOutOfRangeError("Scene index " + std::to_string(index) + " is out of range.");
    }
    return Scene(loaded_[static_cast<std::size_t>(index)]);
}

Scene SceneSystem::GetSceneByName(const std::string& name) const {
    for (const auto& scene : loaded_) {
        if (scene->name == name) {
            return Scene(scene);
        }
    }
    return Scene();
}

Scene SceneSystem::keepAliveScene() {
    // Made on first use and kept out of loaded_, so sceneCount, GetSceneAt, GetSceneByName and
    // Single loads all pass it by.
    if (!keepAlive_) {
        keepAlive_ = std::make_shared<detail::SceneData>();
        keepAlive_->name = "DontDestroyOnLoad";
        keepAlive_->id = nextId_++;
        keepAlive_->loaded = true;
        keepAlive_->keepAlive = true;
    }
    return Scene(keepAlive_);
}

void SceneSystem::GetAllScenes(std::vector<Scene>& out) const {
    for (const auto& scene : loaded_) {
        out.emplace_back(scene);
    }
    if (keepAlive_) {
        out.emplace_back(keepAlive_);
    }
}

Scene SceneSystem::CreateScene(const std::string& name) {
    auto data = std::make_shared<detail::SceneData>();
    data->name = name;
    data->id = nextId_++;
    data->loaded = true;
    loaded_.push_back(data);
    if (!active_) {
        active_ = data;
    }
    return Scene(data);
}

Scene SceneSystem::DefaultSceneForNewObjects() {
    if (building_) {
        return Scene(building_);
    }
    if (!active_) {
        return CreateScene("Untitled");
    }
    return Scene(active_);
}

void SceneSystem::MoveToKeepAlive(GameObject& root) {
    Scene from = root.scene();
    Scene to = keepAliveScene();
    if (from == to || !from.IsValid()) {
        return;
    }
    auto& roots = from.data()->roots;
    auto it =
        std::find_if(roots.begin(), roots.end(), [&](const auto& o) { return o.get() == &root; });
    // Only an object listed among its scene's roots can move; for one that has a parent the call
    // changes nothing.
    if (it == roots.end()) {
        return;
    }
    // Ownership is taken out before the erase, which would otherwise destroy the object along with
    // its entry.
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    root.SetSceneInternal(to.shared());
    to.data()->roots.push_back(std::move(owned));
}

namespace {
SceneSystem& Current() {
    World* world = World::Current();
    // Unlike Random and Time, there is no idle state to fall back on, so calls without a world
    // throw.
    if (world == nullptr) {
        throw EngineError("SceneManager needs a running World.");
    }
    return world->scenes();
}
}  // namespace

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Current().LoadSceneAsync(name, mode);
}
AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) {
    return Current().UnloadSceneAsync(name);
}
AsyncOperation SceneManager::UnloadSceneAsync(Scene scene) {
    return Current().UnloadSceneAsync(scene);
}
Scene SceneManager::GetActiveScene() {
    return Current().GetActiveScene();
}
bool SceneManager::SetActiveScene(Scene scene) {
    return Current().SetActiveScene(scene);
}
Scene SceneManager::GetSceneByName(const std::string& name) {
    return Current().GetSceneByName(name);
}
int SceneManager::sceneCount() {
    return Current().sceneCount();
}
Scene SceneManager::GetSceneAt(int index) {
    return Current().GetSceneAt(index);
}
CallbackList<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return Current().sceneLoaded;
}
CallbackList<Scene>& SceneManager::sceneUnloaded() {
    return Current().sceneUnloaded;
}

}  // namespace engine
