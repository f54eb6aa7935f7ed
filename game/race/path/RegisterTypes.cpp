#include "game/race/path/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/race/path/VertexPathReference.h"
#include "game/race/path/VertexPathVariable.h"

void RegisterRacePathTypes(engine::TypeRegistry& registry) {
    registry.Register<VertexPathVariable>("VertexPathVariable");
    registry.Register<VertexPathReference>("VertexPathReference");
}
