/*
 * Answers questions about the other side of a contact, preferring its body's object over the
 * collider's own.
 */
#include "engine/physics/Collision.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject& Collision::gameObject() const {
    return rigidbody_ != nullptr ? rigidbody_->gameObject() : collider_->gameObject();
}

Transform& Collision::transform() const {
    return gameObject().transform();
}

const ContactPoint& Collision::GetContact(int index) const {
    // Tested while still signed, because -1 cast to std::size_t would become a huge index. With
    // three contacts, 0 to 2 pass.
    if (index < 0 || index >= contactCount()) {
        throw ArgumentOutOfRangeError("Contact " + std::to_string(index) + " is out of range [0, " +
                                      std::to_string(contactCount()) + ").");
    }
    return contacts_[static_cast<std::size_t>(index)];
}

}  // namespace engine
