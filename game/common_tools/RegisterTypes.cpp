#include "game/common_tools/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/common_tools/timer/Timer.h"

namespace Brenvale::CommonTools {

void RegisterCommonToolsTypes(engine::TypeRegistry& registry) {
    using TimerComponent = Timer::Timer;
    using TimeScale = TimerComponent::TimeScale;
    registry.RegisterEnum<TimeScale>("Brenvale::CommonTools::Timer::Timer::TimeScale",
                                     {{"Scaled", TimeScale::Scaled},
                                      {"Unscaled", TimeScale::Unscaled},
                                      {"Fixed", TimeScale::Fixed},
                                      {"FixedUnscaled", TimeScale::FixedUnscaled},
                                      {"Smooth", TimeScale::Smooth}});
    registry.Register<TimerComponent>("Brenvale::CommonTools::Timer::Timer");
}

}  // namespace Brenvale::CommonTools
