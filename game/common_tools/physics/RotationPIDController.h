#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/common_tools/physics/Vector3PIDController.h"
#include "game/common_tools/physics/Vector3PidSerializedParameters.h"
#include "game/common_tools/physics/Vector3PidSetup.h"

namespace Brenvale::Physics::PID {

// Steers a rotation toward a set point with two vector controllers: one turns the forward axis,
// one the up axis. Each one's error is cross(current, target) of its axis, a vector along the
// axis of the needed turn that grows with the angle up to 90 degrees.
class RotationPIDController : public Vector3PidSetup<RotationPIDController> {
public:
    Vector3PIDController upController;
    Vector3PIDController forwardController;

    // Hands the gains, clampOutput and maxMagnitude to both sub-controllers (up first) and
    // resets them.
    void Initialize();
    // Take new settings, then run Initialize().
    using Vector3PidSetup::Initialize;

    // Copies the gains into both sub-controllers on every call, then steps them.
    void Update(const engine::Quaternion& setPoint, const engine::Quaternion& feedback,
                float deltaTime, engine::Vector3& forwardTorque, engine::Vector3& upTorque);

    // The settings a designer gives; run-time state is not data.
    static void Reflect(engine::TypeBuilder<RotationPIDController>& type) { ReflectSettings(type); }
};

}  // namespace Brenvale::Physics::PID
