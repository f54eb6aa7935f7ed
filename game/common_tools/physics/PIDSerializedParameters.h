#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"
#include "engine/reflect/TypeBuilder.h"

namespace Brenvale::Physics::PID {

// Gains of a scalar PID controller, kept as a shared asset so several controllers can be tuned
// together.
class PIDSerializedParameters : public engine::Asset {
public:
    using engine::Asset::Asset;

    float kP = 1.0f;
    float kI = 1.0f;
    float kD = 1.0f;
    bool clampOutput = false;
    engine::Vector2 minAndMaxOutput;

    static void Reflect(engine::TypeBuilder<PIDSerializedParameters>& type) {
        type.Base<engine::Asset>()
            .Field("kP", &PIDSerializedParameters::kP)
            .Field("kI", &PIDSerializedParameters::kI)
            .Field("kD", &PIDSerializedParameters::kD)
            .Field("clampOutput", &PIDSerializedParameters::clampOutput)
            .Field("minAndMaxOutput", &PIDSerializedParameters::minAndMaxOutput);
    }
};

}  // namespace Brenvale::Physics::PID
