#pragma once
// QuaternionGameEvent: an event whose raise carries a rotation.

#include "engine/math/Quaternion.h"
#include "game/shared_assets/game_events/GameEvent.h"

namespace Brenvale::SharedAssets::GameEvents {

class QuaternionGameEvent : public GameEvent<engine::Quaternion> {
public:
    QuaternionGameEvent() = default;

    static void Reflect(engine::TypeBuilder<QuaternionGameEvent>& type) {
        type.Base<GameEvent<engine::Quaternion>>();
    }
};

}  // namespace Brenvale::SharedAssets::GameEvents
