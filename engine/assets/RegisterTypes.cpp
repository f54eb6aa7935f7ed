#include "engine/assets/RegisterTypes.h"

#include "engine/assets/Material.h"

namespace engine {

void RegisterAssetsTypes(TypeRegistry& registry) {
    registry.Register<Material>("engine::Material");
}

}  // namespace engine
