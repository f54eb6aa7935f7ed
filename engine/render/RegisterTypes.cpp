// Every type of the render folder, registered by its full name.

#include "engine/render/RegisterTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.RegisterAbstract<Renderer>("engine::Renderer");
}

}  // namespace engine
