#pragma once
// Registers every type of the shared assets with the data layer.

#include "engine/reflect/TypeBuilder.h"

void RegisterSharedAssetsTypes(engine::TypeRegistry& registry);
