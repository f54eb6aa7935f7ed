/*
 * Passes a cover's animation progress to the transition manager, so the timing of the animation
 * decides when a load starts and when the cover is removed.
 */
#include "game/game_flow/scenes/TransitionBehaviourController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/game_flow/scenes/SceneTransitionManager.h"

namespace Brenvale::SceneManager::Transitions {

void TransitionBehaviourController::OnStateEnter(engine::Animator& animator,
                                                 const engine::AnimatorStateInfo& stateInfo,
                                                 int layerIndex) {
    (void)layerIndex;
    const bool loop = stateInfo.IsName("Loop");
    // Other states leave before the manager is looked up, so attaching this to them has no effect
    // and logs no error.
    if (!loop && !stateInfo.IsName("Exit")) {
        return;
    }
    SceneTransitionManager* manager = SceneTransitionManager::Instance().get();
    if (manager == nullptr) {
        engine::Log::Error(std::string("TransitionBehaviourController: there is no "
                                       "SceneTransitionManager to tell that the cover entered ") +
                               (loop ? "\"Loop\"" : "\"Exit\""),
                           &animator);
        return;
    }
    if (loop) {
        manager->LoadScene();
    } else {
        // Only "Exit" can reach this branch, because the test above let just the two names
        // through.
        manager->OnExitTransitionEnded();
    }
}

}  // namespace Brenvale::SceneManager::Transitions
