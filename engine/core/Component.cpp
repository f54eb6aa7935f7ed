/*
 * Keeps a component's active state in step with its own flag and its object's, and tears the
 * component down. SetEnabled and the owning GameObject both go through RefreshActiveState, which
 * tells the World first and then runs OnEnable or OnDisable. AttachInternal must come first, since
 * the other calls reach the World through the owner.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"
#include "engine/routines/Routine.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::AttachInternal(GameObject* owner, StepMask steps, int executionOrder) {
    gameObject_ = owner;
    steps_ = steps;
    executionOrder_ = executionOrder;
    SetName(owner->name());
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    RefreshActiveState();
}

void Component::RefreshActiveState() {
    // Before awoken_ is set, SetEnabled only stores its flag; neither OnEnable nor OnDisable runs.
    if (!awoken_ || destroying_) {
        return;
    }
    const bool now = enabled_ && gameObject_->activeInHierarchy();
    if (now == activeAndEnabled_) {
        return;
    }
    // Stored before the step runs, so a SetEnabled(false) inside OnEnable sees a real change and
    // runs OnDisable before returning.
    activeAndEnabled_ = now;
    World& world = gameObject_->world();
    if (now) {
        world.OnActivated(this);
        world.CallStep(this, &Component::OnEnable, "OnEnable");
    } else {
        world.OnDeactivated(this);
        world.CallStep(this, &Component::OnDisable, "OnDisable");
    }
}

Coroutine Component::StartCoroutine(Routine routine) {
    // A disabled component on an active object may still start routines; only the object's state
    // counts.
    if (!gameObject_->activeInHierarchy() || destroying_) {
        Log::Error("Coroutine couldn't be started because the game object '" + gameObject_->name() +
                       "' is inactive.",
                   this);
        return {};
    }
    return gameObject_->world().routines().Start(std::move(routine), this);
}

void Component::StopCoroutine(const Coroutine& routine) {
    if (routine) {
        gameObject_->world().routines().Stop(routine.id);
    }
}

void Component::StopAllCoroutines() {
    gameObject_->world().routines().StopAll(this);
}

void Component::DestroyNow() {
    if (destroying_) {
        return;
    }
    if (dynamic_cast<Transform*>(this) != nullptr) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its GameObject instead.",
                   this);
        return;
    }
    if (gameObject_->destroying()) {
        return;  // goes with its object
    }
    // Set before the steps, so a DestroyNow or SetEnabled call made from OnDisable or OnDestroy
    // does not run them again.
    destroying_ = true;
    World& world = gameObject_->world();
    if (activeAndEnabled_) {
        activeAndEnabled_ = false;
        world.OnDeactivated(this);
        world.CallStep(this, &Component::OnDisable, "OnDisable");
    }
    if (awoken_) {
        world.CallStep(this, &Component::OnDestroy, "OnDestroy");
    }
    world.routines().StopAll(this);
    world.OnDestroyed(this);
    MarkDestroyed();
    // Erases the owning pointer and so deletes this component; no member may be touched
    // afterwards.
    gameObject_->RemoveComponentInternal(this);
}

}  // namespace engine
