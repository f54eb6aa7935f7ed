#pragma once
// AnimatorController: the asset an Animator plays. Parameters, one layer of states, transitions
// between them (from a state or from any state) and the behaviours attached to states.
//
// States and parameters are named in data; Resolve() turns names into indexes once (after
// loading, or when an animator first plays a controller changed in code) and reports every name
// that leads nowhere, so a broken transition is dropped with a message instead of failing later.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorStateTransition.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class AnimatorController : public Asset {
public:
    struct ResolvedCondition {
        int parameter;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct ResolvedTransition {
        int destination;
        int firstCondition;
        int conditionCount;
        bool hasExitTime;
        float exitTime;
        bool canTransitionToSelf;
    };
    struct Range {
        int first = 0;
        int count = 0;
    };

    using Asset::Asset;
    ~AnimatorController() override;

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;
    // The state entered first; empty means the first state.
    std::string defaultState;
    // Checked before the current state's own transitions.
    std::vector<AnimatorStateTransition> anyStateTransitions;
    std::string layerName = "Base Layer";

    // Builders for controllers made in code. A returned reference is valid until the next call
    // that adds to the same list.
    AnimatorControllerParameter& AddParameter(std::string name,
                                              AnimatorControllerParameterType type);
    AnimatorState& AddState(std::string name, float length = 1.0f, bool loop = false);
    AnimatorStateTransition& AddTransition(std::string_view from, std::string to);
    AnimatorStateTransition& AddAnyStateTransition(std::string to);
    // Creates a behaviour owned by this controller and attaches it to the named state.
    template <typename T>
    T& AddBehaviour(std::string_view stateName);
    // Attaches a behaviour owned elsewhere (a behaviour asset).
    void AttachBehaviour(std::string_view stateName, Ref<StateMachineBehaviour> behaviour);

    // Code that edits the public lists directly calls this; the builders do it themselves.
    void MarkChanged() { resolved_ = false; }

    void OnAssetLoaded() override { Resolve(); }

    // Index of the named state or parameter, or -1.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    int FindParameter(int32_t nameHash) const;

    // --- what animators read ---
    void EnsureResolved() {
        if (!resolved_) {
            Resolve();
        }
    }
    void Resolve();
    // Changes whenever Resolve ran, so animators know to bind again.
    uint64_t revision() const { return revision_; }
    int defaultStateIndex() const { return defaultStateIndex_; }
    const std::vector<int32_t>& parameterHashes() const { return parameterHashes_; }
    int32_t stateNameHash(int state) const { return stateHashes_[static_cast<size_t>(state)]; }
    int32_t stateFullPathHash(int state) const {
        return stateFullHashes_[static_cast<size_t>(state)];
    }
    Range stateTransitions(int state) const { return stateRanges_[static_cast<size_t>(state)]; }
    Range anyTransitions() const { return anyRange_; }
    const ResolvedTransition& transition(int index) const {
        return transitions_[static_cast<size_t>(index)];
    }
    const ResolvedCondition& condition(int index) const {
        return conditions_[static_cast<size_t>(index)];
    }

    static void Reflect(TypeBuilder<AnimatorController>& type) {
        type.Field("parameters", &AnimatorController::parameters)
            .Field("states", &AnimatorController::states)
            .Field("defaultState", &AnimatorController::defaultState)
            .Field("anyStateTransitions", &AnimatorController::anyStateTransitions)
            .Field("layerName", &AnimatorController::layerName);
    }

private:
    // Appends the transition's resolved form; false (after an error log) when it leads nowhere.
    bool ResolveTransition(const AnimatorStateTransition& transition, std::string_view from);
    std::string Label() const;

    std::vector<std::unique_ptr<StateMachineBehaviour>> ownedBehaviours_;
    std::vector<int32_t> parameterHashes_;
    std::vector<int32_t> stateHashes_;
    std::vector<int32_t> stateFullHashes_;
    std::vector<Range> stateRanges_;
    Range anyRange_;
    std::vector<ResolvedTransition> transitions_;
    std::vector<ResolvedCondition> conditions_;
    int defaultStateIndex_ = -1;
    bool resolved_ = false;
    uint64_t revision_ = 0;
};

template <typename T>
T& AnimatorController::AddBehaviour(std::string_view stateName) {
    static_assert(std::is_base_of_v<StateMachineBehaviour, T>);
    auto behaviour = std::make_unique<T>();
    T& ref = *behaviour;
    ownedBehaviours_.push_back(std::move(behaviour));
    AttachBehaviour(stateName, Ref<StateMachineBehaviour>(&ref));
    return ref;
}

}  // namespace engine
