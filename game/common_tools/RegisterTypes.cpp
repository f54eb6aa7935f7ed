#include "game/common_tools/RegisterTypes.h"

#include "game/common_tools/timer/Timer.h"

namespace Brenvale::CommonTools {

void RegisterCommonToolsTypes(engine::TypeRegistry& registry) {
    registry.Register<Timer::Timer>("Brenvale::CommonTools::Timer::Timer");
}

}  // namespace Brenvale::CommonTools
