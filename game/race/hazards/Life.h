#pragma once
// Life: a runner's hit points. Filled up whenever it is enabled; the first hit that brings the
// points to 0 or below fires Died, once in the component's life.

#include "engine/callbacks/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Life : public engine::Component {
    ENGINE_COMPONENT(Life)

public:
    // Hit points at enable.
    int maxHP = 1;
    engine::CallbackList<> Died;

    // Current hit points.
    int hp = 0;
    // Set when Died has fired; never cleared, not even by a re-enable.
    bool isDead = false;

    bool IsAlive() const { return hp > 0; }

    // Takes `damage` points off (a negative amount adds them); the total stops at the limits
    // of int instead of wrapping round to the other sign.
    void Damage(int damage);

    static void Reflect(engine::TypeBuilder<Life>& type);

protected:
    void OnEnable() override;
};
