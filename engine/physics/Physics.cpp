/*
 * Forwards static calls to the physics system of the current world. Queries and the transform sync
 * go to the PhysicsWorld itself, while gravity and layer calls go to its settings, whose changes
 * reach Bullet at the next sync. No state is kept here, so a change of current world takes effect
 * with the next call.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// PhysicsWorld::Get creates the system if the world has none yet, so even reading gravity can
// bring one into being.
PhysicsWorld& Physics::Current() {
    World* world = World::Current();
    if (world == nullptr) {
        throw EngineError("Physics needs a World: create one first.");
    }
    return PhysicsWorld::Get(*world);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask) {
    // The caller wants only the yes or no, so the details land in a local and are dropped.
    RaycastHit hit;
    return Current().Raycast(origin, direction, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                      float maxDistance, int layerMask) {
    return Current().Raycast(origin, direction, hitInfo, maxDistance, layerMask);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hitInfo, float maxDistance, int layerMask) {
    return Current().SphereCast(origin, radius, direction, hitInfo, maxDistance, layerMask);
}

Vector3 Physics::gravity() {
    return Current().settings().gravity();
}

void Physics::SetGravity(const Vector3& gravity) {
    Current().settings().SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    Current().settings().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return Current().settings().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::SyncTransforms() {
    Current().SyncTransforms();
}

}  // namespace engine
