#pragma once
// IntGameEventListener: answers a IntGameEvent with a response list that receives the raised value.

#include "game/shared_assets/game_events/GameEventListener.h"
#include "game/shared_assets/game_events/IntGameEvent.h"

namespace Brenvale::SharedAssets::GameEvents {

class IntGameEventListener : public GameEventListener<int> {
public:
    // Lets data store a callback list of this argument type in `response`.
    class InternalEvent : public engine::CallbackList<int> {
    public:
        InternalEvent() = default;
    };

    IntGameEventListener() = default;

    InternalEvent response;

    static void Reflect(engine::TypeBuilder<IntGameEventListener>& type) {
        type.Base<GameEventListener<int>>()
            .Field("gameEvent", &IntGameEventListener::gameEvent, engine::Access::Private)
            .Field("response", &IntGameEventListener::response)
            .Method("OnEventRaised", &IntGameEventListener::OnEventRaised);
    }

protected:
    EventType* GameEvent() const override { return gameEvent.get(); }
    ResponseType* Response() override { return &response; }

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    engine::Ref<IntGameEvent> gameEvent;
};

}  // namespace Brenvale::SharedAssets::GameEvents
