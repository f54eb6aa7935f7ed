#pragma once
// One parameter of an animator controller: its name, kind and starting value.

#include <string>

#include "engine/reflect/TypeBuilder.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

const char* ToString(AnimatorControllerParameterType type);

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    // Also the starting state of a trigger.
    bool defaultBool = false;

    static void Reflect(TypeBuilder<AnimatorControllerParameter>& type) {
        type.Field("name", &AnimatorControllerParameter::name)
            .Field("type", &AnimatorControllerParameter::type)
            .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat)
            .Field("defaultInt", &AnimatorControllerParameter::defaultInt)
            .Field("defaultBool", &AnimatorControllerParameter::defaultBool);
    }
};

}  // namespace engine
