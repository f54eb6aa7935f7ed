/*
 * Registers the gradient mode enum, with a name for each of its two values, and the ParticleSystem
 * component, each under its namespace-qualified name.
 */
#include "engine/particles/RegisterTypes.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterParticlesTypes(TypeRegistry& registry) {
    registry.RegisterEnum<ParticleSystemGradientMode>(
        "engine::ParticleSystemGradientMode",
        {{"Color", ParticleSystemGradientMode::Color},
         {"TwoColors", ParticleSystemGradientMode::TwoColors}});
    registry.Register<ParticleSystem>("engine::ParticleSystem");
}

}  // namespace engine
