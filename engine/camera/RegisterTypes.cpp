#include "engine/camera/RegisterTypes.h"

#include "engine/camera/Camera.h"

namespace engine {

void RegisterCameraTypes(TypeRegistry& registry) {
    registry.Register<Camera>("engine::Camera");
}

}  // namespace engine
