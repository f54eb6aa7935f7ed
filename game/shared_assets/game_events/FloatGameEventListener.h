#pragma once
// FloatGameEventListener: answers a FloatGameEvent with a response list that receives the raised
// value.

#include "game/shared_assets/game_events/FloatGameEvent.h"
#include "game/shared_assets/game_events/GameEventListener.h"

namespace Brenvale::SharedAssets::GameEvents {

class FloatGameEventListener : public GameEventListener<float> {
public:
    // Lets data store a callback list of this argument type in `response`.
    class InternalEvent : public engine::CallbackList<float> {
    public:
        InternalEvent() = default;
    };

    FloatGameEventListener() = default;

    InternalEvent response;

    static void Reflect(engine::TypeBuilder<FloatGameEventListener>& type) {
        type.Base<GameEventListener<float>>()
            .Field("gameEvent", &FloatGameEventListener::gameEvent, engine::Access::Private)
            .Field("response", &FloatGameEventListener::response)
            .Method("OnEventRaised", &FloatGameEventListener::OnEventRaised);
    }

protected:
    EventType* GameEvent() const override { return gameEvent.get(); }
    ResponseType* Response() override { return &response; }

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    engine::Ref<FloatGameEvent> gameEvent;
};

}  // namespace Brenvale::SharedAssets::GameEvents
