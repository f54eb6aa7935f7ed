/*
 * Registers both types under fixed names, BezierPath before the component that has a field of it.
 */
#include "engine/path/RegisterTypes.h"

#include "engine/path/BezierPath.h"
#include "engine/path/PathCreator.h"

namespace engine {

void RegisterPathTypes(TypeRegistry& registry) {
    registry.Register<BezierPath>("engine::BezierPath");
    registry.Register<PathCreator>("engine::PathCreator");
}

}  // namespace engine
