#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace Brenvale::CommonTools {

// Lists every component type of the common tools (the physics helpers register their own).
void RegisterCommonToolsTypes(engine::TypeRegistry& registry);

}  // namespace Brenvale::CommonTools
