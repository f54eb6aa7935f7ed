#pragma once
// One state of an animator controller's layer: a clip of a given length played at a speed, once
// or looping, the transitions that leave it, the behaviours it calls and the fields its clip
// drives.

#include <string>
#include <vector>

#include "engine/animation/AnimatorFloatCurve.h"
#include "engine/animation/AnimatorStateTransition.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Object.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

struct AnimatorState {
    std::string name;
    // Seconds of one pass of the state's clip; 0 or less makes the pass end at once.
    float length = 1.0f;
    float speed = 1.0f;
    bool loop = false;
    // Checked in order after the any-state transitions; the first that can be taken is.
    std::vector<AnimatorStateTransition> transitions;
    std::vector<Ref<StateMachineBehaviour>> behaviours;
    // Float fields the state's clip drives while it plays.
    std::vector<AnimatorFloatCurve> curves;

    static void Reflect(TypeBuilder<AnimatorState>& type) {
        type.Field("name", &AnimatorState::name)
            .Field("length", &AnimatorState::length)
            .Field("speed", &AnimatorState::speed)
            .Field("loop", &AnimatorState::loop)
            .Field("transitions", &AnimatorState::transitions)
            .Field("behaviours", &AnimatorState::behaviours)
            .Field("curves", &AnimatorState::curves);
    }
};

}  // namespace engine
