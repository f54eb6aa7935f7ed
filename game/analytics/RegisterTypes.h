#pragma once
// Registers every type of the analytics area with the data layer.

#include "engine/reflect/TypeBuilder.h"

void RegisterAnalyticsTypes(engine::TypeRegistry& registry);
