#pragma once
// GameEventRaiser: the raiser of an argument-less GameEvent.

#include "game/shared_assets/game_events/AbstractGameEventRaiser.h"
#include "game/shared_assets/game_events/GameEvent.h"

namespace Scripts::GameEvents::Raisers {

class GameEventRaiser : public Brenvale::SharedAssets::GameEvents::AbstractGameEventRaiser {
public:
    GameEventRaiser() = default;

    // Raises the event when one is set (an unset or destroyed event counts as none).
    void RaiseEvent() override;

    static void Reflect(engine::TypeBuilder<GameEventRaiser>& type);

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    engine::Ref<Brenvale::SharedAssets::GameEvents::GameEvent<>> gameEvent;
};

}  // namespace Scripts::GameEvents::Raisers
