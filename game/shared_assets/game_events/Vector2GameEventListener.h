#pragma once
// Vector2GameEventListener: answers a Vector2GameEvent with a response list that receives the
// raised value.

#include "game/shared_assets/game_events/GameEventListener.h"
#include "game/shared_assets/game_events/Vector2GameEvent.h"

namespace Brenvale::SharedAssets::GameEvents {

class Vector2GameEventListener : public GameEventListener<engine::Vector2> {
public:
    // Lets data store a callback list of this argument type in `response`.
    class InternalEvent : public engine::CallbackList<engine::Vector2> {
    public:
        InternalEvent() = default;
    };

    Vector2GameEventListener() = default;

    InternalEvent response;

    static void Reflect(engine::TypeBuilder<Vector2GameEventListener>& type) {
        type.Base<GameEventListener<engine::Vector2>>()
            .Field("gameEvent", &Vector2GameEventListener::gameEvent, engine::Access::Private)
            .Field("response", &Vector2GameEventListener::response)
            .Method("OnEventRaised", &Vector2GameEventListener::OnEventRaised);
    }

protected:
    EventType* GameEvent() const override { return gameEvent.get(); }
    ResponseType* Response() override { return &response; }

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    engine::Ref<Vector2GameEvent> gameEvent;
};

}  // namespace Brenvale::SharedAssets::GameEvents
