#pragma once
// Ray and sphere casts against the colliders of a physics world. Triggers are never hit, only
// colliders on layers of the mask count, and a collider that the ray origin or the sphere
// already overlaps at the start is not a hit (the cast goes through it).

#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsWorld;

class PhysicsQueries {
public:
    static bool Raycast(PhysicsWorld& physics, const Vector3& origin, const Vector3& direction,
                        RaycastHit& hit, float maxDistance, int layerMask);
    static bool SphereCast(PhysicsWorld& physics, const Vector3& origin, float radius,
                           const Vector3& direction, RaycastHit& hit, float maxDistance,
                           int layerMask);

    // A hit closer to the start than this counts as an overlap at the start.
    static constexpr float kStartTolerance = 1e-4f;

private:
    static void Fill(RaycastHit& hit, const Vector3& point, const Vector3& normal, float distance,
                     Collider* collider);
};

}  // namespace engine
