// Every type of the path folder.

#include "game/race/path/RegisterTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/race/path/RoadToPath.h"
#include "game/race/path/VertexPathReference.h"
#include "game/race/path/VertexPathVariable.h"

// BezierPathWelder is not registered: its constructor is deleted and it offers only a static
// function, so there is nothing to instantiate.
void RegisterRacePathTypes(engine::TypeRegistry& registry) {
    registry.Register<VertexPathVariable>("VertexPathVariable");
    registry.Register<VertexPathReference>("VertexPathReference");
    registry.Register<RoadToPath>("RoadToPath");
}
