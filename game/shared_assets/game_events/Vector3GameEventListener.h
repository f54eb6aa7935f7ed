#pragma once
// Vector3GameEventListener: answers a Vector3GameEvent with a response list that receives the
// raised value.

#include "game/shared_assets/game_events/GameEventListener.h"
#include "game/shared_assets/game_events/Vector3GameEvent.h"

namespace Brenvale::SharedAssets::GameEvents {

class Vector3GameEventListener : public GameEventListener<engine::Vector3> {
public:
    // Lets data store a callback list of this argument type in `response`.
    class InternalEvent : public engine::CallbackList<engine::Vector3> {
    public:
        InternalEvent() = default;
    };

    Vector3GameEventListener() = default;

    InternalEvent response;

    static void Reflect(engine::TypeBuilder<Vector3GameEventListener>& type) {
        type.Base<GameEventListener<engine::Vector3>>()
            .Field("gameEvent", &Vector3GameEventListener::gameEvent, engine::Access::Private)
            .Field("response", &Vector3GameEventListener::response)
            .Method("OnEventRaised", &Vector3GameEventListener::OnEventRaised);
    }

protected:
    EventType* GameEvent() const override { return gameEvent.get(); }
    ResponseType* Response() override { return &response; }

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    engine::Ref<Vector3GameEvent> gameEvent;
};

}  // namespace Brenvale::SharedAssets::GameEvents
