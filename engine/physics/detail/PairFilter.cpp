/*
 * Decides in two stages which colliders may meet, then labels and tunes their contact points. The
 * broadphase filter compares the PhysicsLink of two whole objects, whose masks may cover several
 * colliders; ShapesMayTouch then applies the layer test to one pair of shapes through their
 * ColliderState. OnContactAdded maps both sides of a contact back to their colliders and writes
 * slots and combined surface values. The casts rely on object user pointers holding a PhysicsLink
 * and shape user pointers holding a ColliderState.
 */
#include "engine/physics/detail/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/detail/ColliderState.h"

namespace engine::detail {

bool LinksMayPair(const PhysicsLink& a, const PhysicsLink& b) {
    // Two null bodies do not count as the same body; such a pair goes on to the rules below.
    if (a.body != nullptr && a.body == b.body) {
        return false;  // a body never meets its own colliders
    }
    const bool triggerA = a.kind == LinkKind::Trigger;
    const bool triggerB = b.kind == LinkKind::Trigger;
    if (triggerA && triggerB) {
        return false;
    }
    if (a.motion != Motion::Dynamic && b.motion != Motion::Dynamic) {
        // Without a dynamic side only a trigger with a body on one side reports anything.
        const bool triggerWithBody =
            (triggerA || triggerB) && (a.body != nullptr || b.body != nullptr);
        if (!triggerWithBody) {
            return false;
        }
    }
    // Both sides must accept each other. With a on layer 0 (bit 1) accepting mask 4, and b on
    // layer 2 (bit 4) accepting mask 1, both tests are nonzero. For a body the masks span all its
    // solid colliders, so a pass only means that some of them may touch.
    return (a.collidesWith & b.layers) != 0 && (b.collidesWith & a.layers) != 0;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
    const auto* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    const auto* link0 = static_cast<const PhysicsLink*>(object0->getUserPointer());
    const auto* link1 = static_cast<const PhysicsLink*>(object1->getUserPointer());
    // An object without a link is kept out of every pair, and the dereference below needs both.
    if (link0 == nullptr || link1 == nullptr) {
        return false;
    }
    return LinksMayPair(*link0, *link1);
}

ColliderState* StateOfShape(const btCollisionShape* shape) {
    return shape != nullptr ? static_cast<ColliderState*>(shape->getUserPointer()) : nullptr;
}

namespace {

// Triangles of a mesh are made on the fly without a user pointer: their mesh sits in a parent.
ColliderState* StateOfWrapper(const btCollisionObjectWrapper* wrapper) {
    // Goes from the innermost shape outward, so a compound's child is found before the compound
    // that holds it.
    for (; wrapper != nullptr; wrapper = wrapper->m_parent) {
        if (ColliderState* state = StateOfShape(wrapper->getCollisionShape())) {
            return state;
        }
    }
    return nullptr;
}

bool ShapesMayTouch(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    const ColliderState* a = StateOfShape(shape0);
    const ColliderState* b = StateOfShape(shape1);
    // Without a state on both sides there is no layer to compare, so this stage lets the pair
    // through.
    if (a == nullptr || b == nullptr) {
        return true;
    }
    return (a->collidesWith & b->layerBit) != 0 && (b->collidesWith & a->layerBit) != 0;
}

void SurfaceOf(const ColliderState* state, float& friction, PhysicMaterialCombine& frictionMode,
               float& bounce, PhysicMaterialCombine& bounceMode) {
    const PhysicMaterial* material =
        state != nullptr ? state->owner->sharedMaterial().get() : nullptr;
    // A side without a collider state or a material still gets a full set of values, so callers
    // can combine the results without a check.
    if (material == nullptr) {
        friction = PhysicMaterial::kDefaultFriction;
        bounce = PhysicMaterial::kDefaultBounciness;
        frictionMode = PhysicMaterialCombine::Average;
        bounceMode = PhysicMaterialCombine::Average;
        return;
    }
    // Bullet knows a single friction coefficient: the sliding one governs.
    friction = material->dynamicFriction();
    bounce = material->bounciness();
    frictionMode = material->frictionCombine();
    bounceMode = material->bounceCombine();
}

// Bullet calls this only for pairs in which at least one object has the
// CF_CUSTOM_MATERIAL_CALLBACK flag.
bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int,
                    const btCollisionObjectWrapper* wrapper1, int, int) {
    const ColliderState* a = StateOfWrapper(wrapper0);
    const ColliderState* b = StateOfWrapper(wrapper1);
    // -1 marks a side without a collider state, so check it before indexing the collider table.
    point.m_partId0 = a != nullptr ? a->slot : -1;
    point.m_partId1 = b != nullptr ? b->slot : -1;
    float frictionA, frictionB, bounceA, bounceB;
    PhysicMaterialCombine fModeA, fModeB, bModeA, bModeB;
    SurfaceOf(a, frictionA, fModeA, bounceA, bModeA);
    SurfaceOf(b, frictionB, fModeB, bounceB, bModeB);
    // Replaces the coefficients Bullet has already combined for this point.
    point.m_combinedFriction = PhysicMaterial::Combine(frictionA, fModeA, frictionB, fModeB);
    point.m_combinedRestitution = PhysicMaterial::Combine(bounceA, bModeA, bounceB, bModeB);
    return true;
}

}  // namespace

void InstallBulletCallbacks() {
    // These are globals shared by every world in the process; assigning the same pointers again
    // changes nothing.
    gContactAddedCallback = &OnContactAdded;
    // Bullet uses one hook for a compound against a single shape and another for two compounds, so
    // both need the filter.
    gCompoundChildShapePairCallback = &ShapesMayTouch;
    gCompoundCompoundChildShapePairCallback = &ShapesMayTouch;
}

}  // namespace engine::detail
