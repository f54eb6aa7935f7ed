#include "game/common_tools/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/common_tools/color_swap/ColorSet.h"
#include "game/common_tools/preferences/EncryptedPreferencesInitializer.h"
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
    registry.Register<ColorSet>("ColorSet");
    registry.Register<EncryptedPreferencesInitializer>("EncryptedPreferencesInitializer");
}

}  // namespace Brenvale::CommonTools
