/*
 * Puts checks and bookkeeping between callers and a Bullet rigid body. Settings are stored in the
 * component's own fields and, while the body is in the physics world, passed on through
 * PhysicsWorld, so they can be set at any time. Velocities, forces and sleep exist only on the
 * live Bullet body: without one, reads give zero or false and writes do nothing. Live() is the
 * gate for this and syncs the transform first. OnEnable enters the world, OnDisable leaves it, and
 * OnDestroy frees state_.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/Format.h"

namespace engine {

using detail::FromBullet;
using detail::ToBullet;

// Constructor and destructor are defined here because the header only forward-declares BodyState,
// and unique_ptr needs the complete type to delete it.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

// --- checks -------------------------------------------------------------------------------

bool Rigidbody::CheckFinite(const char* operation, const char* what, const Vector3& value) const {
    if (detail::IsFinite(value)) {
        return true;
    }
    Log::Error(std::string("Rigidbody.") + operation + " on \"" + gameObject().name() + "\": the " +
                   what + " " + detail::ToText(value) + " is not finite; it was refused.",
               this);
    return false;
}

bool Rigidbody::CheckFinite(const char* operation, const char* what, float value) const {
    if (detail::IsFinite(value)) {
        return true;
    }
    Log::Error(std::string("Rigidbody.") + operation + " on \"" + gameObject().name() + "\": the " +
                   what + " " + detail::ToText(value) + " is not finite; it was refused.",
               this);
    return false;
}

bool Rigidbody::CheckRotation(const char* operation, const Quaternion& rotation) const {
    // A quaternion can be finite and still useless: (0, 0, 0, 0) names no rotation and cannot be
    // normalized, so its length matters too.
    if (detail::IsUsableRotation(rotation)) {
        return true;
    }
    Log::Error(std::string("Rigidbody.") + operation + " on \"" + gameObject().name() +
                   "\": the rotation " + detail::ToText(rotation) +
                   " is not finite or has no length; it was refused.",
               this);
    return false;
}

// A non-null state_ is not enough, since the record can exist while the body is out of the world.
// Const getters come through here as well, yet the pull needs a mutable Rigidbody, hence the
// const_cast. Pulling before each use keeps reads current and lets a following write land on top
// of the object's latest transform.
detail::BodyState* Rigidbody::Live() const {
    if (state_ == nullptr || !state_->inWorld) {
        return nullptr;
    }
    state_->physics->PullTransform(const_cast<Rigidbody&>(*this));
    return state_.get();
}

bool Rigidbody::inPhysicsWorld() const {
    return state_ != nullptr && state_->inWorld;
}

// --- life cycle ---------------------------------------------------------------------------

void Rigidbody::OnEnable() {
    // Values from data bypass the setters: bring them back into range with a message.
    if (!(detail::IsFinite(mass_) && mass_ > 0.0f)) {
        Log::Error("Rigidbody on \"" + gameObject().name() + "\": mass " + detail::ToText(mass_) +
                       " must be finite and above 0; using 1.",
                   this);
        // The repaired value replaces the field, so mass() reports it from now on.
        mass_ = 1.0f;
    }
    if (!(detail::IsFinite(drag_) && drag_ >= 0.0f)) {
        Log::Error("Rigidbody on \"" + gameObject().name() + "\": drag " + detail::ToText(drag_) +
                       " must be finite and 0 or more; using 0.",
                   this);
        drag_ = 0.0f;
    }
    if (!(detail::IsFinite(angularDrag_) && angularDrag_ >= 0.0f)) {
        Log::Error("Rigidbody on \"" + gameObject().name() + "\": angularDrag " +
                       detail::ToText(angularDrag_) + " must be finite and 0 or more; using 0.05.",
                   this);
        angularDrag_ = 0.05f;
    }
    // Drops bits that name no axis. FreezeAll is 126, so a loaded value of 131 becomes 2, which is
    // FreezePositionX alone.
    constraints_ = constraints_ & RigidbodyConstraints::FreezeAll;
    // Comes after the repairs, so the physics world is handed a body whose settings are already in
    // range.
    PhysicsWorld::Get(gameObject().world()).AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (state_ == nullptr || !state_->inWorld) {
        return;
    }
    // Find can come back null, unlike the Get in OnEnable, and then there is no world to leave.
    if (PhysicsWorld* physics = PhysicsWorld::Find(gameObject().world())) {
        physics->RemoveBody(*this);
    }
}

void Rigidbody::OnDestroy() {
    if (state_ == nullptr) {
        return;
    }
    // The physics world is told while state_ still exists; resetting first would free the Bullet
    // body and its shape before the world could let go of them.
    if (PhysicsWorld* physics = PhysicsWorld::Find(gameObject().world())) {
        physics->BodyDestroyed(*this);
    }
    state_.reset();
}

// --- settings -----------------------------------------------------------------------------

void Rigidbody::SetMass(float mass) {
    if (!CheckFinite("SetMass", "mass", mass)) {
        return;
    }
    if (!(mass > 0.0f)) {
        Log::Error("Rigidbody.SetMass on \"" + gameObject().name() + "\": the mass " +
                       detail::ToText(mass) + " must be above 0; it was refused.",
                   this);
        return;
    }
    mass_ = mass;
    // The field is already stored, so a body outside the world keeps the new mass; only a live one
    // needs its Bullet mass rebuilt.
    if (Live() != nullptr) {
        state_->physics->RebuildMass(*this);
    }
}

void Rigidbody::SetDrag(float drag) {
    if (!CheckFinite("SetDrag", "drag", drag)) {
        return;
    }
    if (drag < 0.0f) {
        Log::Error("Rigidbody.SetDrag on \"" + gameObject().name() + "\": the drag " +
                       detail::ToText(drag) + " must be 0 or more; it was refused.",
                   this);
        return;
    }
    drag_ = drag;
    // Drag affects neither mass nor inertia, so the settings are reapplied without a RebuildMass.
    if (Live() != nullptr) {
        state_->physics->ApplyBodySettings(*this);
    }
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!CheckFinite("SetAngularDrag", "angular drag", drag)) {
        return;
    }
    if (drag < 0.0f) {
        Log::Error("Rigidbody.SetAngularDrag on \"" + gameObject().name() +
                       "\": the angular drag " + detail::ToText(drag) +
                       " must be 0 or more; it was refused.",
                   this);
        return;
    }
    angularDrag_ = drag;
    if (Live() != nullptr) {
        state_->physics->ApplyBodySettings(*this);
    }
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    if (Live() != nullptr) {
        state_->physics->ApplyBodySettings(*this);
    }
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again must stop here, because the code below halts the body and drops
    // its pending move.
    if (kinematic == isKinematic_) {
        return;
    }
    isKinematic_ = kinematic;
    if (detail::BodyState* body = Live()) {
        // The switch starts from rest in both directions, so a body turned dynamic does not fly
        // off with a leftover velocity.
        body->body->setLinearVelocity(btVector3(0, 0, 0));
        body->body->setAngularVelocity(btVector3(0, 0, 0));
        // Targets are stored only for kinematic bodies; one left behind would otherwise outlive
        // the mode it was meant for.
        body->hasTargetPosition = body->hasTargetRotation = false;
        state_->physics->RebuildMass(*this);
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints & RigidbodyConstraints::FreezeAll;
    if (detail::BodyState* body = Live()) {
        state_->physics->ApplyBodySettings(*this);
        // Freezing an axis also stops the motion already along it.
        btRigidBody& rb = *body->body;
        // Multiplies per axis, so this must follow ApplyBodySettings to use the new factors. With
        // a linear factor of (1, 0, 1), a velocity of (3, -2, 1) becomes (3, 0, 1). Unfreezing
        // later does not bring the lost part back.
        rb.setLinearVelocity(rb.getLinearVelocity() * rb.getLinearFactor());
        rb.setAngularVelocity(rb.getAngularVelocity() * rb.getAngularFactor());
    }
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    if (!CheckFinite("SetMaxAngularVelocity", "maximum", radiansPerSecond)) {
        return;
    }
    // A negative cap becomes 0 instead of being refused. Only the field changes here: a body
    // already spinning faster is not slowed by this call.
    maxAngularVelocity_ = radiansPerSecond < 0.0f ? 0.0f : radiansPerSecond;
}

// --- mass distribution --------------------------------------------------------------------

Vector3 Rigidbody::centerOfMass() const {
    // The record's value wins when there is one. Without it an automatic centre cannot be worked
    // out from the fields, so the pivot itself, zero, is reported.
    if (state_ != nullptr) {
        return state_->centerOfMass;
    }
    return automaticCenterOfMass_ ? Vector3::zero() : centerOfMass_;
}

void Rigidbody::SetCenterOfMass(const Vector3& localPoint) {
    if (!CheckFinite("SetCenterOfMass", "centre of mass", localPoint)) {
        return;
    }
    // Switches off the automatic centre, and it stays off until ResetCenterOfMass.
    automaticCenterOfMass_ = false;
    centerOfMass_ = localPoint;
    if (detail::BodyState* body = Live()) {
        // The object stays put; the new centre of mass moves with the body's current spin.
        btRigidBody& rb = *body->body;
        // Bullet's linear velocity belongs to the centre of mass, so it is measured on both sides
        // of the rebuild and corrected by spin x shift. With a spin of (0, 0, 2) and a shift of
        // (1, 0, 0), the velocity gains (0, 2, 0). Without this the object's motion would jump.
        const btVector3 before = rb.getCenterOfMassPosition();
        state_->physics->RebuildMass(*this);
        const btVector3 after = rb.getCenterOfMassPosition();
        rb.setLinearVelocity(rb.getLinearVelocity() +
                             rb.getAngularVelocity().cross(after - before));
    }
}

void Rigidbody::ResetCenterOfMass() {
    automaticCenterOfMass_ = true;
    centerOfMass_ = Vector3::zero();
    if (Live() != nullptr) {
        state_->physics->RebuildMass(*this);
    }
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (const detail::BodyState* body = Live()) {
        return FromBullet(body->body->getCenterOfMassPosition());
    }
    // The local centre is rotated but not scaled. A pivot at (5, 0, 0) with no rotation and a
    // centre of (0, 1, 0) gives (5, 1, 0).
    return transform().position() + transform().rotation() * centerOfMass();
}

Vector3 Rigidbody::inertiaTensor() const {
    if (state_ != nullptr) {
        return state_->inertia;
    }
    return Vector3::one() * (mass_ / 6.0f);
}

// --- velocities ---------------------------------------------------------------------------

Vector3 Rigidbody::velocity() const {
    if (const detail::BodyState* body = Live()) {
        return FromBullet(body->body->getLinearVelocity());
    }
    return Vector3::zero();
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!CheckFinite("SetVelocity", "velocity", velocity)) {
        return;
    }
    detail::BodyState* body = Live();
    if (body == nullptr || isKinematic_) {
        return;  // a kinematic body moves only by its pose
    }
    btRigidBody& rb = *body->body;
    // The factor keeps frozen axes still, because setLinearVelocity does not apply it by itself.
    rb.setLinearVelocity(ToBullet(velocity) * rb.getLinearFactor());
    // Bullet does not move a sleeping body, so a new velocity would have no effect until something
    // else woke it.
    rb.activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    if (const detail::BodyState* body = Live()) {
        return FromBullet(body->body->getAngularVelocity());
    }
    return Vector3::zero();
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (!CheckFinite("SetAngularVelocity", "angular velocity", angularVelocity)) {
        return;
    }
    detail::BodyState* body = Live();
    if (body == nullptr || isKinematic_) {
        return;
    }
    btRigidBody& rb = *body->body;
    btVector3 w = ToBullet(angularVelocity) * rb.getAngularFactor();
    // Shortens the vector to the cap and keeps its axis. With a cap of 7, (0, 6, 8) has length 10
    // and becomes (0, 4.2, 5.6). The division cannot meet a zero length, since the squared length
    // has to exceed a square first.
    if (w.length2() > maxAngularVelocity_ * maxAngularVelocity_) {
        w *= maxAngularVelocity_ / w.length();
    }
    rb.setAngularVelocity(w);
    rb.activate(true);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (!CheckFinite("GetPointVelocity", "point", worldPoint)) {
        return Vector3::zero();
    }
    const detail::BodyState* body = Live();
    if (body == nullptr) {
        return Vector3::zero();
    }
    const btRigidBody& rb = *body->body;
    // Bullet wants the point relative to the centre of mass, not the pivot, and returns velocity +
    // spin x arm. A velocity of (1, 0, 0), a spin of (0, 0, 2) and an arm of (0, 1, 0) give (-1,
    // 0, 0).
    return FromBullet(
        rb.getVelocityInLocalPoint(ToBullet(worldPoint) - rb.getCenterOfMassPosition()));
}

// --- pose ---------------------------------------------------------------------------------

Vector3 Rigidbody::position() const {
    if (const detail::BodyState* body = Live()) {
        // Bullet keeps its pose at the centre of mass, so the pivot has to be worked back from it.
        return state_->physics->PivotPosition(*body);
    }
    return transform().position();
}

Quaternion Rigidbody::rotation() const {
    if (const detail::BodyState* body = Live()) {
        return state_->physics->PivotRotation(*body);
    }
    return transform().rotation();
}

void Rigidbody::SetPosition(const Vector3& position) {
    if (!CheckFinite("SetPosition", "position", position)) {
        return;
    }
    detail::BodyState* body = Live();
    if (body == nullptr) {
        // With no live body the transform is the only pose there is, so it is written directly.
        transform().SetPosition(position);
        return;
    }
    // Position and rotation are set together, so the current rotation is read back and passed in
    // unchanged.
    state_->physics->SetPivot(*body, position, state_->physics->PivotRotation(*body));
    body->poseWritten = true;
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    if (!CheckRotation("SetRotation", rotation)) {
        return;
    }
    detail::BodyState* body = Live();
    if (body == nullptr) {
        transform().SetRotation(rotation.normalized());
        return;
    }
    state_->physics->SetPivot(*body, state_->physics->PivotPosition(*body), rotation);
    body->poseWritten = true;
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (!CheckFinite("MovePosition", "position", position)) {
        return;
    }
    detail::BodyState* body = Live();
    // Only a live kinematic body can travel to a target; the rest take the immediate path, which
    // also covers a body outside the world.
    if (body == nullptr || !isKinematic_) {
        SetPosition(position);
        return;
    }
    // Nothing moves yet. A second call before the step replaces the target, and position and
    // rotation have separate flags, so either can be set alone.
    body->targetPosition = position;
    body->hasTargetPosition = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (!CheckRotation("MoveRotation", rotation)) {
        return;
    }
    detail::BodyState* body = Live();
    if (body == nullptr || !isKinematic_) {
        SetRotation(rotation);
        return;
    }
    body->targetRotation = rotation.normalized();
    body->hasTargetRotation = true;
}

// --- forces -------------------------------------------------------------------------------

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!CheckFinite("AddForce", "force", force)) {
        return;
    }
    detail::BodyState* body = Live();
    if (body == nullptr || isKinematic_) {
        return;
    }
    btRigidBody& rb = *body->body;
    const btVector3 f = ToBullet(force);
    // For a mass of 2 and an input of 10 along a free axis, Force accelerates by 5 and
    // Acceleration by 10, both over the step; Impulse adds 5 to the velocity at once and
    // VelocityChange adds 10. Bullet applies the linear factor itself to forces and impulses, so
    // only VelocityChange multiplies by it here.
    switch (mode) {
        case ForceMode::Force:
            rb.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            rb.applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            rb.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            rb.setLinearVelocity(rb.getLinearVelocity() + f * rb.getLinearFactor());
            break;
        default:
            Log::Error("Rigidbody.AddForce on \"" + gameObject().name() +
                           "\": unknown force mode " + std::to_string(static_cast<int>(mode)) +
                           "; nothing was applied.",
                       this);
            // Returning here skips the activate below, so an unknown mode does not wake the body.
            return;
    }
    rb.activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    // Checked here as well as in AddForce, so that the error names the method the caller used.
    if (!CheckFinite("AddRelativeForce", "force", force)) {
        return;
    }
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!CheckFinite("AddForceAtPosition", "force", force) ||
        !CheckFinite("AddForceAtPosition", "position", position)) {
        return;
    }
    detail::BodyState* body = Live();
    if (body == nullptr || isKinematic_) {
        return;
    }
    btRigidBody& rb = *body->body;
    const btVector3 f = ToBullet(force);
    // Bullet takes the point as an offset from the centre of mass. A zero offset gives a pure push
    // with no turn.
    const btVector3 arm = ToBullet(position) - rb.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            rb.applyForce(f, arm);
            break;
        case ForceMode::Acceleration:
            rb.applyForce(f * mass_, arm);
            break;
        case ForceMode::Impulse:
            rb.applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            // Scaling by mass cancels Bullet's division by it: with a mass of 2, an input of 3
            // becomes an impulse of 6 and adds 3 to the centre's velocity. The turn still depends
            // on the inertia.
            rb.applyImpulse(f * mass_, arm);
            break;
        default:
            Log::Error("Rigidbody.AddForceAtPosition on \"" + gameObject().name() +
                           "\": unknown force mode " + std::to_string(static_cast<int>(mode)) +
                           "; nothing was applied.",
                       this);
            return;
    }
    rb.activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!CheckFinite("AddTorque", "torque", torque)) {
        return;
    }
    detail::BodyState* body = Live();
    if (body == nullptr || isKinematic_) {
        return;
    }
    btRigidBody& rb = *body->body;
    const btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            rb.applyTorque(t);
            break;
        case ForceMode::Acceleration: {
            // An angular acceleration: the torque that gives it, through the world inertia.
            const btMatrix3x3& r = rb.getWorldTransform().getBasis();
            // Builds R * diag(inertia) * R^T, which carries the body-frame diagonal into world
            // axes. For an inertia of (1, 2, 3) and a quarter turn about Z, world X meets the
            // body's Y, so an acceleration of (5, 0, 0) needs a torque of (10, 0, 0).
            const btMatrix3x3 inertia = r.scaled(ToBullet(body->inertia)) * r.transpose();
            rb.applyTorque(inertia * t);
            break;
        }
        case ForceMode::Impulse:
            rb.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            // Adds straight to the spin, so neither mass nor inertia plays a part; the factor has
            // to be applied by hand.
            rb.setAngularVelocity(rb.getAngularVelocity() + t * rb.getAngularFactor());
            break;
        default:
            Log::Error("Rigidbody.AddTorque on \"" + gameObject().name() +
                           "\": unknown force mode " + std::to_string(static_cast<int>(mode)) +
                           "; nothing was applied.",
                       this);
            return;
    }
    rb.activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    if (!CheckFinite("AddRelativeTorque", "torque", torque)) {
        return;
    }
    // Turns the body-frame torque into world axes, which is what AddTorque expects.
    AddTorque(rotation() * torque, mode);
}

// --- sleep --------------------------------------------------------------------------------

bool Rigidbody::IsSleeping() const {
    const detail::BodyState* body = Live();
    // A body outside the world counts as not sleeping.
    return body != nullptr && body->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    detail::BodyState* body = Live();
    if (body == nullptr || isKinematic_) {
        return;
    }
    // Velocities are cleared before the state changes; otherwise the body would resume its old
    // motion on waking.
    body->body->setLinearVelocity(btVector3(0, 0, 0));
    body->body->setAngularVelocity(btVector3(0, 0, 0));
    body->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // Kinematic bodies are skipped, matching Sleep.
    if (detail::BodyState* body = Live(); body != nullptr && !isKinematic_) {
        body->body->activate(true);
    }
}

}  // namespace engine
