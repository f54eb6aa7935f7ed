#include "engine/particles/RegisterTypes.h"

#include "engine/particles/ParticleSystem.h"

namespace engine {

void RegisterParticlesTypes(TypeRegistry& registry) {
    registry.Register<ParticleSystem>("engine::ParticleSystem");
}

}  // namespace engine
