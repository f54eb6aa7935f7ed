/*
 * Drives one frame at a time and moves components through awake, start, per-phase updates and
 * destruction. Activation queues a component for Start; once started, it joins the phase lists for
 * the steps it implements, and deactivation takes it out. Hooks may create, disable or destroy
 * components at any point, so lists being walked are swapped out, blanked with nulls or held
 * through Ref handles instead of being erased in place. CallStep catches what hooks throw, which
 * lets the surrounding loops finish their bookkeeping.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
World* g_current = nullptr;
}  // namespace

// Remembers the world that was current so the destructor can put it back.
World::World(WorldSettings settings) : scenes_(*this), routines_(*this) {
    time_.fixedDeltaTime = settings.fixedDeltaTime;
    logger_.SetLevel(settings.logLevel);
    logger_.SetStderrEnabled(settings.logToStderr);
    previousCurrent_ = g_current;
    g_current = this;
    pendingStart_.reserve(256);
    startsRunning_.reserve(256);
    pendingDestroy_.reserve(64);
    destroyingNow_.reserve(64);
}

// Makes this world current during teardown, so static-style calls from OnDisable, OnDestroy and
// system shutdown reach it. Afterwards the world that was current is restored, or the one from
// before construction if this world was current itself.
World::~World() {
    World* before = g_current;
    g_current = this;
    Shutdown();
    systems_.clear();
    g_current = before == this ? previousCurrent_ : before;
}

World* World::Current() {
    return g_current;
}

void World::MakeCurrent() {
    g_current = this;
}

void World::Shutdown() {
    if (shutDown_) {
        return;
    }
    // Set before scenes unload, so that ScheduleDestroy destroys at once; no later frame would
    // empty its queue.
    shuttingDown_ = true;
    scenes_.UnloadAllForShutdown();
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->Shutdown(*this);
    }
    shutDown_ = true;
}

// The order is fixed: clocks, scene loads, starts, fixed steps, Update, routines, LateUpdate,
// rendering, deferred destruction, end of frame. A bad frame length is logged and counts as 0, but
// the frame still runs.
void World::Step(float realDeltaSeconds) {
    g_current = this;
    if (!std::isfinite(realDeltaSeconds) || realDeltaSeconds < 0.0f) {
        Log::Error("World::Step: frame length must be finite and at least 0; using 0.");
        realDeltaSeconds = 0.0f;
    }
    TimeState& t = time_;
    t.unscaledDeltaTime = realDeltaSeconds;
    t.deltaTime = realDeltaSeconds * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += realDeltaSeconds;
    t.smoothDeltaTime =
        t.frameCount == 0 ? t.deltaTime : t.smoothDeltaTime * 0.8f + t.deltaTime * 0.2f;
    // Must follow the smoothing above, which uses a count of 0 to seed itself from the first
    // frame. Later frames blend: a smoothed 0.02 and a new 0.04 give 0.024.
    ++t.frameCount;

    // Starts due this frame are those pending before the scene loads below: components that a
    // load creates and enables start in the next frame.
    startsRunning_.swap(pendingStart_);
    scenes_.ProcessPending();
    RunPendingStarts();
    RunFixedSteps();
    update_.Run(*this, &Component::Update, "Update");
    routines_.ResumeFrame();
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->AfterRoutines(*this);
    }
    lateUpdate_.Run(*this, &Component::LateUpdate, "LateUpdate");
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->AfterLateUpdate(*this);
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->Render(*this);
    }
    // Runs after rendering, so an object scheduled for destruction during Update still takes part
    // in this frame's LateUpdate and Render.
    RunDeferredDestroys();
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->EndOfFrame(*this);
    }
}

// Turns frame time into whole steps and carries the rest over. With a step of 0.02, a 0.05 frame
// runs two steps and leaves 0.01; a following 0.03 frame then makes 0.04 and runs two more.
void World::RunFixedSteps() {
    TimeState& t = time_;
    fixedAccumulator_ += std::min(t.deltaTime, t.maximumDeltaTime);
    const double step = t.fixedDeltaTime;
    // A hair of tolerance keeps 1/50 s frames from missing a step to rounding.
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        t.inFixedStep = true;
        t.fixedTime += step;
        // At a time scale of 0.5, a 0.02 step covers 0.04 unscaled seconds. The test avoids
        // dividing by zero when time is stopped.
        t.fixedUnscaledTime += t.timeScale > 0.0f ? step / t.timeScale : step;
        ++t.fixedStepCount;
        fixedUpdate_.Run(*this, &Component::FixedUpdate, "FixedUpdate");
        for (std::size_t i = 0; i < systems_.size(); ++i) {
            systems_[i]->FixedStep(*this);
        }
        routines_.ResumeAfterFixedStep();
        t.inFixedStep = false;
    }
}

void World::RunPendingStarts() {
    if (startsRunning_.empty()) {
        return;
    }
    // Destroyed components leave null slots, which the comparison must tolerate. The stable sort
    // keeps activation order among equal execution orders.
    std::stable_sort(startsRunning_.begin(), startsRunning_.end(), [](Component* a, Component* b) {
        const int oa = a != nullptr ? a->executionOrder_ : 0;
        const int ob = b != nullptr ? b->executionOrder_ : 0;
        return oa < ob;
    });
    for (std::size_t i = 0; i < startsRunning_.size(); ++i) {
        Component* c = startsRunning_[i];
        if (c == nullptr) {
            continue;
        }
        // Cleared even when the component is skipped below, so one that was disabled before its
        // Start can be queued again when it is next activated.
        c->inPendingStart_ = false;
        if (!c->activeAndEnabled_ || c->started_) {
            continue;
        }
        // Set before the call, so a Start that throws is not tried again.
        c->started_ = true;
        if ((c->steps_ & kStepStart) != 0) {
            CallStep(c, &Component::Start, "Start");
        }
        // Start may have disabled or destroyed it (destruction clears this slot).
        if (startsRunning_[i] != nullptr && c->activeAndEnabled_) {
            JoinPhases(c);
        }
    }
    startsRunning_.clear();
}

void World::RunDeferredDestroys() {
    // Destroy steps may schedule more destruction; those go in the same pass.
    for (int guard = 0; guard < 64 && !pendingDestroy_.empty(); ++guard) {
        // Swapping lets destroy hooks append to pendingDestroy_ without disturbing this walk. Each
        // round handles what the previous one scheduled; after 64 rounds, anything left waits for
        // the next frame.
        destroyingNow_.swap(pendingDestroy_);
        for (Ref<Object>& object : destroyingNow_) {
            // An entry may be gone already, for example when the same object was scheduled twice.
            if (object) {
                Object::DestroyImmediate(object.get());
            }
        }
        destroyingNow_.clear();
    }
}

void World::ScheduleDestroy(Object* object) {
    if (shuttingDown_) {
        Object::DestroyImmediate(object);
        return;
    }
    pendingDestroy_.emplace_back(object);
}

void World::OnActivated(Component* c) {
    c->activationSerial_ = nextActivationSerial_++;
    if (!c->started_) {
        // The flag keeps a component that is toggled several times before its Start from being
        // queued more than once.
        if (!c->inPendingStart_) {
            c->inPendingStart_ = true;
            pendingStart_.push_back(c);
        }
        return;
    }
    JoinPhases(c);
}

void World::JoinPhases(Component* c) {
    if ((c->steps_ & kStepFixedUpdate) != 0) {
        fixedUpdate_.Add(c);
    }
    if ((c->steps_ & kStepUpdate) != 0) {
        update_.Add(c);
    }
    if ((c->steps_ & kStepLateUpdate) != 0) {
        lateUpdate_.Add(c);
    }
}

void World::OnDeactivated(Component* c) {
    // A component that has not started is in no phase list. It stays in the start queue, where
    // RunPendingStarts skips it if it is still inactive.
    if (!c->started_) {
        return;
    }
    if ((c->steps_ & kStepFixedUpdate) != 0) {
        fixedUpdate_.Remove(c);
    }
    if ((c->steps_ & kStepUpdate) != 0) {
        update_.Remove(c);
    }
    if ((c->steps_ & kStepLateUpdate) != 0) {
        lateUpdate_.Remove(c);
    }
}

// The queues hold raw pointers, so each trace must go before the component is freed. Slots are
// nulled, not erased, because startsRunning_ may be in the middle of an indexed walk. That list is
// searched regardless of inPendingStart_, which is already cleared by the time Start runs.
void World::OnDestroyed(Component* c) {
    OnDeactivated(c);
    if (c->inPendingStart_) {
        std::replace(pendingStart_.begin(), pendingStart_.end(), c,
                     static_cast<Component*>(nullptr));
        c->inPendingStart_ = false;
    }
    std::replace(startsRunning_.begin(), startsRunning_.end(), c, static_cast<Component*>(nullptr));
    if (c->pendingAwake_) {
        std::replace(batch_.begin(), batch_.end(), c, static_cast<Component*>(nullptr));
        c->pendingAwake_ = false;
    }
}

void World::BeginActivationBatch() {
    ++batchDepth_;
}

void World::EndActivationBatch() {
    if (--batchDepth_ > 0) {
        return;
    }
    // Only the outermost close gets here. The batch moves to a local, so an Awake that opens
    // another batch fills an empty batch_ and closes it independently.
    std::vector<Component*> batch;
    batch.swap(batch_);
    // Components destroyed while the batch was open left nulls, which the sort below would
    // dereference.
    std::erase(batch, nullptr);
    std::stable_sort(batch.begin(), batch.end(), [](Component* a, Component* b) {
        return a->executionOrder_ < b->executionOrder_;
    });
    // Handles replace raw pointers because one component's Awake may destroy another further down
    // the list.
    std::vector<Ref<Component>> handles(batch.begin(), batch.end());
    for (Ref<Component>& c : handles) {
        if (!c) {
            continue;
        }
        c->pendingAwake_ = false;
        // A component under an inactive object is passed over with its flag cleared, so it can be
        // queued again later.
        if (!c->awoken_ && c->gameObject().activeInHierarchy()) {
            AwakeNow(c.get());
        }
    }
}

void World::QueueAwake(Component* c) {
    if (c->pendingAwake_ || c->awoken_) {
        return;
    }
    c->pendingAwake_ = true;
    batch_.push_back(c);
}

void World::AwakeNow(Component* c) {
    if (c->awoken_ || c->destroying_) {
        return;
    }
    // Marked before the call, so a nested attempt to awake the same component returns early.
    c->awoken_ = true;
    c->pendingAwake_ = false;
    Ref<Component> alive(c);
    if ((c->steps_ & kStepAwake) != 0) {
        CallStep(c, &Component::Awake, "Awake");
    }
    // Awake may have destroyed its own component; the handle is tested before the pointer is used
    // again.
    if (alive) {
        c->RefreshActiveState();
    }
}

// Two passes, so every OnDisable on the object comes before the first OnDestroy. The transform is
// left out of both. Handles are collected first because a hook may remove components from the
// object.
void World::RunComponentDestroySteps(GameObject& object) {
    std::vector<Ref<Component>> components;
    components.reserve(object.components_.size());
    for (const auto& c : object.components_) {
        if (c.get() != object.transform_) {
            components.emplace_back(c.get());
        }
    }
    for (Ref<Component>& c : components) {
        if (c && c->activeAndEnabled_) {
            c->activeAndEnabled_ = false;
            OnDeactivated(c.get());
            CallStep(c.get(), &Component::OnDisable, "OnDisable");
        }
    }
    for (Ref<Component>& c : components) {
        if (!c || c->destroying_) {
            continue;
        }
        // Keeps AwakeNow and a nested pass over the same object from handling this component
        // again.
        c->destroying_ = true;
        if (c->awoken_) {
            CallStep(c.get(), &Component::OnDestroy, "OnDestroy");
        }
        routines_.StopAll(c.get());
        OnDestroyed(c.get());
    }
}

// Exceptions stop here, so one failing component does not cost the others their turn.
// PhaseList::Run depends on this too: an escaping exception would leave walking_ set.
void World::CallStep(Component* component, void (Component::*step)(), const char* stepName) {
    try {
        (component->*step)();
    } catch (const std::exception& e) {
        ReportException(component, stepName, e);
    } catch (...) {
        Log::Error(std::string("Unknown exception in ") + stepName, component);
    }
}

void World::ReportException(const Component* component, const char* where,
                            const std::exception& error) {
    Log::Error(std::string("Exception in ") + where + ": " + error.what(), component);
}

// Roots are gathered into a local list per scene before being visited, so a visit may reorder
// them. The pointers are raw, so a root must stay alive until its turn.
void World::ForEachRoot(const std::function<void(GameObject&)>& visit,
                        bool includeKeepAlive) const {
    std::vector<Scene> scenes;
    const_cast<SceneSystem&>(scenes_).GetAllScenes(scenes);
    for (const Scene& scene : scenes) {
        if (!includeKeepAlive && scene.data()->keepAlive) {
            continue;
        }
        std::vector<GameObject*> roots;
        scene.GetRootGameObjects(roots);
        for (GameObject* root : roots) {
            visit(*root);
        }
    }
}

// --- phase lists ---------------------------------------------------------------------------

void World::PhaseList::Insert(Component* c) {
    auto at =
        std::upper_bound(items_.begin(), items_.end(), c, [](Component* value, Component* item) {
            return value->executionOrder() < item->executionOrder();
        });
    items_.insert(at, c);
}

void World::PhaseList::Add(Component* c) {
    // Inserting during a walk would shift items, causing some to run twice, so additions wait
    // until the walk ends and first run in the next one.
    if (walking_) {
        pendingAdds_.push_back(c);
    } else {
        Insert(c);
    }
}

void World::PhaseList::Remove(Component* c) {
    // Covers a component that was added and removed again within the same walk.
    std::erase(pendingAdds_, c);
    if (walking_) {
        // Leaves a hole so indexes stay valid; a component removed before its turn is not called.
        std::replace(items_.begin(), items_.end(), c, static_cast<Component*>(nullptr));
        hasHoles_ = true;
    } else {
        std::erase(items_, c);
    }
}

void World::PhaseList::Run(World& world, void (Component::*step)(), const char* stepName) {
    walking_ = true;
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = items_[i]) {
            world.CallStep(c, step, stepName);
        }
    }
    walking_ = false;
    ApplyPending();
}

void World::PhaseList::ApplyPending() {
    // Holes go first, since Insert compares execution orders and would dereference a null.
    if (hasHoles_) {
        std::erase(items_, nullptr);
        hasHoles_ = false;
    }
    for (Component* c : pendingAdds_) {
        Insert(c);
    }
    pendingAdds_.clear();
}

}  // namespace engine
