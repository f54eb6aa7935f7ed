#pragma once
// TransitionBehaviourController: attached to the "Loop" and "Exit" states of a cover's animator
// controller. Entering "Loop" starts the next queued scene's load; entering "Exit" ends the
// cover. It always addresses SceneTransitionManager::Instance(), whichever manager made the
// cover.

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace Brenvale::SceneManager::Transitions {

class TransitionBehaviourController : public engine::StateMachineBehaviour {
public:
    using StateMachineBehaviour::StateMachineBehaviour;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;

    static void Reflect(engine::TypeBuilder<TransitionBehaviourController>& type) {
        type.Base<engine::StateMachineBehaviour>();
    }
};

}  // namespace Brenvale::SceneManager::Transitions
