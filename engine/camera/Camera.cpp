/*
 * Cameras join their world's CameraSystem when enabled and leave it when disabled; the static
 * lookup asks the current world's system and gives null without a world or system.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"

namespace engine {

Camera* Camera::main() {
    World* world = World::Current();
    if (world == nullptr) {
        return nullptr;
    }
    const CameraSystem* system = world->GetSystem<CameraSystem>();
    return system != nullptr ? system->main() : nullptr;
}

void Camera::OnEnable() {
    system_ = &CameraSystem::Of(gameObject().world());
    system_->Add(this);
}

void Camera::OnDisable() {
    if (system_ != nullptr) {
        system_->Remove(this);
    }
}

}  // namespace engine
