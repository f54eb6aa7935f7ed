/*
 * Fills the caller's registry with the engine's own types by passing it to nine area functions in
 * turn, core first. Nothing is kept here: what gets registered is decided by those functions, and
 * a new area needs both its include and its call.
 */
#include "engine/reflect/EngineTypes.h"

#include "engine/animation/RegisterTypes.h"
#include "engine/assets/RegisterTypes.h"
#include "engine/camera/RegisterTypes.h"
#include "engine/core/RegisterTypes.h"
#include "engine/math/RegisterTypes.h"
#include "engine/particles/RegisterTypes.h"
#include "engine/path/RegisterTypes.h"
#include "engine/physics/RegisterTypes.h"
#include "engine/render/RegisterTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterCoreTypes(registry);
    RegisterAssetsTypes(registry);
    RegisterMathTypes(registry);
    RegisterPathTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterAnimationTypes(registry);
    RegisterCameraTypes(registry);
    RegisterParticlesTypes(registry);
    RegisterRenderTypes(registry);
}

}  // namespace engine
