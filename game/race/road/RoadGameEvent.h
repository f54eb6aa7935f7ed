#pragma once
// RoadGameEvent: raised with the tile copies of a freshly built road, in road order.

#include <vector>

#include "game/race/road/RoadTile.h"
#include "game/shared_assets/game_events/GameEvent.h"

using RoadTileArray = std::vector<engine::Ref<RoadTile>>;

class RoadGameEvent : public Brenvale::SharedAssets::GameEvents::GameEvent<RoadTileArray> {
public:
    RoadGameEvent() = default;

    static void Reflect(engine::TypeBuilder<RoadGameEvent>& type) {
        type.Base<Brenvale::SharedAssets::GameEvents::GameEvent<RoadTileArray>>();
    }
};
