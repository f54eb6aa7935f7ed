#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace Brenvale::Physics {

// Registers the spring, the PID controllers and their gain assets with the data layer.
void RegisterCommonToolsPhysicsTypes(engine::TypeRegistry& registry);

}  // namespace Brenvale::Physics
