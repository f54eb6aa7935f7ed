/*
 * Registers the obstacle types by name. The base goes in as abstract because its Apply is pure
 * virtual and it cannot be instantiated.
 */
#include "game/race/obstacles/RegisterTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/race/obstacles/AbstractObstacle.h"
#include "game/race/obstacles/MovingBlock.h"
#include "game/race/obstacles/RotatingBlock.h"

void RegisterRaceObstaclesTypes(engine::TypeRegistry& registry) {
    registry.RegisterAbstract<AbstractObstacle>("AbstractObstacle");
    registry.Register<MovingBlock>("MovingBlock");
    registry.Register<RotatingBlock>("RotatingBlock");
}
