#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Brenvale::Physics::PID {

// Gains of a scalar PID controller, kept as a shared asset so several controllers can be tuned
// together.
class PIDSerializedParameters : public engine::Object {
public:
    using engine::Object::Object;

    float kP = 1.0f;
    float kI = 1.0f;
    float kD = 1.0f;
    bool clampOutput = false;
    engine::Vector2 minAndMaxOutput;
};

}  // namespace Brenvale::Physics::PID
