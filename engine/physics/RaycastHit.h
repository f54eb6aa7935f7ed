#pragma once

#include "engine/math/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class PhysicsQueries;

// The result of a ray or shape cast.
struct RaycastHit {
public:
    // Where the ray or the swept shape touched the surface.
    Vector3 point() const { return point_; }
    // Surface normal at the hit, facing back along the cast.
    Vector3 normal() const { return normal_; }
    // How far the ray origin (or the swept shape's centre) travelled to the hit.
    float distance() const { return distance_; }
    // The collider hit; nullptr when nothing was hit.
    Collider* collider() const { return collider_; }
    // The hit collider's body; nullptr for a static collider or no hit.
    Rigidbody* rigidbody() const;
    // The transform of the hit body, or of the hit collider when it has none.
    Transform* transform() const;

private:
    friend class PhysicsQueries;

    Vector3 point_;
    Vector3 normal_;
    float distance_ = 0.0f;
    Collider* collider_ = nullptr;
};

}  // namespace engine
