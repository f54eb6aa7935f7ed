#pragma once
// The physics world's record of a rigid body.

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/math/Math.h"
#include "engine/physics/detail/PhysicsLink.h"

namespace engine {
class Collider;
class PhysicsWorld;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

struct BodyState {
    Rigidbody* owner = nullptr;
    PhysicsWorld* physics = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;  // stands in while the body has no solid collider
    std::unique_ptr<btRigidBody> body;
    PhysicsLink link;
    // Every enabled collider that belongs to this body, solid and trigger, in attach order.
    std::vector<Collider*> colliders;
    bool inWorld = false;
    Vector3 centerOfMass = Vector3::zero();  // in the pivot frame
    Vector3 inertia = Vector3::one();
    float dampingStep = 0.0f;  // the step length the damping factors were made for
    // A kinematic move waiting for the next step.
    bool hasTargetPosition = false;
    bool hasTargetRotation = false;
    Vector3 targetPosition = Vector3::zero();
    Quaternion targetRotation = Quaternion::identity();
    // The pose was written through the Rigidbody: the transform must follow after the step.
    bool poseWritten = false;
    Vector3 stepStartVelocity = Vector3::zero();
    int depth = 0;
};

}  // namespace engine::detail
