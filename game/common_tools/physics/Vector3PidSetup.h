#pragma once

#include "game/common_tools/physics/Vector3PidSerializedParameters.h"
#include "game/common_tools/physics/Vector3PidSettings.h"

namespace Brenvale::Physics::PID {

// Vector3PidSetup<TController>: the Initialize overloads every vector controller offers. Both
// take the new settings first and then run the controller's own Initialize(), which is what
// differs between controllers (a plain reset, or handing the settings on).
template <typename TController>
class Vector3PidSetup : public Vector3PidSettings {
public:
    void Initialize(float newKP, float newKI, float newKD, bool newClampOutput,
                    float newMaxMagnitude) {
        SetSettings(newKP, newKI, newKD, newClampOutput, newMaxMagnitude);
        static_cast<TController&>(*this).Initialize();
    }
    void Initialize(const Vector3PidSerializedParameters& parameters) {
        SetSettings(parameters);
        static_cast<TController&>(*this).Initialize();
    }
};

}  // namespace Brenvale::Physics::PID
