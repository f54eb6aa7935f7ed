/*
 * Drives a rigidbody toward a target with forces, once per physics step. MoveTo and
 * SetLookDirection only store wishes; FixedUpdate acts on them. It reads the feet position, probes
 * for ground, moves and turns the body if a move is on, then either presses it down or caps its
 * speed. The order matters, since the move uses the feet position and the ground result of the
 * same step.
 */
#include "game/race/runner/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/race/runner/QuaternionUtils.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Lift of the ground probe's origin above the feet, beyond the capsule radius.
constexpr float kProbeLift = 0.05f;
// The curve never sees more than this many times distanceForMaxMoveSpeed.
constexpr float kMaxCurveInput = 1.75f;
// At or below this distance the move direction is zero, which avoids dividing by a length near
// zero.
constexpr float kMinMoveDistance = 0.00001f;
// Below this squared length a look direction counts as none.
constexpr float kMinLookSqrLength = 9.99999944e-11f;

}  // namespace

void PlayerController::Reflect(engine::TypeBuilder<PlayerController>& type) {
    type.Base<engine::Component>()
        .Field("moveSpeed", &PlayerController::moveSpeed)
        .Field("maxMoveForce", &PlayerController::maxMoveForce)
        .Field("velocityToTargetDistance", &PlayerController::velocityToTargetDistance)
        .Field("distanceForMaxMoveSpeed", &PlayerController::distanceForMaxMoveSpeed)
        .Field("groundMask", &PlayerController::groundMask)
        .Field("groundRaycastLength", &PlayerController::groundRaycastLength)
        .Field("pushDownForce", &PlayerController::pushDownForce)
        .Field("airControlCoef", &PlayerController::airControlCoef)
        .Field("airMaxVelocity", &PlayerController::airMaxVelocity)
        .Field("lookAtTarget", &PlayerController::lookAtTarget)
        .Field("lookDirectionTime", &PlayerController::lookDirectionTime)
        .Field("angularVelocityDecreaseFactor", &PlayerController::angularVelocityDecreaseFactor)
        .Method("MoveTo", &PlayerController::MoveTo)
        .Method("StopMoving", &PlayerController::StopMoving)
        .Method("ResetTarget", &PlayerController::ResetTarget)
        .Method("SetLookDirection", &PlayerController::SetLookDirection)
        .Property("Grounded", &PlayerController::Grounded, nullptr)
        .Property("SpeedCoefficient", &PlayerController::SpeedCoefficient,
                  &PlayerController::SetSpeedCoefficient)
        .Property("DistanceForMaxMoveSpeed", &PlayerController::DistanceForMaxMoveSpeed, nullptr)
        .Property("LookAtTarget", &PlayerController::LookAtTarget,
                  &PlayerController::SetLookAtTarget)
        .Property("MoveForceModifer", &PlayerController::MoveForceModifer,
                  &PlayerController::SetMoveForceModifer);
}

void PlayerController::Awake() {
    body = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    capsule = engine::Ref<engine::CapsuleCollider>(GetComponent<engine::CapsuleCollider>());
    // Until MoveTo is called, the target is the runner's own place.
    targetPosition = transform().position();
    if (!capsule) {
        engine::Log::Error("PlayerController on \"" + gameObject().name() +
                               "\" has no CapsuleCollider on its object: it never finds ground.",
                           this);
    }
}

void PlayerController::MoveTo(Vector3 position) {
    targetPosition = position;
    moving = true;
}

// Leaves `moving` as it is: a runner on the move is then pulled toward the spot where it stood at
// this call.
void PlayerController::ResetTarget() {
    targetPosition = transform().position();
}

// Dropping the height keeps the turn level. While the runner moves with lookAtTarget set,
// FixedUpdate overwrites this direction every step.
void PlayerController::SetLookDirection(Vector3 direction) {
    lookDirection = Vector3(direction.x, 0.0f, direction.z);
}

float PlayerController::CurveInputForDistance(float distance) const {
    // With a setting of 2, a distance of 1 gives 0.5, and a distance of 10 gives 5, clamped to
    // 1.75. A setting of 0 with a positive distance gives infinity, which also clamps to 1.75.
    const float k = distance / distanceForMaxMoveSpeed;
    // 0 / 0: standing on the target, whatever the setting.
    if (k != k) {
        return 0.0f;
    }
    return Mathf::Clamp(k, 0.0f, kMaxCurveInput);
}

