#include "game/GameModule.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

void RegisterGameModule(engine::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace game
