#pragma once
// StringGameEventListener: answers a StringGameEvent with a response list that receives the raised
// value.

#include "game/shared_assets/game_events/GameEventListener.h"
#include "game/shared_assets/game_events/StringGameEvent.h"

namespace Brenvale::SharedAssets::GameEvents {

class StringGameEventListener : public GameEventListener<std::optional<std::string>> {
public:
    // Lets data store a callback list of this argument type in `response`.
    class InternalEvent : public engine::CallbackList<std::optional<std::string>> {
    public:
        InternalEvent() = default;
    };

    StringGameEventListener() = default;

    InternalEvent response;

    static void Reflect(engine::TypeBuilder<StringGameEventListener>& type) {
        type.Base<GameEventListener<std::optional<std::string>>>()
            .Field("gameEvent", &StringGameEventListener::gameEvent, engine::Access::Private)
            .Field("response", &StringGameEventListener::response)
            .Method("OnEventRaised", &StringGameEventListener::OnEventRaised);
    }

protected:
    EventType* GameEvent() const override { return gameEvent.get(); }
    ResponseType* Response() override { return &response; }

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    engine::Ref<StringGameEvent> gameEvent;
};

}  // namespace Brenvale::SharedAssets::GameEvents
