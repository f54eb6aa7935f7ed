/*
 * Registers the hazard components under the names given here, which are the same as their class
 * names.
 */
#include "game/race/hazards/RegisterTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/race/hazards/Damager.h"
#include "game/race/hazards/FinishLine.h"
#include "game/race/hazards/Life.h"
#include "game/race/hazards/RoadBoundariesChecker.h"

void RegisterRaceHazardsTypes(engine::TypeRegistry& registry) {
    registry.Register<Life>("Life");
    registry.Register<Damager>("Damager");
    registry.Register<FinishLine>("FinishLine");
#ifdef RACE_HAS_ROAD_BOUNDARIES_CHECKER
    // The class is defined only when a PathFollower header was found, so its registration depends
    // on the same macro.
    registry.Register<RoadBoundariesChecker>("RoadBoundariesChecker");
#endif
}
