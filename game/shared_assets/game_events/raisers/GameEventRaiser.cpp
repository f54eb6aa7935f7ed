/*
 * Forwards RaiseEvent to the referenced event, whose listeners are called before it returns.
 */
#include "game/shared_assets/game_events/raisers/GameEventRaiser.h"

namespace Scripts::GameEvents::Raisers {

void GameEventRaiser::RaiseEvent() {
    // An empty reference must not be dereferenced, so the request is dropped silently.
    if (gameEvent) {
        gameEvent->Raise();
    }
}

void GameEventRaiser::Reflect(engine::TypeBuilder<GameEventRaiser>& type) {
    type.Base<Brenvale::SharedAssets::GameEvents::AbstractGameEventRaiser>().Field(
        "gameEvent", &GameEventRaiser::gameEvent, engine::Access::Private);
}

}  // namespace Scripts::GameEvents::Raisers
