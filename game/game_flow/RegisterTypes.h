#pragma once

namespace engine {
class TypeRegistry;
}

namespace Brenvale::GameTemplate {

// Registers the game and level managers with the data layer.
void RegisterGameFlowTypes(engine::TypeRegistry& registry);

}  // namespace Brenvale::GameTemplate
