/*
 * Hands one registry to each area's register function in a fixed sequence, shared tools and assets
 * before the race and flow areas. It holds no state of its own, so the registry carries the whole
 * result. An area's types reach the registry from here only through its call.
 */
#include "game/GameModule.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/analytics/RegisterTypes.h"
#include "game/common_tools/RegisterTypes.h"
#include "game/common_tools/physics/RegisterTypes.h"
#include "game/game_flow/RegisterTypes.h"
#include "game/game_flow/scenes/RegisterTypes.h"
#include "game/race/controls/RegisterTypes.h"
#include "game/race/hazards/RegisterTypes.h"
#include "game/race/obstacles/RegisterTypes.h"
#include "game/race/participants/RegisterTypes.h"
#include "game/race/path/RegisterTypes.h"
#include "game/race/road/RegisterTypes.h"
#include "game/race/runner/RegisterTypes.h"
#include "game/shared_assets/RegisterTypes.h"

namespace game {

// A new area needs both its include and a call here. Nothing is caught, so an exception from one
// area leaves those after it unregistered.
void RegisterGameModule(engine::TypeRegistry& registry) {
    Brenvale::CommonTools::RegisterCommonToolsTypes(registry);
    RegisterSharedAssetsTypes(registry);
    Brenvale::Physics::RegisterCommonToolsPhysicsTypes(registry);
    RegisterRaceControlsTypes(registry);
    RegisterRaceObstaclesTypes(registry);
    RegisterRaceHazardsTypes(registry);
    Brenvale::SceneManager::RegisterGameFlowScenesTypes(registry);
    Brenvale::GameTemplate::RegisterGameFlowTypes(registry);
    RegisterAnalyticsTypes(registry);
    RegisterRaceRoadTypes(registry);
    RegisterRacePathTypes(registry);
    RegisterRaceRunnerTypes(registry);
    RegisterRaceParticipantsTypes(registry);
}

}  // namespace game
