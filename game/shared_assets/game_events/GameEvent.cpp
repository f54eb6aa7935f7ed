/*
 * Runs the argument-less event: listeners join and leave one list, and a raise walks it backwards
 * or warns when it is empty.
 */
#include "game/shared_assets/game_events/GameEvent.h"

#include <string>

namespace Brenvale::SharedAssets::GameEvents {

void GameEvent<>::Raise() {
    const std::size_t n = _listeners.size();
    if (n == 0) {
        engine::Log::Warning("Hey, " + name() +
                                 "'s speaking, it seems that I have been raised but nobody is "
                                 "listening to me. Maybe something is wrong?",
                             this);
        return;
    }
    // With two listeners, one that a response adds lands at index 2, outside the walk over 1 and
    // 0.
    _listeners.WalkDownward(n, [](Listener& listener) { listener.OnEventRaised(); });
}

void GameEvent<>::RegisterListener(Listener* listener) {
    _listeners.Register(listener);
}

void GameEvent<>::UnregisterListener(Listener* listener) {
    _listeners.Unregister(listener);
}

}  // namespace Brenvale::SharedAssets::GameEvents
