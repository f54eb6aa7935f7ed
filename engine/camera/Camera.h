#pragma once
// Camera: a point of view of the scene. The main camera is the first enabled camera, in the order
// the cameras were enabled, whose object is tagged "MainCamera"; there may be none.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class CameraSystem;

enum class CameraClearFlags {
    Skybox = 0,
    SolidColor = 1,  // filled with backgroundColor
    Depth = 2,       // draws over what earlier cameras drew
    Nothing = 3,
};

class Camera : public Component {
    ENGINE_COMPONENT(Camera)

public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    // Cameras draw in increasing depth.
    float depth = 0.0f;

    // The main camera of the current world, or nullptr.
    static Camera* main();

    static void Reflect(TypeBuilder<Camera>& type) {
        type.Field("clearFlags", &Camera::clearFlags)
            .Field("backgroundColor", &Camera::backgroundColor)
            .Field("fieldOfView", &Camera::fieldOfView)
            .Field("nearClipPlane", &Camera::nearClipPlane)
            .Field("farClipPlane", &Camera::farClipPlane)
            .Field("orthographic", &Camera::orthographic)
            .Field("orthographicSize", &Camera::orthographicSize)
            .Field("depth", &Camera::depth);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraSystem* system_ = nullptr;
};

}  // namespace engine
