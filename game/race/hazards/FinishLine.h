#pragma once
// FinishLine: the trigger across the road's end that decides the race. The first collider to
// enter it raises FinishLineCrossed, then PlayerWon when that collider's own object is tagged
// "Player" (a tagged parent does not count) and PlayerLost otherwise. Later entries do nothing.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/shared_assets/game_events/GameEvent.h"

class FinishLine : public engine::Component {
    ENGINE_COMPONENT(FinishLine)

public:
    using GameEvent = Brenvale::SharedAssets::GameEvents::GameEvent<>;

    engine::Ref<GameEvent> FinishLineCrossed;
    engine::Ref<GameEvent> PlayerWon;
    engine::Ref<GameEvent> PlayerLost;

    // Set at the first entry; never cleared.
    bool _hasBeenTriggered = false;

    static void Reflect(engine::TypeBuilder<FinishLine>& type);

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    static void RaiseIfSet(const engine::Ref<GameEvent>& event);
};
