/*
 * Resolves a hit to its body or transform through the stored collider; with no collider, both give
 * nullptr.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const {
    return collider_ != nullptr ? collider_->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    if (collider_ == nullptr) {
        return nullptr;
    }
    // A compound body moves as one, so it outranks the collider.
    Rigidbody* body = rigidbody();
    return body != nullptr ? &body->transform() : &collider_->transform();
}

}  // namespace engine
