#pragma once
// Transition: the root component of a transition cover template. The cover plays its covering
// animation, waits in its "Loop" state until End pulls the trigger that lets it uncover, and is
// destroyed when it reaches "Exit" (TransitionBehaviourController ties those states to the
// SceneTransitionManager).

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace Brenvale::SceneManager::Transitions {

class Transition : public engine::Component {
    ENGINE_COMPONENT(Transition)

public:
    std::string sceneLoadedTriggerName = "SceneLoaded";

    // Lets the cover uncover: sets the trigger on the cover's animator.
    void End();

    engine::Animator* animator() const { return animator_.get(); }

    static void Reflect(engine::TypeBuilder<Transition>& type) {
        type.Field("sceneLoadedTriggerName", &Transition::sceneLoadedTriggerName)
            .Method("End", &Transition::End);
    }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> animator_;
};

}  // namespace Brenvale::SceneManager::Transitions