// Without a curve the desired speed is 0, so Move brakes the runner instead of driving it.
float PlayerController::EvaluateSpeedCurve(float k) const {
    return velocityToTargetDistance ? velocityToTargetDistance->Evaluate(k) : 0.0f;
}

void PlayerController::FixedUpdate() {
    if (!body) {
        return;
    }
    engine::Rigidbody& rb = *body;
    feetPos = rb.position();
    const float radius = capsule ? capsule->radius() : 0.0f;
    // For an upright runner with radius 0.5, the centre lies 0.55 above the feet, so the sphere's
    // lowest point starts 0.05 above them.
    capsuleBottomCenterPos = feetPos + transform().up() * (radius + kProbeLift);

    grounded_ = false;
    if (capsule) {
        engine::RaycastHit hit;
        grounded_ = engine::Physics::SphereCast(capsuleBottomCenterPos, radius, Vector3::down(),
                                                hit, radius + groundRaycastLength, groundMask);
    }

    if (moving) {
        // In the air the coefficient scales the wanted speed; the force limit stays the same.
        MoveToTarget(grounded_ ? 1.0f : airControlCoef);
        if (lookAtTarget) {
            lookDirection =
                Vector3(targetPosition.x - feetPos.x, 0.0f, targetPosition.z - feetPos.z);
        }
        // Turning happens only during a move, so a direction set while the runner is idle waits
        // for the next one.
        LookAtDirection();
    }

    if (grounded_) {
        // At the pivot (the feet), not the centre of mass.
        rb.AddForceAtPosition(Vector3::down() * pushDownForce, rb.position());
    } else {
        Vector3 velocity = rb.velocity();
        // Comparing squares spares a square root. The cap covers the whole velocity, falling
        // included, and keeps its direction.
        if (velocity.sqrMagnitude() > airMaxVelocity * airMaxVelocity) {
            velocity = velocity.normalized() * airMaxVelocity;
        }
        rb.SetVelocity(velocity);
    }
}

// Relies on FixedUpdate having checked `body` and refreshed feetPos in this step.
void PlayerController::MoveToTarget(float coef) {
    // The runner's own height: the move is horizontal.
    Move(Vector3(targetPosition.x, feetPos.y, targetPosition.z), moveSpeed * coef, maxMoveForce,
         moveAxisMultiplier);
}

void PlayerController::Move(const Vector3& target, float speed, float maxForce,
                            const Vector3& axisMultiplier) {
    engine::Rigidbody& rb = *body;
    const Vector3 delta = target - feetPos;
    const float distance = delta.magnitude();
    const float k = CurveInputForDistance(distance);
    const Vector3 dir = distance > kMinMoveDistance ? delta / distance : Vector3::zero();
    // The target shares the feet's height, so the desired velocity has no vertical part. An axis
    // whose multiplier is 0 therefore gets no force from here along y.
    const Vector3 desired = dir * (speedCoefficient_ * speed * EvaluateSpeedCurve(k));
    // The force that brings the weighted velocity to the desired one within one physics step.
    Vector3 force = (desired - Vector3::Scale(axisMultiplier, rb.velocity())) /
                    engine::Time::fixedDeltaTime() * rb.mass() * moveForceModifier;
    // With mass 2, a 0.02 s step and a velocity gap of 3, the force is 3 / 0.02 * 2 = 300 at a
    // modifier of 1. A limit of 100 shortens it to 100 in the same direction, and the runner needs
    // several steps to reach its speed.
    if (force.sqrMagnitude() > maxForce * maxForce) {
        force = force.normalized() * maxForce;
    }
    rb.AddForce(force);
}

void PlayerController::LookAtDirection() {
    // A runner exactly above or below its target has a zero direction, which gives no heading to
    // turn to.
    if (lookDirection.sqrMagnitude() < kMinLookSqrLength) {
        return;
    }
    engine::Rigidbody& rb = *body;
    // Fades spin left by collisions: a factor of 0.9 leaves 0.81 of it after two steps if nothing
    // adds more.
    rb.SetAngularVelocity(rb.angularVelocity() * angularVelocityDecreaseFactor);
    const Quaternion goal = Quaternion::LookRotation(lookDirection, Vector3::up());
    const Quaternion turned =
        QuaternionUtils::SmoothDamp(rb.rotation(), goal, lookAtDeriv, lookDirectionTime);
    // A step that collapsed to no rotation at all is no pose to give the body.
    if (Quaternion::Dot(turned, turned) > 0.0f) {
        rb.SetRotation(turned);
    }
}
