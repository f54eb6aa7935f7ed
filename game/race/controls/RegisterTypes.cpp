/*
 * Registers the race controls' reflected type under the name "Control".
 */
#include "game/race/controls/RegisterTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/race/controls/Control.h"

void RegisterRaceControlsTypes(engine::TypeRegistry& registry) {
    registry.Register<Control>("Control");
}
