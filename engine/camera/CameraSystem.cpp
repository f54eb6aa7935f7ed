#include "engine/camera/CameraSystem.h"

#include <algorithm>
#include <memory>

#include "engine/camera/Camera.h"

namespace engine {

CameraSystem& CameraSystem::Of(World& world) {
    if (CameraSystem* system = world.GetSystem<CameraSystem>()) {
        return *system;
    }
    return world.AddSystem(std::make_unique<CameraSystem>());
}

void CameraSystem::Add(Camera* camera) {
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) {
        cameras_.push_back(camera);
    }
}

void CameraSystem::Remove(Camera* camera) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), camera), cameras_.end());
}

Camera* CameraSystem::main() const {
    // The tag is read at each query: retagging an object moves the main camera at once.
    for (Camera* camera : cameras_) {
        if (camera->CompareTag(Camera::kMainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

}  // namespace engine
