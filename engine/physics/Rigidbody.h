#pragma once
// Rigidbody: puts its object under the physics world's control. The colliders on its object and
// below it (down to objects with a Rigidbody of their own) form its compound shape. Setting the
// object's transform moves the body before the next step; after each step the transform follows
// the body. Disabling the component or deactivating the object takes the body out of the world.
// Every input is checked: a non-finite force, velocity, pose or mass is refused with an error
// naming the object, so it never reaches the physics world.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class Collider;
class ContactDispatcher;
class PhysicsQueries;
class PhysicsWorld;

namespace detail {
struct BodyState;
}

class Rigidbody : public Component {
    ENGINE_COMPONENT(Rigidbody)
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // Must be finite and above 0.
    void SetMass(float mass);
    // Linear damping per second: each step scales the velocity by max(0, 1 - drag * step).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    // A kinematic body is moved only by its transform, SetPosition/SetRotation and
    // MovePosition/MoveRotation; it pushes dynamic bodies and ignores forces.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    // Cap on the angular speed, radians per second (7 by default).
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    // Centre of mass in the body's own frame (unscaled). Automatic by default: the volume-
    // weighted centre of the body's solid colliders. Setting it keeps the object where it is
    // and makes the body turn about the new point.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& localPoint);
    // Back to the automatic centre of mass.
    void ResetCenterOfMass();
    bool automaticCenterOfMass() const { return automaticCenterOfMass_; }
    Vector3 worldCenterOfMass() const;
    // Diagonal of the inertia tensor about the centre of mass, in the body's frame.
    Vector3 inertiaTensor() const;

    // Linear velocity of the centre of mass, world units per second.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // World-space angular velocity, radians per second.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // The body's pose (its object's pivot). Writing teleports the body at once; the transform
    // follows after the next step.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    // A kinematic body travels to the target during the next step, pushing what it meets; a
    // dynamic body is teleported.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A force given in the body's own frame.
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A force applied at a world point: it also turns the body about its centre of mass.
    void AddForceAtPosition(const Vector3& force, const Vector3& position,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A torque given in the body's own frame.
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // Whether the body takes part in the physics world right now.
    bool inPhysicsWorld() const;

    static void Reflect(TypeBuilder<Rigidbody>& type) {
        type.Field("mass", &Rigidbody::mass_)
            .Field("drag", &Rigidbody::drag_)
            .Field("angularDrag", &Rigidbody::angularDrag_)
            .Field("useGravity", &Rigidbody::useGravity_)
            .Field("isKinematic", &Rigidbody::isKinematic_)
            .Field("constraints", &Rigidbody::constraints_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider;
    friend class ContactDispatcher;
    friend class PhysicsQueries;
    friend class PhysicsWorld;

    bool CheckFinite(const char* operation, const char* what, const Vector3& value) const;
    bool CheckFinite(const char* operation, const char* what, float value) const;
    bool CheckRotation(const char* operation, const Quaternion& rotation) const;
    // The live body, after pulling in any transform change not yet seen; nullptr when the
    // body is not in the physics world.
    detail::BodyState* Live() const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    float maxAngularVelocity_ = 7.0f;
    bool automaticCenterOfMass_ = true;
    Vector3 centerOfMass_ = Vector3::zero();
    std::unique_ptr<detail::BodyState> state_;
};

}  // namespace engine
