/*
 * Puts the camera's clear-flag enum and then the camera component itself into the type registry,
 * under names with the engine:: prefix; each flag's text is spelled exactly like its enumerator.
 */
#include "engine/camera/RegisterTypes.h"

#include "engine/camera/Camera.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterCameraTypes(TypeRegistry& registry) {
    registry.RegisterEnum<CameraClearFlags>("engine::CameraClearFlags",
                                            {{"Skybox", CameraClearFlags::Skybox},
                                             {"SolidColor", CameraClearFlags::SolidColor},
                                             {"Depth", CameraClearFlags::Depth},
                                             {"Nothing", CameraClearFlags::Nothing}});
    registry.Register<Camera>("engine::Camera");
}

}  // namespace engine
