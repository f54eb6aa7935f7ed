#include "game/common_tools/physics/RotationPIDController.h"

namespace Brenvale::Physics::PID {

using engine::Quaternion;
using engine::Vector3;

void RotationPIDController::Initialize() {
    upController.Initialize(kP, kI, kD, clampOutput, maxMagnitude);
    forwardController.Initialize(kP, kI, kD, clampOutput, maxMagnitude);
}

void RotationPIDController::Update(const Quaternion& setPoint, const Quaternion& feedback,
                                   float deltaTime, Vector3& forwardTorque, Vector3& upTorque) {
    forwardController.kP = kP;
    forwardController.kI = kI;
    forwardController.kD = kD;
    upController.kP = kP;
    upController.kI = kI;
    upController.kD = kD;
    const Vector3 targetForward = setPoint * Vector3::forward();
    const Vector3 currentForward = feedback * Vector3::forward();
    const Vector3 targetUp = setPoint * Vector3::up();
    const Vector3 currentUp = feedback * Vector3::up();
    forwardTorque = forwardController.Update(
        Vector3::zero(), Vector3::Cross(targetForward, currentForward), deltaTime);
    upTorque = upController.Update(Vector3::zero(), Vector3::Cross(targetUp, currentUp), deltaTime);
}

}  // namespace Brenvale::Physics::PID
