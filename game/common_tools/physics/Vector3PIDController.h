#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/common_tools/physics/Vector3PidSerializedParameters.h"
#include "game/common_tools/physics/Vector3PidSetup.h"

namespace Brenvale::Physics::PID {

// PID controller on 3D vectors, with an optional limit on the output's length. Whenever the
// limit shortens the output, the step's integration is taken back.
class Vector3PIDController : public Vector3PidSetup<Vector3PIDController> {
public:
    engine::Vector3 lastError;
    engine::Vector3 integral;

    // Resets the run-time state; gains unchanged.
    void Initialize();
    // Take new settings, then run Initialize().
    using Vector3PidSetup::Initialize;
    // Note the order: proportional, derivative, integral. Does not reset.
    void SetK(float kP, float kD, float kI);

    // One control step. A step of no length (deltaTime not above 0) has no derivative term and
    // integrates nothing.
    engine::Vector3 Update(const engine::Vector3& setPoint, const engine::Vector3& feedback,
                           float deltaTime);

    // A new asset holding copies of the five settings, owned by the caller.
    std::unique_ptr<Vector3PidSerializedParameters> Parameters() const;

    // The settings a designer gives; run-time state is not data.
    static void Reflect(engine::TypeBuilder<Vector3PIDController>& type) { ReflectSettings(type); }
};

}  // namespace Brenvale::Physics::PID
