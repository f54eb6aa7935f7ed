/*
 * Runs a one-layer state machine for a game object: parameters set by game code choose the
 * transitions, and the current state drives curves and behaviour callbacks. The controller holds
 * the shared description, while parameter values, state and time belong to each animator. Access
 * goes through EnsureBound, which starts afresh when the controller or its revision has changed.
 * Advance then works in a fixed order: pending enter callbacks, time, curves, update callbacks and
 * at most one transition. Callbacks may replace the controller or destroy the animator, so Advance
 * stops as soon as CallBehaviours returns false.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <string>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Lives as long as the program, so parameters() can return a reference even without a controller.
const std::vector<AnimatorControllerParameter> kNoParameters;

// With boolLike set, wanted is ignored and both Bool and Trigger pass, since both keep their value
// in boolValue.
bool KindFits(AnimatorControllerParameterType actual, AnimatorControllerParameterType wanted,
              bool boolLike) {
    if (boolLike) {
        return actual == AnimatorControllerParameterType::Bool ||
               actual == AnimatorControllerParameterType::Trigger;
    }
    return actual == wanted;
}

}  // namespace

void Animator::Awake() {
    // Bound at creation so parameters can be read and written before the first update.
    EnsureBound();
}

void Animator::OnEnable() {
    system_ = &AnimatorSystem::Of(gameObject().world());
    system_->Add(this);
    // Enabling restarts the state machine from its default state; parameter values stay.
    if (EnsureBound()) {
        // Needed even after EnsureBound: on re-enabling, the controller is usually unchanged and
        // EnsureBound leaves the old state in place.
        state_ = bound_->defaultStateIndex();
        normalizedTime_ = 0.0f;
        // The enter callbacks wait for the next Advance. A negative index means there is no
        // default state and so nothing to enter.
        entryDue_ = state_ >= 0;
    }
}

void Animator::OnDisable() {
    if (system_ != nullptr) {
        system_->Remove(this);
    }
}

// Ties the animator to its current controller and returns false if it has none. It is called on
// each access, so a replaced controller takes effect at the next read or write, and it must stay
// cheap when nothing has changed.
bool Animator::EnsureBound() {
    AnimatorController* controller = runtimeAnimatorController.get();
    if (controller == nullptr) {
        // Clears only if something is left from an earlier controller, so repeated calls without
        // one do no work.
        if (bound_.get() != nullptr || !values_.empty() || state_ >= 0) {
            bound_ = nullptr;
            values_.clear();
            curves_.Clear();
            state_ = -1;
            entryDue_ = false;
        }
        return false;
    }
    // Resolved before the revision is compared, so that the check and the indices taken below rest
    // on resolved data.
    controller->EnsureResolved();
    if (bound_.get() != controller || boundRevision_ != controller->revision()) {
        bound_ = runtimeAnimatorController;
        boundRevision_ = controller->revision();
        // values_ runs parallel to the controller's parameters, so an index found there is valid
        // here. Rebinding drops what was set: a float with default 1 that was set to 3 reads 1
        // again.
        values_.assign(controller->parameters.size(), ParameterValue{});
        for (size_t i = 0; i < values_.size(); ++i) {
            const AnimatorControllerParameter& parameter = controller->parameters[i];
            values_[i].floatValue = parameter.defaultFloat;
            values_[i].intValue = parameter.defaultInt;
            values_[i].boolValue = parameter.defaultBool;
        }
        state_ = controller->defaultStateIndex();
        normalizedTime_ = 0.0f;
        entryDue_ = state_ >= 0;
        curves_.Bind(*controller, gameObject(), this);
    }
    return true;
}

// Returns the index unchanged if the parameter's type fits, otherwise logs a warning and returns
// -1. The index must already be valid for the bound controller.
int Animator::CheckKind(int index, AnimatorControllerParameterType wanted, bool boolLike) {
    const AnimatorControllerParameter& parameter = bound_->parameters[static_cast<size_t>(index)];
    if (!KindFits(parameter.type, wanted, boolLike)) {
        Log::Warning("Animator: parameter \"" + parameter.name + "\" is a " +
                         ToString(parameter.type) + ", not a " +
                         (boolLike ? "Bool" : ToString(wanted)),
                     this);
        return -1;
    }
    return index;
}

// Text is only built on a miss: a known parameter costs a few comparisons and no allocation.
int Animator::Lookup(std::string_view name, AnimatorControllerParameterType wanted, bool boolLike) {
    if (!EnsureBound()) {
        Log::Warning("Animator: no controller to hold parameter \"" + std::string(name) + "\"",
                     this);
        return -1;
    }
    const int index = bound_->FindParameter(name);
    if (index < 0) {
        Log::Warning("Animator: parameter \"" + std::string(name) + "\" does not exist", this);
        return -1;
    }
    return CheckKind(index, wanted, boolLike);
}

// Takes the same path as the lookup by name, but matches the parameter's hash.
int Animator::Lookup(int32_t id, AnimatorControllerParameterType wanted, bool boolLike) {
    if (!EnsureBound()) {
        Log::Warning("Animator: no controller to hold parameter " + std::to_string(id), this);
        return -1;
    }
    const int index = bound_->FindParameter(id);
    if (index < 0) {
        Log::Warning("Animator: parameter with hash " + std::to_string(id) + " does not exist",
                     this);
        return -1;
    }
    return CheckKind(index, wanted, boolLike);
}

// Lookup binds first, so its index fits the current values_ and must not be kept for later calls.
// A miss has been logged by then and leaves the values untouched.
void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = Lookup(name, AnimatorControllerParameterType::Float, false); i >= 0) {
        values_[static_cast<size_t>(i)].floatValue = value;
    }
}
void Animator::SetFloat(int32_t id, float value) {
    if (const int i = Lookup(id, AnimatorControllerParameterType::Float, false); i >= 0) {
        values_[static_cast<size_t>(i)].floatValue = value;
    }
}
float Animator::GetFloat(std::string_view name) {
    const int i = Lookup(name, AnimatorControllerParameterType::Float, false);
    // An unknown or wrongly typed parameter reads as 0.
    return i >= 0 ? values_[static_cast<size_t>(i)].floatValue : 0.0f;
}
float Animator::GetFloat(int32_t id) {
    const int i = Lookup(id, AnimatorControllerParameterType::Float, false);
    return i >= 0 ? values_[static_cast<size_t>(i)].floatValue : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = Lookup(name, AnimatorControllerParameterType::Int, false); i >= 0) {
        values_[static_cast<size_t>(i)].intValue = value;
    }
}
void Animator::SetInteger(int32_t id, int value) {
    if (const int i = Lookup(id, AnimatorControllerParameterType::Int, false); i >= 0) {
        values_[static_cast<size_t>(i)].intValue = value;
    }
}
int Animator::GetInteger(std::string_view name) {
    const int i = Lookup(name, AnimatorControllerParameterType::Int, false);
    return i >= 0 ? values_[static_cast<size_t>(i)].intValue : 0;
}
int Animator::GetInteger(int32_t id) {
    const int i = Lookup(id, AnimatorControllerParameterType::Int, false);
    return i >= 0 ? values_[static_cast<size_t>(i)].intValue : 0;
}

// Works on triggers too: setting one to false has the effect of ResetTrigger.
void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = Lookup(name, AnimatorControllerParameterType::Bool, true); i >= 0) {
        values_[static_cast<size_t>(i)].boolValue = value;
    }
}
void Animator::SetBool(int32_t id, bool value) {
    if (const int i = Lookup(id, AnimatorControllerParameterType::Bool, true); i >= 0) {
        values_[static_cast<size_t>(i)].boolValue = value;
    }
}
bool Animator::GetBool(std::string_view name) {
    const int i = Lookup(name, AnimatorControllerParameterType::Bool, true);
    return i >= 0 && values_[static_cast<size_t>(i)].boolValue;
}
bool Animator::GetBool(int32_t id) {
    const int i = Lookup(id, AnimatorControllerParameterType::Bool, true);
    return i >= 0 && values_[static_cast<size_t>(i)].boolValue;
}

// The trigger stays set across frames until a transition that tests it is taken or it is reset.
// Unlike SetBool, this refuses a Bool parameter.
void Animator::SetTrigger(std::string_view name) {
    if (const int i = Lookup(name, AnimatorControllerParameterType::Trigger, false); i >= 0) {
        values_[static_cast<size_t>(i)].boolValue = true;
    }
}
void Animator::SetTrigger(int32_t id) {
    if (const int i = Lookup(id, AnimatorControllerParameterType::Trigger, false); i >= 0) {
        values_[static_cast<size_t>(i)].boolValue = true;
    }
}
void Animator::ResetTrigger(std::string_view name) {
    if (const int i = Lookup(name, AnimatorControllerParameterType::Trigger, false); i >= 0) {
        values_[static_cast<size_t>(i)].boolValue = false;
    }
}
void Animator::ResetTrigger(int32_t id) {
    if (const int i = Lookup(id, AnimatorControllerParameterType::Trigger, false); i >= 0) {
        values_[static_cast<size_t>(i)].boolValue = false;
    }
}

// Asks the controller directly rather than through Lookup, so probing for an absent parameter logs
// no warning.
bool Animator::HasParameter(std::string_view name) {
    return EnsureBound() && bound_->FindParameter(name) >= 0;
}
bool Animator::HasParameter(int32_t id) {
    return EnsureBound() && bound_->FindParameter(id) >= 0;
}

// The reference points into the controller's own list, so don't hold it across a change of
// controller.
const std::vector<AnimatorControllerParameter>& Animator::parameters() {
    return EnsureBound() ? bound_->parameters : kNoParameters;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) {
    if (layerIndex != 0) {
        Log::Error("Animator: layer index " + std::to_string(layerIndex) +
                       " is out of range; the controller has one layer",
                   this);
        return {};
    }
    // Without a controller or a state the caller gets a default-constructed info, with nothing
    // logged.
    if (!EnsureBound() || state_ < 0) {
        return {};
    }
    return StateInfo(*bound_);
}

// Needs a valid state_, as it is used as an index unchecked; callers rule out -1 first.
AnimatorStateInfo Animator::StateInfo(const AnimatorController& controller) const {
    const AnimatorState& state = controller.states[static_cast<size_t>(state_)];
    AnimatorStateInfo info;
    info.shortNameHash = controller.stateNameHash(state_);
    info.fullPathHash = controller.stateFullPathHash(state_);
    info.normalizedTime = normalizedTime_;
    info.length = state.length;
    info.speed = state.speed;
    info.loop = state.loop;
    return info;
}

// All conditions must hold. A transition without conditions passes, which lets one depend on exit
// time alone.
bool Animator::ConditionsHold(const AnimatorController::ResolvedTransition& transition) const {
    const AnimatorController& controller = *bound_;
    for (int k = 0; k < transition.conditionCount; ++k) {
        const AnimatorController::ResolvedCondition& condition =
            controller.condition(transition.firstCondition + k);
        const ParameterValue& value = values_[static_cast<size_t>(condition.parameter)];
        const bool isInt = controller.parameters[static_cast<size_t>(condition.parameter)].type ==
                           AnimatorControllerParameterType::Int;
        // Thresholds are compared as floats, so an integer value of 3 is greater than a threshold
        // of 2.5. The If modes look at boolValue instead.
        const float number = isInt ? static_cast<float>(value.intValue) : value.floatValue;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = value.boolValue;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !value.boolValue;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = number == condition.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = number != condition.threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Returns the index of the first transition that may be taken, or -1. Those from any state come
// before the current state's own, and within a range the lower index wins, so order in the
// controller is priority.
int Animator::ChooseTransition(const AnimatorController& controller) const {
    const auto pick = [&](AnimatorController::Range range, bool fromAnyState) {
        for (int i = range.first; i < range.first + range.count; ++i) {
            const AnimatorController::ResolvedTransition& transition = controller.transition(i);
            // Without this, an any-state transition whose condition stays true would restart its
            // own destination on each frame.
            if (fromAnyState && !transition.canTransitionToSelf &&
                transition.destination == state_) {
                continue;
            }
            // Exit time is a fraction of the state's length: 0.75 of a 2-second state is reached
            // after 1.5 seconds at normal speed. Time is not wrapped for loops, so once passed it
            // stays passed.
            if (transition.hasExitTime && normalizedTime_ < transition.exitTime) {
                continue;
            }
            if (ConditionsHold(transition)) {
                return i;
            }
        }
        return -1;
    };
    const int any = pick(controller.anyTransitions(), true);
    return any >= 0 ? any : pick(controller.stateTransitions(state_), false);
}

// Calls one step on each behaviour of the current state. Returns false if a callback destroyed the
// animator, changed the controller or its revision, or moved to another state; the caller must
// then return without touching any member.
bool Animator::CallBehaviours(void (StateMachineBehaviour::*step)(Animator&,
                                                                  const AnimatorStateInfo&, int)) {
    const Ref<Animator> self(this);
    const Ref<AnimatorController> controller = bound_;
    const uint64_t revision = boundRevision_;
    const int state = state_;
    // A copy: a behaviour may destroy this animator, whose fields would go with it.
    const AnimatorStateInfo info = StateInfo(*controller);
    for (size_t i = 0;; ++i) {
        // Fetched anew on each pass, because a callback may have changed the list and left an
        // earlier reference dangling.
        const std::vector<Ref<StateMachineBehaviour>>& behaviours =
            controller->states[static_cast<size_t>(state)].behaviours;
        if (i >= behaviours.size()) {
            break;
        }
        if (StateMachineBehaviour* behaviour = behaviours[i].get()) {
            (behaviour->*step)(*this, info, 0);
            // The check of self comes first: if the animator is gone, the later tests would read
            // its destroyed fields.
            if (!self || !controller || controller->revision() != revision ||
                runtimeAnimatorController != controller || state_ != state) {
                return false;
            }
        }
    }
    return true;
}

void Animator::Advance(float deltaTime) {
    if (!EnsureBound() || state_ < 0) {
        return;
    }
    if (entryDue_) {
        // Cleared before the callbacks run, so that if one of them disables and re-enables the
        // animator, the newly requested entry is not lost.
        entryDue_ = false;
        if (!CallBehaviours(&StateMachineBehaviour::OnStateEnter)) {
            return;
        }
    }
    {
        const AnimatorState& state = bound_->states[static_cast<size_t>(state_)];
        if (state.length > 0.0f) {
            // With a length of 2, a state speed of 1 and an animator speed of 1.5, a step of 0.02
            // adds 0.015.
            normalizedTime_ += deltaTime * state.speed * speed / state.length;
        } else {
            // A state without length counts as finished at once, which also avoids dividing by
            // zero. Exit times up to 1 are then met in the first frame.
            normalizedTime_ = std::max(normalizedTime_, 1.0f);
        }
    }
    // Curves go before the update callbacks, so a behaviour can still override what they wrote
    // this frame.
    curves_.Apply(*bound_, state_, normalizedTime_);
    if (!CallBehaviours(&StateMachineBehaviour::OnStateUpdate)) {
        return;
    }
    const int chosen = ChooseTransition(*bound_);
    if (chosen < 0) {
        return;
    }
    // Copied because the exit callbacks run before the destination is read.
    const AnimatorController::ResolvedTransition transition = bound_->transition(chosen);
    for (int k = 0; k < transition.conditionCount; ++k) {
        const int parameter = bound_->condition(transition.firstCondition + k).parameter;
        if (bound_->parameters[static_cast<size_t>(parameter)].type ==
            AnimatorControllerParameterType::Trigger) {
            // Only triggers are used up; Bools keep their value. This happens before the exit
            // callbacks, so a trigger set again in one of them survives for a later frame.
            values_[static_cast<size_t>(parameter)].boolValue = false;
        }
    }
    if (!CallBehaviours(&StateMachineBehaviour::OnStateExit)) {
        return;
    }
    state_ = transition.destination;
    // The new state starts at exactly 0; time by which the old one ran over is not carried across.
    normalizedTime_ = 0.0f;
    // Applies the new state's first values in this same frame, before its enter callbacks see the
    // object.
    curves_.Apply(*bound_, state_, normalizedTime_);
    // The result can be ignored, as nothing touches the animator afterwards.
    CallBehaviours(&StateMachineBehaviour::OnStateEnter);
}

}  // namespace engine
