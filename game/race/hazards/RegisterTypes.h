/*
 * Declares the hazards' registration function, needing only a forward declaration of TypeRegistry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterRaceHazardsTypes(engine::TypeRegistry& registry);
