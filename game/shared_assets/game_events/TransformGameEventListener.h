#pragma once
// TransformGameEventListener: answers a TransformGameEvent with a response list that receives the
// raised value.

#include "game/shared_assets/game_events/GameEventListener.h"
#include "game/shared_assets/game_events/TransformGameEvent.h"

namespace Brenvale::SharedAssets::GameEvents {

class TransformGameEventListener : public GameEventListener<engine::Ref<engine::Transform>> {
public:
    // Lets data store a callback list of this argument type in `response`.
    class InternalEvent : public engine::CallbackList<engine::Ref<engine::Transform>> {
    public:
        InternalEvent() = default;
    };

    TransformGameEventListener() = default;

    InternalEvent response;

    static void Reflect(engine::TypeBuilder<TransformGameEventListener>& type) {
        type.Base<GameEventListener<engine::Ref<engine::Transform>>>()
            .Field("gameEvent", &TransformGameEventListener::gameEvent, engine::Access::Private)
            .Field("response", &TransformGameEventListener::response)
            .Method("OnEventRaised", &TransformGameEventListener::OnEventRaised);
    }

protected:
    EventType* GameEvent() const override { return gameEvent.get(); }
    ResponseType* Response() override { return &response; }

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    engine::Ref<TransformGameEvent> gameEvent;
};

}  // namespace Brenvale::SharedAssets::GameEvents
