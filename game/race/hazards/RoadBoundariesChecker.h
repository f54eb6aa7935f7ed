#pragma once
// RoadBoundariesChecker: the road-boundary check on the runner's PathFollower (see
// BasicRoadBoundariesChecker). It exists once the runner's path follower is part of the build.

#include "game/race/hazards/BasicRoadBoundariesChecker.h"

#if __has_include("game/race/runner/PathFollower.h")
#include "game/race/runner/PathFollower.h"
#define RACE_HAS_ROAD_BOUNDARIES_CHECKER 1
#elif __has_include("game/race/participants/PathFollower.h")
#include "game/race/participants/PathFollower.h"
#define RACE_HAS_ROAD_BOUNDARIES_CHECKER 1
#endif

#ifdef RACE_HAS_ROAD_BOUNDARIES_CHECKER
class RoadBoundariesChecker final : public BasicRoadBoundariesChecker<PathFollower> {
    ENGINE_COMPONENT(RoadBoundariesChecker)
};
#endif
