#pragma once
// The physics world's record of a registered collider.

#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/math/Math.h"
#include "engine/physics/detail/BuiltShape.h"
#include "engine/physics/detail/PhysicsLink.h"

namespace engine {
class Collider;
class PhysicsWorld;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::detail {

struct ColliderState {
    Collider* owner = nullptr;
    PhysicsWorld* physics = nullptr;
    int slot = -1;        // index in the world's collider table (contact points carry it)
    uint32_t serial = 0;  // never reused within a world: names the collider in contact pairs
    BuiltShape built;
    // Static and trigger colliders have a collision object of their own.
    std::unique_ptr<btCollisionObject> object;
    bool objectInWorld = false;
    bool inCompound = false;  // a solid collider of a body: part of the body's compound shape
    PhysicsLink link;
    Rigidbody* body = nullptr;  // the body it belongs to (that body may be disabled)
    // Shape pose relative to the body's pivot (for colliders of a body).
    Vector3 localPosition = Vector3::zero();
    Quaternion localRotation = Quaternion::identity();
    Vector3 builtScale = Vector3::one();
    int layer = 0;
    uint32_t layerBit = 1;      // 1 << layer
    uint32_t collidesWith = 0;  // the layer matrix row of `layer`
    const Transform* parentSeen = nullptr;
};

}  // namespace engine::detail
