#pragma once
// Which collision objects may form a pair, and which children of compound bodies may touch:
// the rules of the layer matrix, of static, kinematic and dynamic motion, and of triggers.

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "engine/physics/detail/PhysicsLink.h"

class btCollisionShape;

namespace engine::detail {

struct ColliderState;

// Whether two objects' colliders may ever touch or report to each other.
bool LinksMayPair(const PhysicsLink& a, const PhysicsLink& b);

struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override;
};

// The collider state a shape belongs to, or nullptr for shapes the engine did not make.
ColliderState* StateOfShape(const btCollisionShape* shape);

// Installs the process-wide Bullet callbacks once: layer filtering between compound children,
// and the contact hook that combines surface materials and labels each contact point with the
// table slots of its two colliders (in m_partId0 and m_partId1).
void InstallBulletCallbacks();

}  // namespace engine::detail
