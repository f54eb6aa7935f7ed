#pragma once
// The float fields one animator's clips drive: each curve of the controller's states bound to
// the field it names on the animator's object or a child of it. Bound once when the animator
// binds to its controller; a curve whose object, component or field is missing is reported
// then and left out.

#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AnimatorController;
class GameObject;

class AnimatorCurveBindings {
public:
    void Bind(const AnimatorController& controller, GameObject& root, const Object* context);
    void Clear();
    // Writes the curves of `state` at `normalizedTime` (passes of the state's clip).
    void Apply(const AnimatorController& controller, int state, float normalizedTime) const;

private:
    struct Target {
        Ref<Object> owner;
        float* value;
        int curve;
    };
    struct Range {
        int first = 0;
        int count = 0;
    };

    std::vector<Target> targets_;
    std::vector<Range> states_;
};

}  // namespace engine
