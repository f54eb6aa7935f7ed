/*
 * Builds an animator controller from named parts and flattens it into the index tables that
 * animators read. The Add methods edit the public lists and clear resolved_, so the next
 * EnsureResolved call runs Resolve. Resolve rebuilds the tables from scratch: hashes parallel to
 * the parameters and states, then one flat list of transitions and one of conditions, addressed by
 * first index and count. Names that lead nowhere are logged at that point and their transitions
 * left out, whereas naming a missing source state in a builder throws at once.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/NameHash.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Decides whether a condition can test a parameter of this kind; ResolveTransition drops the whole
// transition when it cannot. Greater on a Bool is refused, for example, and so is If on an Int.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
        case AnimatorControllerParameterType::Int:
            return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less ||
                   mode == AnimatorConditionMode::Equals || mode == AnimatorConditionMode::NotEqual;
        case AnimatorControllerParameterType::Bool:
            return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
        case AnimatorControllerParameterType::Trigger:
            // A trigger that must be unset would fire the transition whenever it is not pulled.
            return mode == AnimatorConditionMode::If;
    }
    // Reached only by a type value outside the four enumerators, which no mode fits.
    return false;
}

}  // namespace

const char* ToString(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    // A value outside the enumerators still gives printable text, since the result is joined into
    // log messages.
    return "?";
}

const char* ToString(AnimatorConditionMode mode) {
    switch (mode) {
        case AnimatorConditionMode::If:
            return "If";
        case AnimatorConditionMode::IfNot:
            return "IfNot";
        case AnimatorConditionMode::Greater:
            return "Greater";
        case AnimatorConditionMode::Less:
            return "Less";
        case AnimatorConditionMode::Equals:
            return "Equals";
        case AnimatorConditionMode::NotEqual:
            return "NotEqual";
    }
    return "?";
}

AnimatorController::~AnimatorController() = default;

AnimatorControllerParameter& AnimatorController::AddParameter(
    std::string name, AnimatorControllerParameterType type) {
    resolved_ = false;
    AnimatorControllerParameter& parameter = parameters.emplace_back();
    parameter.name = std::move(name);
    parameter.type = type;
    return parameter;
}

AnimatorState& AnimatorController::AddState(std::string name, float length, bool loop) {
    resolved_ = false;
    AnimatorState& state = states.emplace_back();
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    return state;
}

// Only the source state has to exist already; when it does not, the throw comes before anything is
// changed. The destination is kept as text and looked up by Resolve, so it may name a state added
// later.
AnimatorStateTransition& AnimatorController::AddTransition(std::string_view from, std::string to) {
    const int index = FindState(from);
    if (index < 0) {
        throw ArgumentError(Label() + ": no state \"" + std::string(from) +
                            "\" to add a transition to");
    }
    resolved_ = false;
    AnimatorStateTransition& transition =
        states[static_cast<size_t>(index)].transitions.emplace_back();
    transition.destinationState = std::move(to);
    return transition;
}

AnimatorStateTransition& AnimatorController::AddAnyStateTransition(std::string to) {
    resolved_ = false;
    AnimatorStateTransition& transition = anyStateTransitions.emplace_back();
    transition.destinationState = std::move(to);
    return transition;
}

// Unlike the Add builders this leaves resolved_ alone: Resolve derives nothing from behaviours, so
// the tables stay right and the revision does not move.
void AnimatorController::AttachBehaviour(std::string_view stateName,
                                         Ref<StateMachineBehaviour> behaviour) {
    const int index = FindState(stateName);
    if (index < 0) {
        throw ArgumentError(Label() + ": no state \"" + std::string(stateName) +
                            "\" to attach a behaviour to");
    }
    states[static_cast<size_t>(index)].behaviours.push_back(std::move(behaviour));
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Searches the table Resolve filled, so a parameter added since then is found by name but not yet
// by hash. The result also indexes parameters, because Resolve stores one hash per entry in the
// same order.
int AnimatorController::FindParameter(int32_t nameHash) const {
    for (size_t i = 0; i < parameterHashes_.size(); ++i) {
        if (parameterHashes_[i] == nameHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Names the controller in messages by asset path, then by object name, then as "(unnamed)" when
// both are empty.
std::string AnimatorController::Label() const {
    const std::string& id = !assetPath().empty() ? assetPath() : name();
    return "AnimatorController \"" + (id.empty() ? std::string("(unnamed)") : id) + "\"";
}

void AnimatorController::Resolve() {
    resolved_ = true;
    // Starts at 0 and grows on each run, so the first resolve gives 1 and an animator that
    // remembers an older number can tell its indexes are out of date.
    ++revision_;
    parameterHashes_.clear();
    stateHashes_.clear();
    stateFullHashes_.clear();
    stateRanges_.clear();
    transitions_.clear();
    conditions_.clear();

    for (size_t i = 0; i < parameters.size(); ++i) {
        const std::string& name = parameters[i].name;
        // The lookup returns the first match, so a different index means an earlier entry has this
        // name: with "Speed" at 0 and 2, the check at i = 2 gets 0 and logs.
        if (FindParameter(name) != static_cast<int>(i)) {
            Log::Error(Label() + ": two parameters named \"" + name + "\"; the first one is used");
        }
        // Stored for duplicates too; skipping one would shift the later hashes away from their
        // parameters.
        parameterHashes_.push_back(NameHash(name));
    }
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string& name = states[i].name;
        if (FindState(name) != static_cast<int>(i)) {
            Log::Error(Label() + ": two states named \"" + name +
                       "\"; transitions lead to the first one");
        }
        stateHashes_.push_back(NameHash(name));
        // With the default layer name, a state "Idle" is hashed here as "Base Layer.Idle".
        stateFullHashes_.push_back(NameHash(layerName + "." + name));
    }

    // The fallback when defaultState is empty or unknown; it is -1 when the controller has no
    // states.
    defaultStateIndex_ = states.empty() ? -1 : 0;
    if (!defaultState.empty()) {
        const int index = FindState(defaultState);
        if (index >= 0) {
            defaultStateIndex_ = index;
        } else {
            Log::Error(Label() + ": no default state \"" + defaultState +
                       "\"; the first state is used");
        }
    }

    // Any-state transitions go first in the flat list, so their range starts at 0. With one of
    // those kept and two states keeping 1 and 2 transitions, the ranges are {0,1}, {1,1} and
    // {2,2}.
    anyRange_ = {};
    for (const AnimatorStateTransition& transition : anyStateTransitions) {
        ResolveTransition(transition, "any state");
    }
    anyRange_.count = static_cast<int>(transitions_.size());
    for (const AnimatorState& state : states) {
        Range range;
        range.first = static_cast<int>(transitions_.size());
        for (const AnimatorStateTransition& transition : state.transitions) {
            ResolveTransition(transition, "\"" + state.name + "\"");
        }
        // Counted from what was really appended, so dropped transitions leave no gap and the
        // result of ResolveTransition is not needed here. A state with none gets a count of 0.
        range.count = static_cast<int>(transitions_.size()) - range.first;
        stateRanges_.push_back(range);
    }
}

bool AnimatorController::ResolveTransition(const AnimatorStateTransition& transition,
                                           std::string_view from) {
    const std::string where = Label() + ": transition from " + std::string(from) + " to \"" +
                              transition.destinationState + "\"";
    const int destination = FindState(transition.destinationState);
    if (destination < 0) {
        Log::Error(where + " leads to no state; it is ignored");
        return false;
    }
    // Remembers where this transition's conditions begin, both for its record and for undoing a
    // partial append.
    const int firstCondition = static_cast<int>(conditions_.size());
    for (const AnimatorCondition& condition : transition.conditions) {
        const int parameter = FindParameter(condition.parameter);
        if (parameter < 0) {
            Log::Error(where + ": no parameter \"" + condition.parameter +
                       "\"; the transition is ignored");
            // Removes the conditions already appended for this transition. If the list held 5
            // entries and the second condition fails, it shrinks from 6 back to 5, leaving none
            // that belong to no transition.
            conditions_.resize(static_cast<size_t>(firstCondition));
            return false;
        }
        const AnimatorControllerParameterType type =
            parameters[static_cast<size_t>(parameter)].type;
        if (!ModeFits(condition.mode, type)) {
            Log::Error(where + ": condition " + ToString(condition.mode) + " cannot test the " +
                       ToString(type) + " parameter \"" + condition.parameter +
                       "\"; the transition is ignored");
            conditions_.resize(static_cast<size_t>(firstCondition));
            return false;
        }
        conditions_.push_back({parameter, condition.mode, condition.threshold});
    }
    // Appended only once every condition has passed, so a listed transition has a valid
    // destination and its conditions lie in one unbroken run.
    transitions_.push_back(
        {destination, firstCondition, static_cast<int>(conditions_.size()) - firstCondition,
         transition.hasExitTime, transition.exitTime, transition.canTransitionToSelf});
    return true;
}

}  // namespace engine
