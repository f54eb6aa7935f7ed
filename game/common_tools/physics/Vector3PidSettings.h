#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "game/common_tools/physics/PidGains.h"

namespace Brenvale::Physics::PID {

// The five settings of a vector PID controller: the gains and the longest output allowed while
// clampOutput is set. Shared by the controllers that steer vectors and the asset that stores
// their tuning, so handing settings from one to another is one assignment.
struct Vector3PidSettings : PidGains {
    float maxMagnitude = 0.0f;

    void SetSettings(float newKP, float newKI, float newKD, bool newClampOutput,
                     float newMaxMagnitude) {
        kP = newKP;
        kI = newKI;
        kD = newKD;
        clampOutput = newClampOutput;
        maxMagnitude = newMaxMagnitude;
    }
    // Copies only the five settings out of whatever carries them.
    void SetSettings(const Vector3PidSettings& settings) { *this = settings; }

    template <typename T>
    static engine::TypeBuilder<T>& ReflectSettings(engine::TypeBuilder<T>& type) {
        return ReflectGains(type).Field("maxMagnitude", &T::maxMagnitude);
    }
};

}  // namespace Brenvale::Physics::PID
