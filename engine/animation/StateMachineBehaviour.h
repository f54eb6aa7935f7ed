#pragma once
// StateMachineBehaviour: an asset attached to states of an animator controller. The animator
// calls it when one of those states is entered, updated and left. One behaviour serves every
// animator that plays the controller, so per-animator state belongs on the animator's object,
// not here.

#include "engine/assets/Asset.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour : public Asset {
public:
    using Asset::Asset;

    // In the animator update that enters the state, before the state's time advances.
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo,
                              int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    // In every animator update spent in the state, after its time advanced.
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo,
                               int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    // When a transition leaves the state, before the next state is entered.
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo,
                             int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }

    static void Reflect(TypeBuilder<StateMachineBehaviour>& type) { (void)type; }
};

}  // namespace engine
