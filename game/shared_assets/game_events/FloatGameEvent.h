#pragma once
// FloatGameEvent: an event whose raise carries a 32-bit float.

#include "game/shared_assets/game_events/GameEvent.h"

namespace Brenvale::SharedAssets::GameEvents {

class FloatGameEvent : public GameEvent<float> {
public:
    FloatGameEvent() = default;

    static void Reflect(engine::TypeBuilder<FloatGameEvent>& type) {
        type.Base<GameEvent<float>>();
    }
};

}  // namespace Brenvale::SharedAssets::GameEvents
