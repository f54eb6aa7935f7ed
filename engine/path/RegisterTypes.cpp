#include "engine/path/RegisterTypes.h"

#include "engine/path/PathCreator.h"

namespace engine {

void RegisterPathTypes(TypeRegistry& registry) {
    registry.Register<PathCreator>("engine::PathCreator");
}

}  // namespace engine
