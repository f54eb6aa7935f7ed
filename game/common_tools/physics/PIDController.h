#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/common_tools/physics/PIDSerializedParameters.h"
#include "game/common_tools/physics/PidGains.h"

namespace Brenvale::Physics::PID {

// Scalar PID controller with optional output saturation and conditional integration (no
// integration while the output saturates in the direction the error pushes). Its owner resets
// it when it becomes active and steps it once per physics step.
class PIDController : public PidGains {
public:
    static constexpr float TOLERANCE = 0.0001f;

    engine::Vector2 minAndMaxOutput;  // x lowest output, y highest
    float lastError = 0.0f;
    float integral = 0.0f;

    // Resets the run-time state; gains unchanged.
    void Initialize();
    void Initialize(float kP, float kI, float kD, bool clampOutput,
                    const engine::Vector2& minAndMaxOutput);
    void Initialize(const PIDSerializedParameters& parameters);

    // One control step. With clampOutput set the result always lies within minAndMaxOutput
    // (the lower bound is tested first, so inverted bounds give one of the two). A step of no
    // length (deltaTime not above 0) has no derivative term and integrates nothing.
    float Update(float setPoint, float feedback, float deltaTime);

    // A new asset holding copies of the five settings, owned by the caller.
    std::unique_ptr<PIDSerializedParameters> Parameters() const;

    // The settings a designer gives; run-time state is not data.
    static void Reflect(engine::TypeBuilder<PIDController>& type) {
        ReflectGains(type).Field("minAndMaxOutput", &PIDController::minAndMaxOutput);
    }
};

}  // namespace Brenvale::Physics::PID
