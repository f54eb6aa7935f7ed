#pragma once

namespace engine {
class TypeRegistry;
}

namespace Brenvale::SceneManager {

// Registers the scene-readiness handshake and the scene transitions with the data layer.
void RegisterGameFlowScenesTypes(engine::TypeRegistry& registry);

}  // namespace Brenvale::SceneManager
