#pragma once
// One curve of a state's clip: it drives a float field of a component on the animator's object
// (or on a child of it) while the state plays. Keys are in seconds of one pass of the clip.

#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

struct AnimatorFloatCurve {
    // Child of the animator's object, by names ("Squares/First"); empty for the object itself.
    std::string path;
    // The component's type as data names it ("SquareTransition").
    std::string component;
    // A float field of that component, as data names it ("transitionPercent").
    std::string field;
    AnimationCurve curve;

    static void Reflect(TypeBuilder<AnimatorFloatCurve>& type) {
        type.Field("path", &AnimatorFloatCurve::path)
            .Field("component", &AnimatorFloatCurve::component)
            .Field("field", &AnimatorFloatCurve::field)
            .Field("curve", &AnimatorFloatCurve::curve);
    }
};

}  // namespace engine
