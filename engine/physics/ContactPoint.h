#pragma once

#include "engine/math/Math.h"

namespace engine {

class Collider;

// One point where two colliders touch, seen from the collider that receives the message.
struct ContactPoint {
    Vector3 point;         // world position, halfway between the two surfaces
    Vector3 normal;        // unit normal pointing from the other collider toward this one
    float separation = 0;  // distance between the surfaces; negative while they overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace engine
