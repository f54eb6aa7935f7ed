/*
 * Connects a cover to its Animator: Awake finds the component and checks that the trigger exists,
 * and End later sets that trigger by name.
 */
#include "game/game_flow/scenes/Transition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Brenvale::SceneManager::Transitions {

void Transition::Awake() {
    animator_ = GetComponent<engine::Animator>();
    if (!animator_) {
        engine::Log::Error("Transition '" + gameObject().name() +
                               "' has no Animator: the cover can neither play nor end.",
                           this);
        return;
    }
    // The check only reports: a missing trigger is logged when the cover is created, and the
    // animator is kept either way.
    for (const engine::AnimatorControllerParameter& parameter : animator_->parameters()) {
        if (parameter.name == sceneLoadedTriggerName) {
            return;
        }
    }
    engine::Log::Error("Trigger '" + sceneLoadedTriggerName + "' doesn't exist.", this);
}

void Transition::End() {
    // Awake has already logged a missing Animator, but End can still be called, so it tests again.
    if (!animator_) {
        engine::Log::Error(
            "Transition '" + gameObject().name() + "' has no Animator: it cannot end.", this);
        return;
    }
    animator_->SetTrigger(sceneLoadedTriggerName);
}

}  // namespace Brenvale::SceneManager::Transitions
