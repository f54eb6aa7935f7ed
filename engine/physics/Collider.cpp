/*
 * Ties a collider component's life to the physics world: enabling adds it, disabling or destroying
 * removes it, and changes in between trigger a rebuild. A non-null state_ marks a collider the
 * physics world knows about, and the methods here test it before using it. The finite checks at
 * the end serve the subclasses' setters and shape builders.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/Format.h"

namespace engine {

// Both are defined here because the header only forward-declares ColliderState, and destroying the
// unique_ptr needs the complete type.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
    // Without this return, setting the same value again would rebuild the collider and report its
    // existing touches as new.
    if (trigger == isTrigger_) {
        return;
    }
    isTrigger_ = trigger;
    if (state_ != nullptr) {
        // A collider that changes kind starts afresh: what it touches counts as entered anew.
        state_->physics->RebuildCollider(*this, true);
    }
}

void Collider::SetSharedMaterial(Ref<PhysicMaterial> material) {
    // Contacts read the material as they form, so nothing else needs telling.
    material_ = std::move(material);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (state_ != nullptr) {
        return state_->body;
    }
    // With no state_ to hold the body, the hierarchy is searched on each call.
    return gameObject().GetComponentInParent<Rigidbody>();
}

bool Collider::inPhysicsWorld() const {
    if (state_ == nullptr) {
        return false;
    }
    // A collider merged into a body's compound has no presence of its own, so the body's answer
    // counts.
    if (state_->inCompound) {
        return state_->body->state_->inWorld;
    }
    return state_->objectInWorld;
}

void Collider::OnEnable() {
    PhysicsWorld::Get(gameObject().world()).AddCollider(*this);
}

void Collider::OnDisable() {
    if (state_ == nullptr) {
        return;
    }
    if (PhysicsWorld* physics = PhysicsWorld::Find(gameObject().world())) {
        physics->RemoveCollider(*this);
    }
    // Dropped after the removal, so RemoveCollider still finds it. The null left behind turns a
    // second call, such as OnDestroy after OnDisable, into a no-op.
    state_.reset();
}

void Collider::OnDestroy() {
    OnDisable();
}

void Collider::ShapeChanged() {
    if (state_ != nullptr) {
        state_->physics->RebuildCollider(*this, false);
    }
}

bool Collider::CheckFinite(const char* what, const Vector3& value) const {
    if (detail::IsFinite(value)) {
        return true;
    }
    Log::Error(std::string(what) + " on \"" + gameObject().name() + "\": " + detail::ToText(value) +
                   " is not finite; it was refused.",
               this);
    return false;
}

bool Collider::CheckFinite(const char* what, float value) const {
    if (detail::IsFinite(value)) {
        return true;
    }
    Log::Error(std::string(what) + " on \"" + gameObject().name() + "\": " + detail::ToText(value) +
                   " is not finite; it was refused.",
               this);
    return false;
}

}  // namespace engine
