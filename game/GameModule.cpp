#include "game/GameModule.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/analytics/RegisterTypes.h"
#include "game/common_tools/RegisterTypes.h"
#include "game/common_tools/physics/RegisterTypes.h"
#include "game/game_flow/RegisterTypes.h"
#include "game/game_flow/scenes/RegisterTypes.h"
#include "game/shared_assets/RegisterTypes.h"

namespace game {

void RegisterGameModule(engine::TypeRegistry& registry) {
    RegisterSharedAssetsTypes(registry);
    Brenvale::CommonTools::RegisterCommonToolsTypes(registry);
    Brenvale::Physics::RegisterCommonToolsPhysicsTypes(registry);
    Brenvale::SceneManager::RegisterGameFlowScenesTypes(registry);
    Brenvale::GameTemplate::RegisterGameFlowTypes(registry);
    RegisterAnalyticsTypes(registry);
}

}  // namespace game
