#pragma once
// CameraSystem: the enabled cameras of a world, in the order they were enabled. Created on first
// use; the camera rig and the renderer find the cameras here.

#include <vector>

#include "engine/core/World.h"

namespace engine {

class Camera;

class CameraSystem : public WorldSystem {
public:
    static CameraSystem& Of(World& world);

    void Add(Camera* camera);
    void Remove(Camera* camera);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // The first camera tagged "MainCamera", or nullptr.
    Camera* main() const;

private:
    std::vector<Camera*> cameras_;
};

}  // namespace engine
