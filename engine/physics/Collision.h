#pragma once
// Collision: what OnCollisionEnter receives. It describes the other side of a new contact and is
// valid only during the call: keep copies of what you need, never the Collision itself.

#include <span>

#include "engine/math/Math.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
public:
    Collision(Collider& other, Rigidbody* otherBody, const Vector3& relativeVelocity,
              std::span<const ContactPoint> contacts)
        : collider_(&other),
          rigidbody_(otherBody),
          relativeVelocity_(relativeVelocity),
          contacts_(contacts) {}

    // The other collider of the pair.
    Collider& collider() const { return *collider_; }
    // The other collider's body; nullptr for a static collider.
    Rigidbody* rigidbody() const { return rigidbody_; }
    // The other body's object, or the other collider's object when it has no body.
    GameObject& gameObject() const;
    Transform& transform() const;
    // Velocity of the other side relative to this one at the start of the step in which they
    // met (linear velocities only). Its length is the impact speed.
    Vector3 relativeVelocity() const { return relativeVelocity_; }

    std::span<const ContactPoint> contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    // Throws ArgumentOutOfRangeError outside [0, contactCount).
    const ContactPoint& GetContact(int index) const;

private:
    Collider* collider_;
    Rigidbody* rigidbody_;
    Vector3 relativeVelocity_;
    std::span<const ContactPoint> contacts_;
};

}  // namespace engine
