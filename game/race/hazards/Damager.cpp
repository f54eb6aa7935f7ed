/*
 * Turns physics contacts into damage: collisions must pass a speed test first, trigger entries go
 * straight to Hit, and objects without a Life are ignored.
 */
#include "game/race/hazards/Damager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/race/hazards/Life.h"

void Damager::OnCollisionEnter(const engine::Collision& collision) {
    // A speed equal to the threshold still hits, so the default of 0 lets every collision through.
    if (collision.relativeVelocity().magnitude() < velocityThreshold) {
        return;
    }
    Hit(collision.collider());
}

void Damager::OnTriggerEnter(engine::Collider& other) {
    Hit(other);
}

void Damager::Hit(engine::Collider& other) {
    if (Life* life = other.gameObject().GetComponentInParent<Life>()) {
        life->Damage(HIT_DAMAGE);
    }
}

void Damager::Reflect(engine::TypeBuilder<Damager>& type) {
    type.Field("velocityThreshold", &Damager::velocityThreshold);
}
