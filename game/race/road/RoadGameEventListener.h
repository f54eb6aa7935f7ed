#pragma once
// RoadGameEventListener: answers a RoadGameEvent with a response list that receives the built
// road's tiles.

#include "game/race/road/RoadGameEvent.h"
#include "game/shared_assets/game_events/GameEventListener.h"

class RoadGameEventListener
    : public Brenvale::SharedAssets::GameEvents::GameEventListener<RoadTileArray> {
public:
    // Lets data store a callback list of this argument type in `response`.
    class InternalEvent : public engine::CallbackList<RoadTileArray> {
    public:
        InternalEvent() = default;
    };

    RoadGameEventListener() = default;

    InternalEvent response;

    static void Reflect(engine::TypeBuilder<RoadGameEventListener>& type) {
        type.Base<Brenvale::SharedAssets::GameEvents::GameEventListener<RoadTileArray>>()
            .Field("gameEvent", &RoadGameEventListener::gameEvent)
            .Field("response", &RoadGameEventListener::response)
            .Method("OnEventRaised", &RoadGameEventListener::OnEventRaised);
    }

protected:
    EventType* GameEvent() const override { return gameEvent.get(); }
    ResponseType* Response() override { return &response; }

private:
    engine::Ref<RoadGameEvent> gameEvent;
};
