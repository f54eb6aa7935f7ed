#pragma once
// GameEvent<Args...>: an event asset that calls every registered listener when raised, the last
// registered first. GameEvent<> is the argument-less event (written "GameEvent" in data); the
// forms with one to four arguments are abstract and closed by the typed event assets.

#include <cstddef>

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/shared_assets/game_events/ListenerList.h"

namespace Brenvale::SharedAssets::GameEvents {

template <typename... Args>
class GameEventListener;

template <typename... Args>
class GameEvent : public engine::Asset {
    static_assert(sizeof...(Args) >= 1 && sizeof...(Args) <= 4,
                  "game events carry up to four arguments");

public:
    using Listener = GameEventListener<Args...>;

    void Raise(const Args&... args) {
        const std::size_t n = _listeners.size();
        if (n == 0) {
            engine::Log::Warning(
                "It seems that I have been raised but nobody is listening to me. Maybe something "
                "is wrong?",
                this);
            return;
        }
        _listeners.WalkDownward(n, [&](Listener& listener) { listener.OnEventRaised(args...); });
    }

    void RegisterListener(Listener* listener) { _listeners.Register(listener); }
    void UnregisterListener(Listener* listener) { _listeners.Unregister(listener); }

    static void Reflect(engine::TypeBuilder<GameEvent>& type) {
        type.template Base<engine::Asset>().Method("Raise", &GameEvent::Raise);
    }

protected:
    GameEvent() = default;

private:
    detail::ListenerList<Listener> _listeners;
};

template <>
class GameEvent<> : public engine::Asset {
public:
    using Listener = GameEventListener<>;

    GameEvent() = default;

    void Raise();
    void RegisterListener(Listener* listener);
    void UnregisterListener(Listener* listener);

    static void Reflect(engine::TypeBuilder<GameEvent>& type) {
        type.Base<engine::Asset>().Method("Raise", &GameEvent::Raise);
    }

private:
    detail::ListenerList<Listener> _listeners;
};

}  // namespace Brenvale::SharedAssets::GameEvents

#include "game/shared_assets/game_events/GameEventListener.h"
