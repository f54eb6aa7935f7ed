#pragma once
// SceneObjectGameEventListener: answers a SceneObjectGameEvent with a response list that receives
// the raised value.

#include "game/shared_assets/game_events/GameEventListener.h"
#include "game/shared_assets/game_events/SceneObjectGameEvent.h"

namespace Brenvale::SharedAssets::GameEvents {

class SceneObjectGameEventListener : public GameEventListener<engine::Ref<engine::GameObject>> {
public:
    // Lets data store a callback list of this argument type in `response`.
    class InternalEvent : public engine::CallbackList<engine::Ref<engine::GameObject>> {
    public:
        InternalEvent() = default;
    };

    SceneObjectGameEventListener() = default;

    InternalEvent response;

    static void Reflect(engine::TypeBuilder<SceneObjectGameEventListener>& type) {
        type.Base<GameEventListener<engine::Ref<engine::GameObject>>>()
            .Field("gameEvent", &SceneObjectGameEventListener::gameEvent, engine::Access::Private)
            .Field("response", &SceneObjectGameEventListener::response)
            .Method("OnEventRaised", &SceneObjectGameEventListener::OnEventRaised);
    }

protected:
    EventType* GameEvent() const override { return gameEvent.get(); }
    ResponseType* Response() override { return &response; }

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    engine::Ref<SceneObjectGameEvent> gameEvent;
};

}  // namespace Brenvale::SharedAssets::GameEvents
