#include "engine/reflect/EngineTypes.h"

#include "engine/assets/RegisterTypes.h"
#include "engine/core/RegisterTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterCoreTypes(registry);
    RegisterAssetsTypes(registry);
}

}  // namespace engine
