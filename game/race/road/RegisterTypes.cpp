// Every type of the road folder.

#include "game/race/road/RegisterTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/race/road/Block.h"
#include "game/race/road/RoadDefinition.h"
#include "game/race/road/RoadGameEvent.h"
#include "game/race/road/RoadGameEventListener.h"
#include "game/race/road/RoadGenerator.h"
#include "game/race/road/RoadMaker.h"
#include "game/race/road/RoadTile.h"

// Enters seven types in the given registry, each under a string equal to its class name. A new
// reflected type of this folder needs its own line here, and renaming a class leaves its string
// unchanged until that is edited too.
void RegisterRaceRoadTypes(engine::TypeRegistry& registry) {
    registry.Register<RoadTile>("RoadTile");
    registry.Register<RoadDefinition>("RoadDefinition");
    registry.Register<RoadGameEvent>("RoadGameEvent");
    registry.Register<RoadGameEventListener>("RoadGameEventListener");
    registry.Register<RoadGenerator>("RoadGenerator");
    registry.Register<Block>("Block");
    registry.Register<RoadMaker>("RoadMaker");
}
