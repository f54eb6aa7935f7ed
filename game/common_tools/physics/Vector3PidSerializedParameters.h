#pragma once

#include "engine/core/Object.h"

namespace Brenvale::Physics::PID {

// Gains of a vector (or rotation) PID controller, kept as a shared asset.
class Vector3PidSerializedParameters : public engine::Object {
public:
    using engine::Object::Object;

    float kP = 1.0f;
    float kI = 1.0f;
    float kD = 1.0f;
    bool clampOutput = false;
    float maxMagnitude = 0.0f;
};

}  // namespace Brenvale::Physics::PID
