#pragma once
// One condition of a state transition: a parameter compared with a threshold, or a bool or
// trigger tested.

#include <string>

#include "engine/reflect/TypeBuilder.h"

namespace engine {

enum class AnimatorConditionMode {
    If = 0,     // bool true, or trigger set
    IfNot = 1,  // bool false
    Greater = 2,
    Less = 3,
    Equals = 4,
    NotEqual = 5,
};

const char* ToString(AnimatorConditionMode mode);

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    // Compared with float and int parameters; ignored by If and IfNot.
    float threshold = 0.0f;

    static void Reflect(TypeBuilder<AnimatorCondition>& type) {
        type.Field("mode", &AnimatorCondition::mode)
            .Field("parameter", &AnimatorCondition::parameter)
            .Field("threshold", &AnimatorCondition::threshold);
    }
};

}  // namespace engine
