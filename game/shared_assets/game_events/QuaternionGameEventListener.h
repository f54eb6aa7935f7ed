#pragma once
// QuaternionGameEventListener: answers a QuaternionGameEvent with a response list that receives the
// raised value.

#include "game/shared_assets/game_events/GameEventListener.h"
#include "game/shared_assets/game_events/QuaternionGameEvent.h"

namespace Brenvale::SharedAssets::GameEvents {

class QuaternionGameEventListener : public GameEventListener<engine::Quaternion> {
public:
    // Lets data store a callback list of this argument type in `response`.
    class InternalEvent : public engine::CallbackList<engine::Quaternion> {
    public:
        InternalEvent() = default;
    };

    QuaternionGameEventListener() = default;

    InternalEvent response;

    static void Reflect(engine::TypeBuilder<QuaternionGameEventListener>& type) {
        type.Base<GameEventListener<engine::Quaternion>>()
            .Field("gameEvent", &QuaternionGameEventListener::gameEvent, engine::Access::Private)
            .Field("response", &QuaternionGameEventListener::response)
            .Method("OnEventRaised", &QuaternionGameEventListener::OnEventRaised);
    }

protected:
    EventType* GameEvent() const override { return gameEvent.get(); }
    ResponseType* Response() override { return &response; }

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    engine::Ref<QuaternionGameEvent> gameEvent;
};

}  // namespace Brenvale::SharedAssets::GameEvents
