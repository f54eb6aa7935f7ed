#include "game/common_tools/physics/Vector3PIDController.h"

#include <cmath>

namespace Brenvale::Physics::PID {

using engine::Vector3;

void Vector3PIDController::Initialize() {
    lastError = Vector3::zero();
    integral = Vector3::zero();
}

void Vector3PIDController::SetK(float newKP, float newKD, float newKI) {
    kP = newKP;
    kD = newKD;
    kI = newKI;
}

Vector3 Vector3PIDController::Update(const Vector3& setPoint, const Vector3& feedback,
                                     float deltaTime) {
    const Vector3 error = setPoint - feedback;
    const Vector3 change = error - lastError;
    lastError = error;
    const bool stepped = deltaTime > 0.0f;
    const Vector3 step = stepped ? error * deltaTime : Vector3::zero();
    integral = step + integral;
    const Vector3 derivative = stepped ? change / deltaTime : Vector3::zero();
    Vector3 output = (error * kP + derivative * kD) + integral * kI;
    if (clampOutput) {
        const float magnitude = output.magnitude();
        if (magnitude * magnitude > maxMagnitude * maxMagnitude) {
            output = output / magnitude * maxMagnitude;
            integral = integral - step;
        }
    }
    return output;
}

std::unique_ptr<Vector3PidSerializedParameters> Vector3PIDController::Parameters() const {
    auto parameters = std::make_unique<Vector3PidSerializedParameters>();
    parameters->SetSettings(*this);
    return parameters;
}

}  // namespace Brenvale::Physics::PID
