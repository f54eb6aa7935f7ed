/*
 * Ties the argument-less listener to its event: enabling registers it and disabling unregisters
 * it.
 */
#include "game/shared_assets/game_events/GameEventListener.h"

#include "game/shared_assets/game_events/GameEvent.h"

namespace Brenvale::SharedAssets::GameEvents {

void GameEventListener<>::Reflect(engine::TypeBuilder<GameEventListener>& type) {
    type.Base<engine::Component>()
        .Field("gameEvent", &GameEventListener::gameEvent, engine::Access::Private)
        .Field("response", &GameEventListener::response)
        .Method("OnEventRaised", &GameEventListener::OnEventRaised);
}

void GameEventListener<>::OnEnable() {
    if (gameEvent) {
        gameEvent->RegisterListener(this);
    } else {
        // Only logs; an event assigned later is picked up at the next OnEnable.
        detail::ReportMissingEvent(this);
    }
}

void GameEventListener<>::OnDisable() {
    // The field is read afresh, so if it was swapped while enabled, the earlier event still lists
    // this listener.
    if (gameEvent) {
        gameEvent->UnregisterListener(this);
    }
}

}  // namespace Brenvale::SharedAssets::GameEvents
