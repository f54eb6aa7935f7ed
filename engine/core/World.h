#pragma once
// World: the running game. Owns time, the random generator, the log, scenes, routines and the
// engine systems (physics, animation, rendering, services) that plug into the frame. Tests
// create a fresh World each. World::Current() is the one access point static-style calls use.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

class Component;
class GameObject;
class Object;
class World;

// An engine system that takes part in the frame. Hooks run in the frame order of
// docs/engine-lifecycle.md; systems run in the order they were added.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // After every component's FixedUpdate in one fixed step: the physics step and its messages.
    virtual void FixedStep(World&) {}
    // After routines: animators.
    virtual void AfterRoutines(World&) {}
    // After LateUpdate: cameras.
    virtual void AfterLateUpdate(World&) {}
    virtual void Render(World&) {}
    // After deferred destruction: preference flush and the like.
    virtual void EndOfFrame(World&) {}
    // Once, when the world shuts down, after every scene was unloaded.
    virtual void Shutdown(World&) {}
};

struct WorldSettings {
    float fixedDeltaTime = 0.02f;
    bool logToStderr = true;
    LogLevel logLevel = LogLevel::Info;
};

class World {
public:
    explicit World(WorldSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that static-style calls (Time, Random, SceneManager, Log) act on: the latest
    // one made current, which a new World is.
    static World* Current();
    void MakeCurrent();

    // Steps one frame of `realDeltaSeconds` of real time.
    void Step(float realDeltaSeconds);
    // Unloads every scene (OnDisable/OnDestroy run) and shuts systems down. Also run by the
    // destructor; safe to call twice.
    void Shutdown();

    Logger& logger() { return logger_; }
    TimeState& time() { return time_; }
    RandomGenerator& random() { return random_; }
    SceneSystem& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }

    // May be called from inside a hook (components create their system on first use): hooks
    // walk the list by index, so a system added meanwhile joins the walk in progress.
    template <typename T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back(std::move(system));
        return ref;
    }
    template <typename T>
    T* GetSystem() const {
        for (const auto& system : systems_) {
            if (auto* typed = dynamic_cast<T*>(system.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    // Every live component of type T (subclasses included) across loaded scenes, in hierarchy
    // order; inactive ones too when asked.
    template <typename T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;

    // Engine internals.
    void ScheduleDestroy(Object* object);
    void OnActivated(Component* component);
    void OnDeactivated(Component* component);
    void OnDestroyed(Component* component);
    // While a batch is open, components that should awake wait; closing the outermost batch
    // awakes and enables them by execution order, then creation order.
    void BeginActivationBatch();
    void EndActivationBatch();
    bool batching() const { return batchDepth_ > 0; }
    void QueueAwake(Component* component);
    // OnDisable of the enabled components of one object, then OnDestroy of the awoken ones.
    void RunComponentDestroySteps(GameObject& object);
    void CallStep(Component* component, void (Component::*step)(), const char* stepName);
    void AwakeNow(Component* component);
    void ReportException(const Component* component, const char* where,
                         const std::exception& error);
    void ForEachRoot(const std::function<void(GameObject&)>& visit,
                     bool includeKeepAlive = true) const;
    bool shuttingDown() const { return shuttingDown_; }

private:
    class PhaseList {
    public:
        void Add(Component* component);
        void Remove(Component* component);
        void Run(World& world, void (Component::*step)(), const char* stepName);
        bool empty() const { return items_.empty(); }
        std::size_t size() const { return items_.size(); }

    private:
        void Insert(Component* component);
        void ApplyPending();
        std::vector<Component*> items_;
        std::vector<Component*> pendingAdds_;
        bool walking_ = false;
        bool hasHoles_ = false;
    };

    void RunPendingStarts();
    // Adds a started, active and enabled component to the lists of the steps it implements.
    void JoinPhases(Component* component);
    void RunFixedSteps();
    void RunDeferredDestroys();

    Logger logger_;
    TimeState time_;
    RandomGenerator random_;
    SceneSystem scenes_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;

    PhaseList fixedUpdate_;
    PhaseList update_;
    PhaseList lateUpdate_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startsRunning_;
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<Ref<Object>> destroyingNow_;
    std::vector<Component*> batch_;
    int batchDepth_ = 0;
    uint64_t nextActivationSerial_ = 1;
    double fixedAccumulator_ = 0.0;
    bool shuttingDown_ = false;
    bool shutDown_ = false;
    World* previousCurrent_ = nullptr;
};

// Opens an activation batch for its lifetime.
class ActivationBatch {
public:
    explicit ActivationBatch(World& world) : world_(world) { world_.BeginActivationBatch(); }
    ~ActivationBatch() { world_.EndActivationBatch(); }
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;

private:
    World& world_;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

namespace detail {
template <typename T>
void CollectInTree(const GameObject& object, std::vector<T*>& out, bool includeInactive) {
    object.GetComponentsInChildren<T>(out, includeInactive);
}
}  // namespace detail

template <typename T>
void World::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    ForEachRoot([&](GameObject& root) { detail::CollectInTree<T>(root, out, includeInactive); });
}

template <typename T>
T* World::FindObjectOfType(bool includeInactive) const {
    std::vector<T*> found;
    FindObjectsOfType<T>(found, includeInactive);
    return found.empty() ? nullptr : found.front();
}

// Static-style queries on the current world.
template <typename T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) {
    World::Current()->FindObjectsOfType<T>(out, includeInactive);
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current()->FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
