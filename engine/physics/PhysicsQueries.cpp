/*
 * Finds the nearest solid collider along a ray or a swept sphere. Raycast and SphereCast check
 * their inputs and hand over to RunCast, which cuts the cast to a finite length and sends a
 * CastCallback through Bullet's broadphase. The callback tests candidate colliders one at a time
 * and keeps the nearest accepted hit, which then goes through a CastResult into the caller's
 * RaycastHit. The functions read the Bullet world as it is, so pending transform changes must be
 * synced before they are called.
 */
#include "engine/physics/PhysicsQueries.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/PairFilter.h"

namespace engine {

using detail::FromBullet;
using detail::ToBullet;

namespace {

// Walks the broadphase along the cast and tests each solid collider on an allowed layer on its
// own, so a body's children are told apart and each answers for its own overlap at the start.
class CastCallback final : public btBroadphaseRayCallback {
public:
    CastCallback(const btVector3& from, const btVector3& to, float length, int layerMask,
                 const btConvexShape* castShape)
        : from_(from), to_(to), length_(length), layerMask_(layerMask), castShape_(castShape) {
        fromTransform_.setIdentity();
        fromTransform_.setOrigin(from);
        toTransform_.setIdentity();
        toTransform_.setOrigin(to);
        // The broadphase reads the inverse direction, the signs and the largest lambda to test
        // boxes against the ray, so they must be filled in before rayTest. The points must differ,
        // or the direction could not be normalized; RunCast sees to that by refusing a zero
        // direction or length.
        btVector3 direction = to - from;
        direction.normalize();
        for (int i = 0; i < 3; ++i) {
            // An axis the ray does not move along gets a huge inverse instead of a division by
            // zero.
            m_rayDirectionInverse[i] =
                direction[i] == 0.0f ? static_cast<float>(BT_LARGE_FLOAT) : 1.0f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = direction.dot(to - from);
    }

    // Gets the objects whose bounds the cast may cross, in no order of distance. It therefore
    // returns true in every branch and lets Test compare distances, as a later object may hold a
    // nearer hit.
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const auto* link = static_cast<const detail::PhysicsLink*>(object->getUserPointer());
        if (link == nullptr || link->kind == detail::LinkKind::Trigger) {
            return true;
        }
        const btCollisionShape* shape = object->getCollisionShape();
        if (link->kind == detail::LinkKind::Static) {
            if (detail::ColliderState* state = detail::StateOfShape(shape)) {
                Test(*state, object, shape, object->getWorldTransform());
            }
            return true;
        }
        if (!shape->isCompound()) {
            return true;  // a body without solid colliders
        }
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            const btCollisionShape* child = compound->getChildShape(i);
            if (detail::ColliderState* state = detail::StateOfShape(child)) {
                // A child's pose is stored relative to the body, so its world pose is the body's
                // transform times the child's.
                Test(*state, object, child,
                     object->getWorldTransform() * compound->getChildTransform(i));
            }
        }
        return true;
    }

    bool hit = false;
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
    Collider* collider = nullptr;

private:
    void Test(detail::ColliderState& state, btCollisionObject* object,
              const btCollisionShape* shape, const btTransform& transform) {
        const int layer = state.owner->gameObject().layer();
        // Shifting an unsigned value keeps the sign bit of a mask such as -1 from mattering. With
        // the default mask, in which bit 2 is clear, a collider on layer 2 is left out here.
        if (((static_cast<unsigned>(layerMask_) >> layer) & 1u) == 0) {
            return;
        }
        float fraction = 0.0f;
        btVector3 hitPoint;
        btVector3 hitNormal;
        if (castShape_ == nullptr) {
            btCollisionWorld::ClosestRayResultCallback result(from_, to_);
            // Triangle meshes are seen from their front side only.
            result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
            btCollisionWorld::rayTestSingle(fromTransform_, toTransform_, object, shape, transform,
                                            result);
            if (!result.hasHit()) {
                return;
            }
            fraction = result.m_closestHitFraction;
            hitPoint = result.m_hitPointWorld;
            hitNormal = result.m_hitNormalWorld;
        } else {
            btCollisionWorld::ClosestConvexResultCallback result(from_, to_);
            btCollisionWorld::objectQuerySingle(castShape_, fromTransform_, toTransform_, object,
                                                shape, transform, result, 0.0f);
            if (!result.hasHit()) {
                return;
            }
            fraction = result.m_closestHitFraction;
            hitPoint = result.m_hitPointWorld;
            hitNormal = result.m_hitNormalWorld;
        }
        // The fraction runs from 0 to 1 over the cast: 0.25 of a cast of length 10 is a distance
        // of 2.5.
        const float d = fraction * length_;
        // The whole collider is passed over, not just this contact, so the cast can still report
        // another collider behind it.
        if (d <= PhysicsQueries::kStartTolerance) {
            return;  // overlapping at the start: not a hit
        }
        // On equal distances the collider found first stays.
        if (hit && d >= distance) {
            return;
        }
        Vector3 n = FromBullet(hitNormal).normalized();
        const Vector3 direction = FromBullet(to_ - from_);
        // Dot product above zero means that the normal points along the cast, away from its start.
        if (Vector3::Dot(n, direction) > 0.0f) {
            n = -n;  // face back along the cast
        }
        hit = true;
        distance = d;
        point = FromBullet(hitPoint);
        normal = n;
        collider = state.owner;
    }

