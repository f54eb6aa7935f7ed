#pragma once
// A transition to another state: taken, at once and without blending, in the first update in
// which all its conditions hold and, when it has an exit time, the state's normalised time has
// reached that exit time.

#include <string>
#include <vector>

#include "engine/animation/AnimatorCondition.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

struct AnimatorStateTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Normalised time of the source state: 1 is the end of its first pass.
    float exitTime = 1.0f;
    // Any-state transitions only: whether the transition may re-enter the state it leads to.
    bool canTransitionToSelf = true;

    static void Reflect(TypeBuilder<AnimatorStateTransition>& type) {
        type.Field("destinationState", &AnimatorStateTransition::destinationState)
            .Field("conditions", &AnimatorStateTransition::conditions)
            .Field("hasExitTime", &AnimatorStateTransition::hasExitTime)
            .Field("exitTime", &AnimatorStateTransition::exitTime)
            .Field("canTransitionToSelf", &AnimatorStateTransition::canTransitionToSelf);
    }
};

}  // namespace engine
