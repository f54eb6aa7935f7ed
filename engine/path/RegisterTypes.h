#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace engine {

// Registers the Bezier path and the path component with the data layer.
void RegisterPathTypes(TypeRegistry& registry);

}  // namespace engine
