/*
 * Fills, reduces and ends a runner's hit points, with subtraction that cannot overflow.
 */
#include "game/race/hazards/Life.h"

#include <cstdint>
#include <limits>

namespace {

int SaturatingSubtract(int a, int b) {
    // Widening to 64 bits keeps the exact result until it is clamped: 2147483647 minus -1 gives
    // 2147483648, which is returned as 2147483647.
    const int64_t result = static_cast<int64_t>(a) - static_cast<int64_t>(b);
    if (result < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    if (result > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(result);
}

}  // namespace

void Life::OnEnable() {
    hp = maxHP;
}

void Life::Damage(int damage) {
    if (isDead) {
        return;
    }
    hp = SaturatingSubtract(hp, damage);
    if (hp > 0) {
        return;
    }
    // Set before Died fires, so a listener that calls Damage returns at once and cannot fire it
    // again.
    isDead = true;
    Died.Invoke();
}

void Life::Reflect(engine::TypeBuilder<Life>& type) {
    type.Field("maxHP", &Life::maxHP)
        .Field("Died", &Life::Died)
        .Property("IsAlive", &Life::IsAlive, nullptr)
        .Method("Damage", &Life::Damage);
}
