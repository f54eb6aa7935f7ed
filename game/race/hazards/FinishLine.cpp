/*
 * Decides the race on the first trigger entry and announces the result through GameEvent assets,
 * each of which may be left unset.
 */
#include "game/race/hazards/FinishLine.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void FinishLine::OnTriggerEnter(engine::Collider& other) {
    if (_hasBeenTriggered) {
        return;
    }
    // Set before any event is raised, so an entry caused by a listener cannot decide the race
    // again.
    _hasBeenTriggered = true;
    RaiseIfSet(FinishLineCrossed);
    RaiseIfSet(other.gameObject().CompareTag("Player") ? PlayerWon : PlayerLost);
}

void FinishLine::RaiseIfSet(const engine::Ref<GameEvent>& event) {
    if (event) {
        event->Raise();
    }
}

void FinishLine::Reflect(engine::TypeBuilder<FinishLine>& type) {
    type.Field("FinishLineCrossed", &FinishLine::FinishLineCrossed)
        .Field("PlayerWon", &FinishLine::PlayerWon)
        .Field("PlayerLost", &FinishLine::PlayerLost);
}
