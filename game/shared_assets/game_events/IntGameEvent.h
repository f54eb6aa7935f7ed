#pragma once
// IntGameEvent: an event whose raise carries a 32-bit signed integer.

#include "game/shared_assets/game_events/GameEvent.h"

namespace Brenvale::SharedAssets::GameEvents {

class IntGameEvent : public GameEvent<int> {
public:
    IntGameEvent() = default;

    static void Reflect(engine::TypeBuilder<IntGameEvent>& type) { type.Base<GameEvent<int>>(); }
};

}  // namespace Brenvale::SharedAssets::GameEvents
