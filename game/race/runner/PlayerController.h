#pragma once
// PlayerController: moves a runner's body toward a target position under physics. It does not
// steer: the path follower (or a chaser) hands it a target every frame and optionally a look
// direction. Every physics step it probes for ground under the capsule, pushes the body with the
// force that would reach a desired horizontal velocity within one step (capped), turns the body
// smoothly toward the look direction, and either presses a grounded body down or caps an
// airborne body's speed. SpeedCoefficient, written by opponent pacing, scales the desired speed.

#include "engine/assets/CurveAsset.h"
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"

class PlayerController : public engine::Component {
    ENGINE_COMPONENT(PlayerController)
public:
    using RequiredComponents = engine::Requires<engine::Rigidbody>;

    // --- tuning (scene data) -------------------------------------------------------------
    // Speed in units per second at a curve value of 1.
    float moveSpeed = 5.0f;
    // Cap on the length of the move force.
    float maxMoveForce = 500.0f;
    // Speed factor by the scaled distance to the target (see Move); none reads as 0.
    engine::Ref<engine::CurveAsset> velocityToTargetDistance;
    // The distance to the target that the curve sees as 1.
    float distanceForMaxMoveSpeed = 2.0f;
    // Layers that count as ground; with the empty mask the runner is never grounded.
    engine::LayerMask groundMask;
    // Reach of the ground probe below the capsule.
    float groundRaycastLength = 0.25f;
    float pushDownForce = 250.0f;
    // Factor on moveSpeed while airborne.
    float airControlCoef = 1.0f;
    // Cap on the body's speed while airborne.
    float airMaxVelocity = 5.0f;
    // Face the target instead of lookDirection.
    bool lookAtTarget = false;
    // Smooth time, in seconds, of the turn toward the look direction.
    float lookDirectionTime = 10.0f;
    // Factor on the body's angular velocity at every turning step.
    float angularVelocityDecreaseFactor = 0.9f;

    // --- steering, written by other components between physics steps -----------------------
    engine::Vector3 targetPosition;
    bool moving = false;
    // Its vertical part is kept at 0 by everyone who writes it.
    engine::Vector3 lookDirection{0.0f, 0.0f, 1.0f};
    // Weights of the body velocity that the move force counteracts: vertical motion is free.
    engine::Vector3 moveAxisMultiplier{1.0f, 0.0f, 1.0f};

    // --- operations ------------------------------------------------------------------------
    void MoveTo(engine::Vector3 position);
    // Stops heading for the target; the target stays.
    void StopMoving() { moving = false; }
    // The target becomes the object's current position; `moving` is unchanged.
    void ResetTarget();
    // Keeps only the horizontal part of `direction`.
    void SetLookDirection(engine::Vector3 direction);

    bool Grounded() const { return grounded_; }
    float SpeedCoefficient() const { return speedCoefficient_; }
    void SetSpeedCoefficient(float coefficient) { speedCoefficient_ = coefficient; }
    float DistanceForMaxMoveSpeed() const { return distanceForMaxMoveSpeed; }
    bool LookAtTarget() const { return lookAtTarget; }
    void SetLookAtTarget(bool value) { lookAtTarget = value; }
    float MoveForceModifer() const { return moveForceModifier; }
    void SetMoveForceModifer(float value) { moveForceModifier = value; }

    // The turning smoother's rate state (four numbers, not a rotation).
    const engine::Quaternion& lookAtDerivative() const { return lookAtDeriv; }
    // The body's position at the start of the latest physics step, and the probe's origin.
    const engine::Vector3& feetPosition() const { return feetPos; }
    const engine::Vector3& capsuleBottomCenterPosition() const { return capsuleBottomCenterPos; }

    // The factor the speed curve is read at for a target `distance` away: distance over
    // distanceForMaxMoveSpeed, held within [0, 1.75]. A zero distance reads 0 whatever the
    // setting, so a zero setting gives 0 at the target and 1.75 elsewhere, never NaN.
    float CurveInputForDistance(float distance) const;

    static void Reflect(engine::TypeBuilder<PlayerController>& type);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void MoveToTarget(float coef);
    void Move(const engine::Vector3& target, float speed, float maxForce,
              const engine::Vector3& axisMultiplier);
    void LookAtDirection();
    float EvaluateSpeedCurve(float k) const;

    engine::Ref<engine::Rigidbody> body;
    // Starts as the identity rotation's four numbers, not zero, and is never reset.
    engine::Quaternion lookAtDeriv{0.0f, 0.0f, 0.0f, 1.0f};
    float moveForceModifier = 1.0f;
    engine::Ref<engine::CapsuleCollider> capsule;
    engine::Vector3 feetPos;
    engine::Vector3 capsuleBottomCenterPos;
    bool grounded_ = false;
    float speedCoefficient_ = 1.0f;
};
