#include "game/common_tools/physics/PIDController.h"

#include <cmath>

namespace Brenvale::Physics::PID {

namespace {
float SignOf(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}
}  // namespace

void PIDController::Initialize() {
    lastError = 0.0f;
    integral = 0.0f;
}

void PIDController::Initialize(float newKP, float newKI, float newKD, bool newClampOutput,
                               const engine::Vector2& newMinAndMaxOutput) {
    kP = newKP;
    kI = newKI;
    kD = newKD;
    clampOutput = newClampOutput;
    minAndMaxOutput = newMinAndMaxOutput;
    Initialize();
}

void PIDController::Initialize(const PIDSerializedParameters& parameters) {
    Initialize(parameters.kP, parameters.kI, parameters.kD, parameters.clampOutput,
               parameters.minAndMaxOutput);
}

float PIDController::Update(float setPoint, float feedback, float deltaTime) {
    const float error = setPoint - feedback;
    const bool stepped = deltaTime > 0.0f;
    const float candidateIntegral = stepped ? error * deltaTime + integral : integral;
    const float derivative = stepped ? (error - lastError) / deltaTime : 0.0f;
    const float output = (error * kP + derivative * kD) + candidateIntegral * kI;
    lastError = error;
    if (clampOutput) {
        float clamped = output;
        if (output < minAndMaxOutput.x) {
            clamped = minAndMaxOutput.x;
        } else if (output > minAndMaxOutput.y) {
            clamped = minAndMaxOutput.y;
        }
        if (std::abs(clamped - output) > TOLERANCE) {
            // Saturated. Integrating further would only wind up while the output pushes the
            // way the error does; against it, integration helps the output come back.
            if (std::abs(SignOf(output) - SignOf(error)) >= TOLERANCE) {
                integral = candidateIntegral;
            }
            return clamped;
        }
    }
    integral = candidateIntegral;
    return output;
}

std::unique_ptr<PIDSerializedParameters> PIDController::Parameters() const {
    auto parameters = std::make_unique<PIDSerializedParameters>();
    parameters->kP = kP;
    parameters->kI = kI;
    parameters->kD = kD;
    parameters->clampOutput = clampOutput;
    parameters->minAndMaxOutput = minAndMaxOutput;
    return parameters;
}

}  // namespace Brenvale::Physics::PID
