#include "engine/animation/RegisterTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
    registry.Register<Animator>("engine::Animator");
    registry.Register<AnimatorController>("engine::AnimatorController");
    registry.Register<StateMachineBehaviour>("engine::StateMachineBehaviour");
}

}  // namespace engine
