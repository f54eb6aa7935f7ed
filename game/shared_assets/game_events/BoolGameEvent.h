#pragma once
// BoolGameEvent: an event whose raise carries true or false.

#include "game/shared_assets/game_events/GameEvent.h"

namespace Brenvale::SharedAssets::GameEvents {

class BoolGameEvent : public GameEvent<bool> {
public:
    BoolGameEvent() = default;

    static void Reflect(engine::TypeBuilder<BoolGameEvent>& type) { type.Base<GameEvent<bool>>(); }
};

}  // namespace Brenvale::SharedAssets::GameEvents
