/*
 * Keeps a Bullet world in step with the engine's colliders, rigidbodies and transforms. Solid
 * colliders on a body become children of its compound shape; triggers, and colliders without a
 * body, get a collision object of their own. A step syncs settings and transforms, prepares the
 * bodies, runs Bullet once, writes the poses back and then processes contacts; queries sync first
 * as well. Bullet places a body by its centre of mass but the engine by its pivot, so poses pass
 * through PivotPosition, PivotRotation and SetPivot. Collider states own the shapes, which must
 * leave Bullet before they are freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/PairFilter.h"

namespace engine {

using detail::BodyState;
using detail::ColliderState;
using detail::FromBullet;
using detail::ToBullet;

namespace {

// Bodies moving slower than this for two seconds fall asleep until something wakes them.
constexpr float kSleepLinearSpeed = 0.05f;
constexpr float kSleepAngularSpeed = 0.05f;
// Applied to each component of positions and scales, and to the dot product of rotations. Smaller
// differences count as no change, so rounding does not cause rebuilds.
constexpr float kPoseTolerance = 1e-5f;

// Bullet damps a velocity by (1 - d)^dt each step; the engine's drag scales it by
// max(0, 1 - drag * dt). This is the d that gives the engine's factor for one step of dt.
float BulletDamping(float drag, float dt) {
    // The negated tests send NaN here as well as zero and negative values.
    if (!(drag > 0.0f) || !(dt > 0.0f)) {
        return 0.0f;
    }
    const float factor = 1.0f - drag * dt;
    // Drag that would use up the velocity within one step, such as 60 at a dt of 0.02 (1 - 1.2 =
    // -0.2), becomes full damping; a negative base could make pow return NaN.
    if (factor <= 0.0f) {
        return 1.0f;
    }
    // Solves (1 - d)^dt = factor for d. Drag 1 at a dt of 0.02 gives a factor of 0.98, so d is 1 -
    // 0.98^50, about 0.636, and Bullet's 0.364^0.02 comes back to 0.98.
    return 1.0f - std::pow(factor, 1.0f / dt);
}

// Counts the ancestors: a root has depth 0, and a child is one deeper than its parent.
// WriteBackBodies sorts by this.
int DepthOf(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.parent(); t != nullptr; t = t->parent()) {
        ++depth;
    }
    return depth;
}

bool Near(const Vector3& a, const Vector3& b, float tolerance) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance &&
           std::abs(a.z - b.z) <= tolerance;
}

bool Near(const Quaternion& a, const Quaternion& b, float tolerance) {
    // q and -q are the same rotation.
    return std::abs(std::abs(Quaternion::Dot(a, b)) - 1.0f) <= tolerance;
}

std::string Quoted(const Object& object) {
    return "\"" + object.name() + "\"";
}

}  // namespace

// --- creation -----------------------------------------------------------------------------

PhysicsWorld& PhysicsWorld::Get(World& world) {
    // Creates the system on first use; Find is the way to look without creating one.
    if (PhysicsWorld* existing = world.GetSystem<PhysicsWorld>()) {
        return *existing;
    }
    return world.AddSystem(std::make_unique<PhysicsWorld>(world));
}

PhysicsWorld* PhysicsWorld::Find(const World& world) {
    return world.GetSystem<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
    detail::InstallBulletCallbacks();
    // The dynamics world keeps plain pointers to the configuration, dispatcher, broadphase and
    // solver, and its pair cache keeps one to the filter. They are therefore built before it and
    // must outlive it.
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    pairFilter_ = std::make_unique<detail::PairFilter>();
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), configuration_.get());
    dynamics_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    dynamics_->setGravity(ToBullet(settings_.gravity()));
    // Static colliders only move when their transform does; the sync updates their bounds then.
    dynamics_->setForceUpdateAllAabbs(false);
    // The settings have just been applied, so recording their revision keeps the first sync from
    // taking them for a change.
    settingsRevision_ = settings_.revision();
    dampingStep_ = world.time().fixedDeltaTime;
    contacts_ = std::make_unique<ContactDispatcher>(*this);
    colliders_.reserve(64);
    bodies_.reserve(64);
    writeOrder_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() {
    // Normally empty: the world unloads every scene before its systems go. Whatever is left
    // leaves the Bullet world before it is torn down.
    while (!bodies_.empty()) {
        // Both removals take the entry off its list, which ends the loops. RemoveBody leaves the
        // body's state in place, and removing the colliders afterwards still needs it.
        RemoveBody(*bodies_.back());
    }
    while (!colliders_.empty()) {
        RemoveCollider(*colliders_.back());
    }
}

// --- colliders ----------------------------------------------------------------------------

Rigidbody* PhysicsWorld::FindOwner(const Collider& collider, const Rigidbody* excluded) const {
    // Starts at the collider's own object and climbs, so the nearest body wins. BodyDestroyed
    // passes the body that is going away as `excluded`, because it may still be found on its
    // object.
    for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
        Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
        if (body != nullptr && body != excluded) {
            return body;
        }
    }
    return nullptr;
}

Collider* PhysicsWorld::ColliderAtSlot(int slot) const {
    // A slot number may be kept after its collider has gone, so one out of range gives null. A
    // reused slot holds another collider, which the serial stored beside it tells apart.
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) {
        return nullptr;
    }
    return slots_[static_cast<std::size_t>(slot)].collider;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    // A state means that the collider is already registered, so a second add does nothing.
    if (collider.state_ != nullptr) {
        return;
    }
    auto state = std::make_unique<ColliderState>();
    state->owner = &collider;
    state->physics = this;
    // Freed slots are used again before the table grows. The serial is taken from a running
    // counter, so a new occupant of an old slot can be recognised.
    if (!freeSlots_.empty()) {
        state->slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        state->slot = static_cast<int>(slots_.size());
        slots_.push_back({});
    }
    state->serial = nextSerial_++;
    slots_[static_cast<std::size_t>(state->slot)] = {&collider, state->serial};
    state->layer = collider.gameObject().layer();
    state->layerBit = 1u << state->layer;
    state->collidesWith = settings_.CollisionMask(state->layer);
    // SyncTransforms compares this with the current parent and looks for the owning body again
    // when they differ.
    state->parentSeen = collider.transform().parent();
    // The state must be in place before Attach, which reaches it through the collider.
    collider.state_ = std::move(state);
    colliders_.push_back(&collider);
    Attach(collider, FindOwner(collider, nullptr));
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (collider.state_ == nullptr) {
        return;
    }
    // Detach needs the state, so it comes before anything is cleared, and the state itself goes
    // last. A queued rebuild is dropped too, or the next sync would follow a pointer to a collider
    // that may no longer exist.
    Detach(collider);
    const int slot = collider.state_->slot;
    slots_[static_cast<std::size_t>(slot)] = {};
    freeSlots_.push_back(slot);
    colliders_.erase(std::find(colliders_.begin(), colliders_.end(), &collider));
    pendingRebuilds_.erase(std::remove(pendingRebuilds_.begin(), pendingRebuilds_.end(), &collider),
                           pendingRebuilds_.end());
    collider.state_.reset();
}

void PhysicsWorld::RebuildCollider(Collider& collider, bool renewIdentity) {
    if (collider.state_ == nullptr) {
        return;
    }
    if (renewIdentity) {
        // A new identity: contacts it had count as new ones.
        RemoveCollider(collider);
        AddCollider(collider);
        return;
    }
    // The slot and serial stay the same here; only the shape, the object and the place in the body
    // are renewed.
    Detach(collider);
    Attach(collider, FindOwner(collider, nullptr));
}

void PhysicsWorld::BuildShape(Collider& collider) {
    ColliderState& state = *collider.state_;
    // The scale is baked into the shape, so it is remembered for CheckColliderScale to compare
    // later. The shape's user pointer leads back to the state, which is how a query tells the
    // children of a compound apart. A collider may also yield no shape at all.
    state.builtScale = collider.transform().lossyScale();
    state.built = collider.BuildShape(state.builtScale);
    if (state.built.shape != nullptr) {
        state.built.shape->setUserPointer(&state);
    }
}

bool PhysicsWorld::CheckColliderScale(Collider& collider) {
    return !Near(collider.transform().lossyScale(), collider.state_->builtScale, kPoseTolerance);
}

void PhysicsWorld::Attach(Collider& collider, Rigidbody* body) {
    // Expects a registered collider that is not attached; a null body makes it stand alone. The
    // hull flag is set before BuildShape because it decides which kind of shape is built.
    ColliderState& state = *collider.state_;
    state.body = body;
    if (auto* mesh = dynamic_cast<MeshCollider*>(&collider)) {
        // A moving body cannot carry a triangle soup: it gets the mesh's hull.
        mesh->forceConvex_ = body != nullptr && !body->isKinematic_ && !collider.isTrigger_;
    }
    BuildShape(collider);
    // A collider can arrive before its body has been added. The state is made now to hold the
    // collider, and AddBody puts the body into the world later.
    if (body != nullptr && body->state_ == nullptr) {
        CreateBodyState(*body);
    }
    // A trigger stays out of the compound, where it would push other bodies and add to the mass.
    // It keeps its own object, follows the body through its local pose, and enters the world only
    // while the body is in it.
    if (collider.isTrigger_) {
        CreateOwnObject(state, true);
        if (body != nullptr) {
            body->state_->colliders.push_back(&collider);
            ComputeLocalPose(state, *body);
        }
        if (PlaceOwnObject(state) && (body == nullptr || body->state_->inWorld)) {
            AddOwnObject(state);
        }
    } else if (body != nullptr) {
        body->state_->colliders.push_back(&collider);
        state.inCompound = true;
        // RebuildBody reads the local pose, so it is computed first. The rebuild is needed because
        // the centre of mass and inertia depend on the whole set of solid colliders.
        ComputeLocalPose(state, *body);
        RebuildBody(*body, true);
    } else {
        CreateOwnObject(state, false);
        if (PlaceOwnObject(state)) {
            AddOwnObject(state);
        }
    }
}

void PhysicsWorld::Detach(Collider& collider) {
    ColliderState& state = *collider.state_;
    // The object leaves the world and is destroyed before its shape. A solid collider is taken off
    // the body's list before the rebuild, so the new compound no longer contains it.
    RemoveOwnObject(state);
    state.object.reset();
    if (Rigidbody* body = state.body) {
        auto& list = body->state_->colliders;
        list.erase(std::find(list.begin(), list.end(), &collider));
        state.body = nullptr;
        if (state.inCompound) {
            state.inCompound = false;
            RebuildBody(*body, true);
        }
    }
    // Only now is the shape referenced by nothing.
    state.built = detail::BuiltShape();
}

void PhysicsWorld::CreateOwnObject(ColliderState& state, bool trigger) {
    state.object.reset();
    if (state.built.shape == nullptr) {
        return;  // nothing to collide with
    }
    state.object = std::make_unique<btCollisionObject>();
    state.object->setCollisionShape(state.built.shape.get());
    // Bullet sees a static object even for a trigger that rides on a moving body, since the engine
    // places it by hand. How it really moves is kept in `link.motion`.
    int flags =
        btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (trigger) {
        // Bullet still finds the contacts but does not push the objects apart.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    state.object->setCollisionFlags(flags);
    state.link = detail::PhysicsLink{};
    state.link.kind = trigger ? detail::LinkKind::Trigger : detail::LinkKind::Static;
    state.link.collider = state.owner;
    state.link.body = state.body;
    state.link.motion = state.body == nullptr      ? detail::Motion::Static
                        : state.body->isKinematic_ ? detail::Motion::Kinematic
                                                   : detail::Motion::Dynamic;
    state.link.layers = state.layerBit;
    state.link.collidesWith = state.collidesWith;
    state.object->setUserPointer(&state.link);
}

bool PhysicsWorld::PlaceOwnObject(ColliderState& state) {
    // The result tells callers whether the object has a valid pose and may be added to the world.
    // On bad values it keeps its earlier pose.
    if (state.object == nullptr) {
        return false;
    }
    Vector3 position;
    Quaternion rotation;
    if (state.body != nullptr) {
        // The pose comes from the simulated body, not from the collider's transform, so a trigger
        // is right even before the transforms are written. The shape's centre is already part of
        // the local position.
        const BodyState& body = *state.body->state_;
        const Quaternion pivotRotation = PivotRotation(body);
        position = PivotPosition(body) + pivotRotation * state.localPosition;
        rotation = pivotRotation * state.localRotation;
    } else {
        const Transform& t = state.owner->transform();
        rotation = t.rotation();
        position = t.position() + rotation * state.built.center;
    }
    if (!detail::IsFinite(position) || !detail::IsUsableRotation(rotation)) {
        Log::Error("Collider on " + Quoted(state.owner->gameObject()) +
                       ": its position or rotation is not finite; the collider was not moved.",
                   state.owner);
        return false;
    }
    state.object->setWorldTransform(ToBullet(position, rotation.normalized()));
    if (state.objectInWorld) {
        const btBroadphaseProxy* proxy = state.object->getBroadphaseHandle();
        // Copied because updateSingleAabb overwrites the proxy's bounds. Joined with the new
        // bounds, they cover the place left and the place reached: a box moved from x 0..1 to x
        // 5..6 wakes bodies anywhere in 0..6.
        btVector3 min = proxy->m_aabbMin;
        btVector3 max = proxy->m_aabbMax;
        dynamics_->updateSingleAabb(state.object.get());
        if (state.link.kind == detail::LinkKind::Static) {
            // Bodies asleep on or beside a static collider that moves must notice.
            min.setMin(proxy->m_aabbMin);
            max.setMax(proxy->m_aabbMax);
            WakeBodiesIn(min, max);
        }
    }
    return true;
}

void PhysicsWorld::WakeBodiesIn(const btVector3& min, const btVector3& max) {
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            // The upcast gives null for objects that are not rigid bodies, such as triggers and
            // static colliders.
            if (btRigidBody* body = btRigidBody::upcast(object);
                body != nullptr && !body->isStaticOrKinematicObject()) {
                body->activate(true);
            }
            return true;
        }
    } waker;
    dynamics_->getBroadphase()->aabbTest(min, max, waker);
}

void PhysicsWorld::AddOwnObject(ColliderState& state) {
    // An object already in the world is left alone, so SyncTransforms can call this after any
    // successful placement.
    if (state.object == nullptr || state.objectInWorld) {
        return;
    }
    dynamics_->addCollisionObject(state.object.get());
    state.objectInWorld = true;
    // Bullet skips a pair when neither object is active. A sleeping static collider thus costs no
    // narrow-phase work against sleeping bodies, while a trigger stays active so that its overlap
    // with a sleeping body is still found.
    if (state.link.kind == detail::LinkKind::Static) {
        state.object->setActivationState(ISLAND_SLEEPING);
    } else {
        state.object->forceActivationState(DISABLE_DEACTIVATION);
    }
}

void PhysicsWorld::RemoveOwnObject(ColliderState& state) {
    if (state.object != nullptr && state.objectInWorld) {
        dynamics_->removeCollisionObject(state.object.get());
    }
    state.objectInWorld = false;
}

void PhysicsWorld::ComputeLocalPose(ColliderState& state, const Rigidbody& body) const {
    const Transform& ct = state.owner->transform();
    const Transform& bt = body.transform();
    // Both poses are read from the transforms, not from the simulation. With an unrotated body at
    // (10, 0, 0), a collider at (12, 0, 0) and a shape centre of (0, 1, 0), the local position is
    // (2, 1, 0). Scale is left out because the shape already contains it.
    const Quaternion inverse = Quaternion::Inverse(bt.rotation());
    const Quaternion rotation = ct.rotation();
    const Vector3 shapeCenter = ct.position() + rotation * state.built.center;
    state.localPosition = inverse * Vector3(shapeCenter - bt.position());
    state.localRotation = (inverse * rotation).normalized();
}

void PhysicsWorld::RefreshLayers(Collider& collider) {
    ColliderState& state = *collider.state_;
    state.layer = collider.gameObject().layer();
    state.layerBit = 1u << state.layer;
    state.collidesWith = settings_.CollisionMask(state.layer);
    // An object of its own carries its masks in its link. A solid collider on a body has no such
    // link in use: the body's masks are joined from its colliders, so the body is rebuilt.
    if (state.object != nullptr) {
        state.link.layers = state.layerBit;
        state.link.collidesWith = state.collidesWith;
        RenewPairs(state.object.get());
    } else if (state.inCompound) {
        RebuildBody(*state.body, true);
    }
}

void PhysicsWorld::RenewPairs(btCollisionObject* object) {
    // A new broadphase proxy drops the object's pairs (and their contacts); the next step finds
    // them again through the pair filter.
    if (object->getBroadphaseHandle() != nullptr) {
        dynamics_->refreshBroadphaseProxy(object);
    }
}

// --- bodies -------------------------------------------------------------------------------

void PhysicsWorld::CreateBodyState(Rigidbody& rigidbody) {
    // Prepares the Bullet body without adding it to the world. Its empty shape and unit inertia
    // last until RebuildBody computes the real ones. There is no motion state, as poses are
    // exchanged directly through SetPivot and WriteBackBodies.
    auto state = std::make_unique<BodyState>();
    state->owner = &rigidbody;
    state->physics = this;
    state->compound = std::make_unique<btCompoundShape>();
    state->empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass_, nullptr, state->empty.get(),
                                                  btVector3(1.0f, 1.0f, 1.0f));
    state->body = std::make_unique<btRigidBody>(info);
    state->link.kind = detail::LinkKind::Body;
    state->link.body = &rigidbody;
    state->body->setUserPointer(&state->link);
    state->body->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    const Transform& t = rigidbody.transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    // Otherwise the body keeps the identity pose it was constructed with, which AddBody falls back
    // to if the transform is still unusable.
    if (detail::IsFinite(position) && detail::IsUsableRotation(rotation)) {
        state->body->setCenterOfMassTransform(ToBullet(position, rotation.normalized()));
    }
    rigidbody.state_ = std::move(state);
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    // The state may already exist, either because a collider was attached earlier or because
    // RemoveBody left it there.
    if (rigidbody.state_ == nullptr) {
        CreateBodyState(rigidbody);
    }
    BodyState& body = *rigidbody.state_;
    if (body.inWorld) {
        return;
    }
    // Colliders below whose nearest body this is (they were static, or another body's).
    std::vector<Collider*> found;
    rigidbody.gameObject().GetComponentsInChildren<Collider>(found);
    for (Collider* collider : found) {
        // Takes only colliders that are registered and have this body as their nearest; those
        // under a deeper body stay where they are.
        if (collider->state_ != nullptr && collider->state_->body != &rigidbody &&
            FindOwner(*collider, nullptr) == &rigidbody) {
            Detach(*collider);
            Attach(*collider, &rigidbody);
        }
    }
    Transform& t = rigidbody.transform();
    Vector3 position = t.position();
    Quaternion rotation = t.rotation();
    if (!detail::IsFinite(position) || !detail::IsUsableRotation(rotation)) {
        Log::Error("Rigidbody on " + Quoted(rigidbody.gameObject()) +
                       ": its position or rotation is not finite; the body starts at its last "
                       "valid pose.",
                   &rigidbody);
        position = PivotPosition(body);
        rotation = PivotRotation(body);
    }
    RefreshMeshHulls(rigidbody);
    // Local poses were taken against the transform: bring the body there before rebuilding.
    for (Collider* collider : body.colliders) {
        ComputeLocalPose(*collider->state_, rigidbody);
    }
    // A body that returns after RemoveBody starts at rest, without its former velocity, forces or
    // move targets.
    body.body->setLinearVelocity(btVector3(0, 0, 0));
    body.body->setAngularVelocity(btVector3(0, 0, 0));
    body.body->clearForces();
    body.hasTargetPosition = body.hasTargetRotation = body.poseWritten = false;
    // Sets the centre of mass, which SetPivot needs to turn the pivot into Bullet's pose. The body
    // has no pairs to renew yet.
    RebuildBody(rigidbody, false);
    ApplyBodySettings(rigidbody);
    SetPivot(body, position, rotation);
    dynamics_->addRigidBody(body.body.get());
    // Set before settings are applied again, as ApplyBodySettings wakes a dynamic body only when
    // it is in the world.
    body.inWorld = true;
    // addRigidBody sets gravity and activation its own way: restate ours.
    ApplyBodySettings(rigidbody);
    // Triggers attached while the body was outside the world were held back, and enter with it
    // now.
    for (Collider* collider : body.colliders) {
        if (collider->isTrigger_) {
            if (PlaceOwnObject(*collider->state_)) {
                AddOwnObject(*collider->state_);
            }
        }
    }
    bodies_.push_back(&rigidbody);
    // The pose has just been taken over, so the next sync must not treat it as a teleport.
    t.SetHasChanged(false);
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyState* body = rigidbody.state_.get();
    if (body == nullptr || !body->inWorld) {
        return;
    }
    // Takes the body and its triggers out of Bullet but keeps the state and collider list, so that
    // AddBody can bring them back.
    dynamics_->removeRigidBody(body->body.get());
    body->inWorld = false;
    for (Collider* collider : body->colliders) {
        RemoveOwnObject(*collider->state_);
    }
    bodies_.erase(std::find(bodies_.begin(), bodies_.end(), &rigidbody));
}

void PhysicsWorld::BodyDestroyed(Rigidbody& rigidbody) {
    RemoveBody(rigidbody);
    if (rigidbody.state_ == nullptr) {
        return;
    }
    // Its colliders join the next body up, or turn static.
    const std::vector<Collider*> orphans = rigidbody.state_->colliders;
    // Walks a copy, because Detach erases from the body's own list. Detach also rebuilds the body,
    // so the state must last until the colliders have been moved on.
    for (Collider* collider : orphans) {
        Detach(*collider);
    }
    for (Collider* collider : orphans) {
        Attach(*collider, FindOwner(*collider, &rigidbody));
    }
    rigidbody.state_.reset();
}

void PhysicsWorld::RebuildBody(Rigidbody& rigidbody, bool renewPairs) {
    BodyState& body = *rigidbody.state_;
    // Read before the centre of mass changes. Restoring them at the end keeps the pivot in place
    // while Bullet's origin shifts to the new centre.
    const Vector3 pivotPosition = PivotPosition(body);
    const Quaternion pivotRotation = PivotRotation(body);

    btCompoundShape& compound = *body.compound;
    while (compound.getNumChildShapes() > 0) {
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    }
    float totalVolume = 0.0f;
    int solidCount = 0;
    Vector3 weighted = Vector3::zero();
    Vector3 plain = Vector3::zero();
    uint32_t layers = 0;
    uint32_t collidesWith = 0;
    for (const Collider* collider : body.colliders) {
        const ColliderState& state = *collider->state_;
        // Triggers, and colliders that yielded no shape, add neither mass nor layers.
        if (!state.inCompound || state.built.shape == nullptr) {
            continue;
        }
        ++solidCount;
        totalVolume += state.built.volume;
        weighted = weighted + state.localPosition * state.built.volume;
        plain = plain + state.localPosition;
        layers |= state.layerBit;
        collidesWith |= state.collidesWith;
    }
    Vector3 center = Vector3::zero();
    // A centre set by hand wins. Otherwise positions are weighted by volume: a volume of 1 at x =
    // 0 and one of 3 at x = 4 put the centre at 12 / 4 = 3. Shapes without volume fall back to the
    // plain average, which avoids a division by zero.
    if (!rigidbody.automaticCenterOfMass_) {
        center = rigidbody.centerOfMass_;
    } else if (totalVolume > 0.0f) {
        center = weighted / totalVolume;
    } else if (solidCount > 0) {
        center = plain / static_cast<float>(solidCount);
    }

    const float mass = rigidbody.mass_;
    btMatrix3x3 inertia(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (const Collider* collider : body.colliders) {
        const ColliderState& state = *collider->state_;
        if (!state.inCompound || state.built.shape == nullptr) {
            continue;
        }
        const Vector3 offset = state.localPosition - center;
        const btTransform child(ToBullet(state.localRotation), ToBullet(offset));
        compound.addChildShape(child, state.built.shape.get());
        // The mass is spread by volume, as if the density were uniform: a mass of 8 over volumes 1
        // and 3 gives 2 and 6.
        const float share = totalVolume > 0.0f ? state.built.volume / totalVolume
                                               : 1.0f / static_cast<float>(solidCount);
        const float childMass = mass * share;
        btVector3 local;
        state.built.shape->calculateLocalInertia(childMass, local);
        const btMatrix3x3 r(ToBullet(state.localRotation));
        // Turns the inertia from the child's axes to the body's, as R * diag(local) * R
        // transposed.
        btMatrix3x3 childInertia = r.scaled(local) * r.transpose();
        // Parallel axes: the child's inertia about the body's centre of mass.
        const btVector3 d = ToBullet(offset);
        const float d2 = d.length2();
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // A child of mass 2 at d = (3, 0, 0) adds nothing about x and 2 * 9 = 18 about
                // both y and z.
                childInertia[i][j] += childMass * ((i == j ? d2 : 0.0f) - d[i] * d[j]);
            }
        }
        inertia = inertia + childInertia;
    }
    Vector3 diagonal(inertia[0][0], inertia[1][1], inertia[2][2]);
    if (solidCount == 0) {
        diagonal = Vector3::one() * (mass / 6.0f);  // as a unit cube
    }
    // Bullet takes an inertia of zero as one that cannot be turned. The floor keeps each axis
    // above that for a positive mass: a mass of 10 gives at least 0.001.
    const float floor = mass * 1e-4f;
    diagonal = Vector3(std::max(diagonal.x, floor), std::max(diagonal.y, floor),
                       std::max(diagonal.z, floor));

    body.centerOfMass = center;
    body.inertia = diagonal;
    body.link.layers = layers;
    body.link.collidesWith = collidesWith;
    body.body->setCollisionShape(solidCount > 0 ? static_cast<btCollisionShape*>(&compound)
                                                : body.empty.get());
    // Bullet marks a body of zero mass as static, so ApplyMotionFlags has to follow and replace
    // that mark with the kinematic one.
    if (rigidbody.isKinematic_) {
        body.body->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        body.body->setMassProps(mass, ToBullet(diagonal));
    }
    ApplyMotionFlags(rigidbody);
    body.body->updateInertiaTensor();
    SetPivot(body, pivotPosition, pivotRotation);
    // Callers pass false when the body has no pairs yet, when they renew them on their own, or, as
    // in SyncTransforms, when only child poses have changed.
    if (body.inWorld && renewPairs) {
        RenewPairs(body.body.get());
    }
}

void PhysicsWorld::RefreshMeshHulls(Rigidbody& rigidbody) {
    // Mesh colliders switch between triangles and hull with the kinematic flag.
    const std::vector<Collider*> colliders = rigidbody.state_->colliders;
    for (Collider* collider : colliders) {
        if (auto* mesh = dynamic_cast<MeshCollider*>(collider)) {
            const bool convex = !rigidbody.isKinematic_ && !collider->isTrigger_;
            if (convex != mesh->forceConvex_) {
                RebuildCollider(*collider, false);
            }
        }
    }
}

void PhysicsWorld::RebuildMass(Rigidbody& rigidbody) {
    // A body without a state has nothing to update: its fields are read when the state is created
    // and the body added.
    if (rigidbody.state_ == nullptr) {
        return;
    }
    RefreshMeshHulls(rigidbody);
    RebuildBody(rigidbody, false);
    ApplyBodySettings(rigidbody);
    if (rigidbody.state_->inWorld) {
        RenewPairs(rigidbody.state_->body.get());
    }
}

void PhysicsWorld::ApplyMotionFlags(Rigidbody& rigidbody) {
    BodyState& body = *rigidbody.state_;
    btRigidBody& rb = *body.body;
    // Both motion flags are cleared first, so a switch between kinematic and dynamic leaves no
    // trace of the earlier kind.
    int flags = rb.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    const detail::Motion motion =
        rigidbody.isKinematic_ ? detail::Motion::Kinematic : detail::Motion::Dynamic;
    if (rigidbody.isKinematic_) {
        rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rb.setCollisionFlags(flags);
        // A body that was kinematic until now must be able to fall asleep again. For one that was
        // already dynamic, the current activation state is kept.
        if (rb.getActivationState() == DISABLE_DEACTIVATION) {
            rb.forceActivationState(ACTIVE_TAG);
        }
    }
    body.link.motion = motion;
    // Triggers on the body have links of their own, which must report the same motion.
    for (Collider* collider : body.colliders) {
        collider->state_->link.motion = motion;
    }
}

void PhysicsWorld::ApplyBodySettings(Rigidbody& rigidbody) {
    BodyState* body = rigidbody.state_.get();
    if (body == nullptr) {
        return;
    }
    btRigidBody& rb = *body->body;
    ApplyMotionFlags(rigidbody);
    // The flag decides whether the world's gravity reaches this body when it is added or the
    // world's value changes. Bullet's setGravity turns the acceleration into a force using the
    // current mass, so the mass must be set before this runs.
    if (rigidbody.useGravity_ && !rigidbody.isKinematic_) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(ToBullet(settings_.gravity()));
    } else {
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
    const RigidbodyConstraints c = rigidbody.constraints_;
    // Bullet multiplies changes of velocity by these factors: 0 freezes an axis and 1 leaves it
    // free.
    auto free = [c](RigidbodyConstraints axis) { return HasAny(c, axis) ? 0.0f : 1.0f; };
    rb.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                 free(RigidbodyConstraints::FreezePositionY),
                                 free(RigidbodyConstraints::FreezePositionZ)));
    rb.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                  free(RigidbodyConstraints::FreezeRotationY),
                                  free(RigidbodyConstraints::FreezeRotationZ)));
    // Depends on the step length, so PrepareBodies applies the settings again whenever that
    // changes.
    rb.setDamping(BulletDamping(rigidbody.drag_, dampingStep_),
                  BulletDamping(rigidbody.angularDrag_, dampingStep_));
    // A sleeping body would otherwise not react to new gravity or freed axes until something
    // touched it.
    if (body->inWorld && !rigidbody.isKinematic_) {
        rb.activate(true);
    }
}

void PhysicsWorld::PullTransform(Rigidbody& rigidbody) {
    BodyState* body = rigidbody.state_.get();
    if (body == nullptr || !body->inWorld) {
        return;
    }
    Transform& t = rigidbody.transform();
    // Brings one body up to date with its transform without the cost of a full sync.
    if (t.hasChanged()) {
        TeleportFromTransform(rigidbody);
    }
}

void PhysicsWorld::TeleportFromTransform(Rigidbody& rigidbody) {
    Transform& t = rigidbody.transform();
    // Cleared even when the pose turns out to be unusable, so the error is logged once per change
    // and not at every sync.
    t.SetHasChanged(false);
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    if (!detail::IsFinite(position) || !detail::IsUsableRotation(rotation)) {
        Log::Error("Rigidbody on " + Quoted(rigidbody.gameObject()) +
                       ": the transform's position or rotation is not finite; the body keeps "
                       "its pose.",
                   &rigidbody);
        return;
    }
    SetPivot(*rigidbody.state_, position, rotation);
    // A scale change of the body's own object resizes the colliders on it.
    for (Collider* collider : rigidbody.state_->colliders) {
        // Colliders on child objects have transforms of their own and are handled in
        // SyncTransforms. The rebuild is queued because it would edit the list being walked here.
        if (&collider->gameObject() == &rigidbody.gameObject() && CheckColliderScale(*collider)) {
            pendingRebuilds_.push_back(collider);
        }
    }
}

Vector3 PhysicsWorld::PivotPosition(const BodyState& body) const {
    const btTransform& xf = body.body->getWorldTransform();
    // Bullet's origin is the centre of mass. With a centre of mass of (0, 1, 0), no rotation and
    // an origin of (5, 3, 0), the pivot is (5, 2, 0).
    return FromBullet(xf.getOrigin()) - FromBullet(xf.getRotation()) * body.centerOfMass;
}

Quaternion PhysicsWorld::PivotRotation(const BodyState& body) const {
    return FromBullet(body.body->getWorldTransform().getRotation());
}

void PhysicsWorld::SetPivot(BodyState& body, const Vector3& position, const Quaternion& rotation) {
    // The reverse of PivotPosition, using the stored centre of mass, which must therefore be
    // current. Triggers are placed last because they read the body's new pose.
    const Quaternion r = rotation.normalized();
    body.body->setCenterOfMassTransform(ToBullet(position + r * body.centerOfMass, r));
    if (body.inWorld) {
        dynamics_->updateSingleAabb(body.body.get());
        if (!body.owner->isKinematic_) {
            body.body->activate(true);
        }
    }
    PlaceTriggers(body);
}

void PhysicsWorld::PlaceTriggers(BodyState& body) {
    for (Collider* collider : body.colliders) {
        // On a body, only triggers have an object of their own; solid colliders move with the
        // compound.
        if (collider->state_->object != nullptr) {
            PlaceOwnObject(*collider->state_);
        }
    }
}

// --- the step -----------------------------------------------------------------------------

void PhysicsWorld::ApplySettingsChanges() {
    // The revision makes this cheap enough to run at every sync: without a change it ends here.
    if (settings_.revision() == settingsRevision_) {
        return;
    }
    settingsRevision_ = settings_.revision();
    dynamics_->setGravity(ToBullet(settings_.gravity()));
    // Colliders take their new masks before the bodies are rebuilt, because RebuildBody joins
    // those masks into the body's own.
    for (Collider* collider : colliders_) {
        ColliderState& state = *collider->state_;
        const uint32_t mask = settings_.CollisionMask(state.layer);
        if (mask == state.collidesWith) {
            continue;
        }
        state.collidesWith = mask;
        if (state.object != nullptr) {
            state.link.collidesWith = mask;
            RenewPairs(state.object.get());
        }
    }
    for (Rigidbody* rigidbody : bodies_) {
        RebuildBody(*rigidbody, true);
        ApplyBodySettings(*rigidbody);
    }
}

void PhysicsWorld::SyncTransforms() {
    // The order below matters: settings first, then layers and owners, so that later loops see the
    // right body, then bodies, whose triggers depend on the body's pose, then colliders without a
    // body, and rebuilds at the end.
    ApplySettingsChanges();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider& collider = *colliders_[i];
        ColliderState& state = *collider.state_;
        if (collider.gameObject().layer() != state.layer) {
            RefreshLayers(collider);
        }
        const Transform* parent = collider.transform().parent();
        if (parent != state.parentSeen) {
            state.parentSeen = parent;
            Rigidbody* owner = FindOwner(collider, nullptr);
            if (owner != state.body) {
                Detach(collider);
                Attach(collider, owner);
            }
        }
    }
    for (Rigidbody* rigidbody : bodies_) {
        BodyState& body = *rigidbody->state_;
        // The body moves before its child triggers are placed, since their world poses are derived
        // from it.
        if (rigidbody->transform().hasChanged()) {
            TeleportFromTransform(*rigidbody);
        }
        bool moved = false;
        for (Collider* collider : body.colliders) {
            if (&collider->gameObject() == &rigidbody->gameObject()) {
                continue;
            }
            Transform& ct = collider->transform();
            if (!ct.hasChanged()) {
                continue;
            }
            ct.SetHasChanged(false);
            // A new scale needs a new shape. Attaching it again also computes the local pose, so
            // nothing more is done here.
            if (CheckColliderScale(*collider)) {
                pendingRebuilds_.push_back(collider);
                continue;
            }
            ColliderState& state = *collider->state_;
            const Vector3 oldPosition = state.localPosition;
            const Quaternion oldRotation = state.localRotation;
            ComputeLocalPose(state, *rigidbody);
            // A moving body carries its children along, which can mark them as changed although
            // they sit where they did. The old values are put back so that rounding does not add
            // up from step to step.
            if (Near(oldPosition, state.localPosition, kPoseTolerance) &&
                Near(oldRotation, state.localRotation, kPoseTolerance)) {
                state.localPosition = oldPosition;
                state.localRotation = oldRotation;
                continue;
            }
            if (state.inCompound) {
                moved = true;
            } else {
                PlaceOwnObject(state);
            }
        }
        // One rebuild covers however many children have moved.
        if (moved) {
            RebuildBody(*rigidbody, false);
        }
    }
    for (Collider* collider : colliders_) {
        ColliderState& state = *collider->state_;
        if (state.body != nullptr) {
            continue;
        }
        Transform& t = collider->transform();
        if (!t.hasChanged()) {
            continue;
        }
        t.SetHasChanged(false);
        if (CheckColliderScale(*collider)) {
            pendingRebuilds_.push_back(collider);
        } else if (PlaceOwnObject(state)) {
            AddOwnObject(state);
        }
    }
    // Rebuilding edits the lists walked above, so it waits until here.
    while (!pendingRebuilds_.empty()) {
        Collider* collider = pendingRebuilds_.back();
        pendingRebuilds_.pop_back();
        RebuildCollider(*collider, false);
    }
}

void PhysicsWorld::PrepareBodies(float deltaTime) {
    if (deltaTime != dampingStep_) {
        dampingStep_ = deltaTime;
        for (Rigidbody* rigidbody : bodies_) {
            ApplyBodySettings(*rigidbody);
        }
    }
    for (Rigidbody* rigidbody : bodies_) {
        BodyState& body = *rigidbody->state_;
        if (!rigidbody->isKinematic_) {
            // Kept because the step overwrites the velocity.
            body.stepStartVelocity = FromBullet(body.body->getLinearVelocity());
            continue;
        }
        body.stepStartVelocity = Vector3::zero();
        if (!body.hasTargetPosition && !body.hasTargetRotation) {
            continue;
        }
        const Vector3 fromPivot = PivotPosition(body);
        const Quaternion fromRotation = PivotRotation(body);
        // A target that was not set keeps its current value. Turning alone still moves the centre
        // of mass: with a centre at (1, 0, 0) and a quarter turn about z, it goes from pivot + (1,
        // 0, 0) to pivot + (0, 1, 0).
        const Vector3 toPivot = body.hasTargetPosition ? body.targetPosition : fromPivot;
        const Quaternion toRotation =
            body.hasTargetRotation ? body.targetRotation.normalized() : fromRotation;
        const Vector3 fromCenter = fromPivot + fromRotation * body.centerOfMass;
        const Vector3 toCenter = toPivot + toRotation * body.centerOfMass;
        // Only the current pose moves: Bullet derives the kinematic velocity from the step.
        body.body->setWorldTransform(ToBullet(toCenter, toRotation));
        dynamics_->updateSingleAabb(body.body.get());
        // Moving 0.1 in a step of 0.02 counts as a speed of 5.
        body.stepStartVelocity = (toCenter - fromCenter) / deltaTime;
        // Targets hold for one step. `poseWritten` tells WriteBackBodies to update the transform,
        // which it would otherwise skip for a kinematic body.
        body.hasTargetPosition = body.hasTargetRotation = false;
        body.poseWritten = true;
        PlaceTriggers(body);
    }
}

void PhysicsWorld::WriteBackBodies() {
    writeOrder_.clear();
    for (Rigidbody* rigidbody : bodies_) {
        rigidbody->state_->depth = DepthOf(rigidbody->transform());
        writeOrder_.push_back(rigidbody->state_.get());
    }
    // Parents first: writing a parent moves its children's transforms, which their own write
    // then puts right. An insertion sort: stable, in place (std::stable_sort takes a buffer
    // from the heap) and quick on the short, mostly ordered list.
    for (std::size_t i = 1; i < writeOrder_.size(); ++i) {
        BodyState* body = writeOrder_[i];
        std::size_t j = i;
        for (; j > 0 && writeOrder_[j - 1]->depth > body->depth; --j) {
            writeOrder_[j] = writeOrder_[j - 1];
        }
        writeOrder_[j] = body;
    }
    for (BodyState* body : writeOrder_) {
        Rigidbody& rigidbody = *body->owner;
        btRigidBody& rb = *body->body;
        if (!rigidbody.isKinematic_) {
            const btVector3 w = rb.getAngularVelocity();
            const float max = rigidbody.maxAngularVelocity_;
            // Scales the spin down without changing its axis: 10 with a limit of 7 is multiplied
            // by 0.7.
            if (w.length2() > max * max) {
                rb.setAngularVelocity(w * (max / w.length()));
            }
        }
        Transform& t = rigidbody.transform();
        // Sleeping bodies are skipped unless their transform has changed, as happens when a parent
        // was written just before; writing the pose again then puts the child back where the
        // simulation has it.
        const bool moved =
            (!rigidbody.isKinematic_ && rb.isActive()) || body->poseWritten || t.hasChanged();
        body->poseWritten = false;
        if (!moved) {
            continue;
        }
        t.SetPositionAndRotation(PivotPosition(*body), PivotRotation(*body));
        // Clears the mark left by this write, or the next sync would take it for a teleport and
        // wake the body.
        t.SetHasChanged(false);
        PlaceTriggers(*body);
    }
}

void PhysicsWorld::Simulate(float deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime <= 0.0f) {
        Log::Error("PhysicsWorld::Simulate: the step length must be finite and above 0, not " +
                   std::to_string(deltaTime) + ".");
        return;
    }
    // Transform changes go in before targets are applied, so a kinematic body starts its move from
    // the pose that was set last.
    SyncTransforms();
    PrepareBodies(deltaTime);
    // With zero substeps Bullet takes a single step of exactly this length and does not collect
    // time or interpolate.
    dynamics_->stepSimulation(deltaTime, 0, deltaTime);
    WriteBackBodies();
    ++stepCount_;
    // Runs after the write-back, so that code called from here sees the transforms as they are
    // after the step.
    contacts_->Process();
}

void PhysicsWorld::FixedStep(World& world) {
    Simulate(world.time().fixedDeltaTime);
}

// --- queries ------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, int layerMask) {
    // Lets a query see changes made since the last step. It also means that a query can rebuild
    // colliders, move bodies and wake them.
    SyncTransforms();
    return PhysicsQueries::Raycast(*this, origin, direction, hit, maxDistance, layerMask);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                              RaycastHit& hit, float maxDistance, int layerMask) {
    SyncTransforms();
    return PhysicsQueries::SphereCast(*this, origin, radius, direction, hit, maxDistance,
                                      layerMask);
}

}  // namespace engine
