#pragma once

#include "engine/assets/Asset.h"
#include "engine/reflect/TypeBuilder.h"

namespace Brenvale::Physics::PID {

// Gains of a vector (or rotation) PID controller, kept as a shared asset.
class Vector3PidSerializedParameters : public engine::Asset {
public:
    using engine::Asset::Asset;

    float kP = 1.0f;
    float kI = 1.0f;
    float kD = 1.0f;
    bool clampOutput = false;
    float maxMagnitude = 0.0f;

    static void Reflect(engine::TypeBuilder<Vector3PidSerializedParameters>& type) {
        type.Base<engine::Asset>()
            .Field("kP", &Vector3PidSerializedParameters::kP)
            .Field("kI", &Vector3PidSerializedParameters::kI)
            .Field("kD", &Vector3PidSerializedParameters::kD)
            .Field("clampOutput", &Vector3PidSerializedParameters::clampOutput)
            .Field("maxMagnitude", &Vector3PidSerializedParameters::maxMagnitude);
    }
};

}  // namespace Brenvale::Physics::PID
