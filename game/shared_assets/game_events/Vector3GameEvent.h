#pragma once
// Vector3GameEvent: an event whose raise carries a 3D vector.

#include "engine/math/Vector.h"
#include "game/shared_assets/game_events/GameEvent.h"

namespace Brenvale::SharedAssets::GameEvents {

class Vector3GameEvent : public GameEvent<engine::Vector3> {
public:
    Vector3GameEvent() = default;

    static void Reflect(engine::TypeBuilder<Vector3GameEvent>& type) {
        type.Base<GameEvent<engine::Vector3>>();
    }
};

}  // namespace Brenvale::SharedAssets::GameEvents
