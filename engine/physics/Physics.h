#pragma once
// Physics: static-style access to the current world's physics (queries, gravity, the layer
// collision matrix). Queries see the scene as it stands: pending transform changes are pulled
// in first. Triggers are never hit, and a collider that the ray origin or the swept sphere
// already overlaps at the start is not a hit.

#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class PhysicsWorld;

class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    // Every layer but "Ignore Raycast" (layer 2).
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    // Sweeps a sphere of `radius` from `origin` along `direction`; the hit's distance is how
    // far the sphere's centre travelled.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                           RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                           int layerMask = DefaultRaycastLayers);

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Pulls pending transform changes into the physics world now.
    static void SyncTransforms();

private:
    // The current world's physics; throws EngineError when no world is current.
    static PhysicsWorld& Current();
};

}  // namespace engine
