#pragma once
// BoolGameEventListener: answers a BoolGameEvent with a response list that receives the raised
// value.

#include "game/shared_assets/game_events/BoolGameEvent.h"
#include "game/shared_assets/game_events/GameEventListener.h"

namespace Brenvale::SharedAssets::GameEvents {

class BoolGameEventListener : public GameEventListener<bool> {
public:
    // Lets data store a callback list of this argument type in `response`.
    class InternalEvent : public engine::CallbackList<bool> {
    public:
        InternalEvent() = default;
    };

    BoolGameEventListener() = default;

    InternalEvent response;

    static void Reflect(engine::TypeBuilder<BoolGameEventListener>& type) {
        type.Base<GameEventListener<bool>>()
            .Field("gameEvent", &BoolGameEventListener::gameEvent, engine::Access::Private)
            .Field("response", &BoolGameEventListener::response)
            .Method("OnEventRaised", &BoolGameEventListener::OnEventRaised);
    }

protected:
    EventType* GameEvent() const override { return gameEvent.get(); }
    ResponseType* Response() override { return &response; }

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    engine::Ref<BoolGameEvent> gameEvent;
};

}  // namespace Brenvale::SharedAssets::GameEvents
