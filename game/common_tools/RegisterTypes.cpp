#include "game/common_tools/RegisterTypes.h"

#include "game/common_tools/timer/Timer.h"

namespace game {

void RegisterCommonToolsTypes(engine::TypeRegistry& registry) {
    registry.Register<Brenvale::CommonTools::Timer::Timer>("Brenvale::CommonTools::Timer::Timer");
}

}  // namespace game
