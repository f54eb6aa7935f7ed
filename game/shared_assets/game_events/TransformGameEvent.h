#pragma once
// TransformGameEvent: an event whose raise carries a transform, or none.

#include "engine/core/Transform.h"
#include "game/shared_assets/game_events/GameEvent.h"

namespace Brenvale::SharedAssets::GameEvents {

class TransformGameEvent : public GameEvent<engine::Ref<engine::Transform>> {
public:
    TransformGameEvent() = default;

    static void Reflect(engine::TypeBuilder<TransformGameEvent>& type) {
        type.Base<GameEvent<engine::Ref<engine::Transform>>>();
    }
};

}  // namespace Brenvale::SharedAssets::GameEvents
