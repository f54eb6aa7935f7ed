#pragma once
// Vector2GameEvent: an event whose raise carries a 2D vector.

#include "engine/math/Vector.h"
#include "game/shared_assets/game_events/GameEvent.h"

namespace Brenvale::SharedAssets::GameEvents {

class Vector2GameEvent : public GameEvent<engine::Vector2> {
public:
    Vector2GameEvent() = default;

    static void Reflect(engine::TypeBuilder<Vector2GameEvent>& type) {
        type.Base<GameEvent<engine::Vector2>>();
    }
};

}  // namespace Brenvale::SharedAssets::GameEvents