    btVector3 from_;
    btVector3 to_;
    btTransform fromTransform_;
    btTransform toTransform_;
    float length_;
    int layerMask_;
    const btConvexShape* castShape_;
};

// How far a cast may usefully go: past the far corner of everything in the world.
float ReachOf(PhysicsWorld& physics, const Vector3& origin) {
    btDiscreteDynamicsWorld& dynamics = physics.dynamics();
    // With nothing in the world the reach is zero, and RunCast then ends without a cast.
    if (dynamics.getNumCollisionObjects() == 0) {
        return 0.0f;
    }
    btVector3 min;
    btVector3 max;
    dynamics.getBroadphase()->getBroadphaseAabb(min, max);
    // Bounds that are inverted or hold NaN fail this test and count as an empty world.
    if (!(min.x() <= max.x() && min.y() <= max.y() && min.z() <= max.z())) {
        return 0.0f;
    }
    float reach = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const btVector3 c((corner & 1) ? max.x() : min.x(), (corner & 2) ? max.y() : min.y(),
                          (corner & 4) ? max.z() : min.z());
        // The farthest of the eight corners bounds the distance to anything in the box. If it lies
        // at (3, 4, 0) from the origin, its distance is 5 and the function returns 6; the extra
        // unit keeps the end of the cast beyond the last surface.
        reach = std::max(reach, (c - ToBullet(origin)).length());
    }
    return reach + 1.0f;
}

bool CheckInputs(const char* what, const Vector3& origin, const Vector3& direction,
                 float maxDistance) {
    // An infinite distance is allowed, being the default in Physics, and RunCast shortens it; NaN
    // is not.
    if (!detail::IsFinite(origin) || !detail::IsFinite(direction) || std::isnan(maxDistance)) {
        Log::Error(std::string("Physics.") + what +
                   ": the origin, direction and distance must be numbers (finite for origin and "
                   "direction); the query found nothing.");
        return false;
    }
    return true;
}

struct CastResult {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
};

bool RunCast(PhysicsWorld& physics, const Vector3& origin, const Vector3& direction,
             float maxDistance, int layerMask, const btConvexShape* castShape, float inflate,
             CastResult& out) {
    // A zero direction has no unit vector and ends the query without a message, as does a distance
    // of zero or less.
    const Vector3 unit = direction.normalized();
    if (unit.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) {
        return false;
    }
    // Hit distances are computed as a fraction of this length, so an infinite or huge one would
    // lose them to rounding. The sphere's radius is added because its surface reaches ahead of its
    // centre.
    const float length = std::min(maxDistance, ReachOf(physics, origin) + inflate);
    if (!(length > 0.0f)) {
        return false;
    }
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * length);
    CastCallback callback(from, to, length, layerMask, castShape);
    // The broadphase follows only the line of the centre. Widening the boxes by the radius on
    // every side lets a sphere of radius 0.5 find a collider that passes 0.4 beside that line.
    const btVector3 extent(inflate, inflate, inflate);
    physics.dynamics().getBroadphase()->rayTest(from, to, callback, -extent, extent);
    if (!callback.hit) {
        return false;
    }
    out.point = callback.point;
    out.normal = callback.normal;
    out.distance = callback.distance;
    out.collider = callback.collider;
    return true;
}

}  // namespace

bool PhysicsQueries::Raycast(PhysicsWorld& physics, const Vector3& origin, const Vector3& direction,
                             RaycastHit& hit, float maxDistance, int layerMask) {
    // Reset first, so that a failed query does not leave an earlier hit in the caller's object.
    hit = RaycastHit();
    CastResult result;
    if (!CheckInputs("Raycast", origin, direction, maxDistance) ||
        !RunCast(physics, origin, direction, maxDistance, layerMask, nullptr, 0.0f, result)) {
        return false;
    }
    Fill(hit, result.point, result.normal, result.distance, result.collider);
    return true;
}

bool PhysicsQueries::SphereCast(PhysicsWorld& physics, const Vector3& origin, float radius,
                                const Vector3& direction, RaycastHit& hit, float maxDistance,
                                int layerMask) {
    hit = RaycastHit();
    if (!CheckInputs("SphereCast", origin, direction, maxDistance)) {
        return false;
    }
    if (!std::isfinite(radius) || radius < 0.0f) {
        Log::Error("Physics.SphereCast: the radius must be finite and 0 or more, not " +
                   std::to_string(radius) + "; the query found nothing.");
        return false;
    }
    // A sphere without size is handled as a ray and follows the ray's rules, such as seeing
    // triangle meshes from the front only.
    if (radius == 0.0f) {
        return Raycast(physics, origin, direction, hit, maxDistance, layerMask);
    }
    const btSphereShape sphere(radius);
    CastResult result;
    if (!RunCast(physics, origin, direction, maxDistance, layerMask, &sphere, radius, result)) {
        return false;
    }
    Fill(hit, result.point, result.normal, result.distance, result.collider);
    return true;
}

// Runs only after a successful cast, so on a miss the hit keeps its default values.
void PhysicsQueries::Fill(RaycastHit& hit, const Vector3& point, const Vector3& normal,
                          float distance, Collider* collider) {
    hit.point_ = point;
    hit.normal_ = normal;
    hit.distance_ = distance;
    hit.collider_ = collider;
}

}  // namespace engine
