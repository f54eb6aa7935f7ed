#pragma once
// SceneObjectGameEvent: an event whose raise carries a scene object, or none.

#include "engine/core/GameObject.h"
#include "game/shared_assets/game_events/GameEvent.h"

namespace Brenvale::SharedAssets::GameEvents {

class SceneObjectGameEvent : public GameEvent<engine::Ref<engine::GameObject>> {
public:
    SceneObjectGameEvent() = default;

    static void Reflect(engine::TypeBuilder<SceneObjectGameEvent>& type) {
        type.Base<GameEvent<engine::Ref<engine::GameObject>>>();
    }
};

}  // namespace Brenvale::SharedAssets::GameEvents
