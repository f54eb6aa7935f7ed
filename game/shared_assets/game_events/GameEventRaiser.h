#pragma once
// GameEventRaiser<T>: a raiser of a one-argument event whose argument is fixed in scene data.
// Element types close it in subclasses.

#include "game/shared_assets/game_events/AbstractGameEventRaiser.h"
#include "game/shared_assets/game_events/GameEvent.h"

namespace Brenvale::SharedAssets::GameEvents {

template <typename T>
class GameEventRaiser : public AbstractGameEventRaiser {
public:
    // Like the argument-less raiser, a raiser without an event does nothing.
    void RaiseEvent() override {
        if (gameEvent) {
            gameEvent->Raise(param);
        }
    }

    static void Reflect(engine::TypeBuilder<GameEventRaiser>& type) {
        type.template Base<AbstractGameEventRaiser>()
            .Field("gameEvent", &GameEventRaiser::gameEvent, engine::Access::Private)
            .Field("param", &GameEventRaiser::param, engine::Access::Private);
    }

protected:
    GameEventRaiser() = default;

    engine::Ref<GameEvent<T>> gameEvent;

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    T param{};
};

}  // namespace Brenvale::SharedAssets::GameEvents
