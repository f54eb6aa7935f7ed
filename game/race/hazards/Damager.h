#pragma once
// Damager: a hazard that knocks out what it hits. A collision at `velocityThreshold` or faster,
// or any trigger entry, deals a blow to the Life of the other side (found on the other
// collider's object or the nearest ancestor that has one).

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Damager : public engine::Component {
    ENGINE_COMPONENT(Damager)

public:
    // Enough to end any Life of up to this many points in one blow.
    static constexpr int HIT_DAMAGE = 1000;

    // The least relative speed of a collision that deals damage.
    float velocityThreshold = 0.0f;

    static void Reflect(engine::TypeBuilder<Damager>& type);

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    static void Hit(engine::Collider& other);
};
