/*
 * Declares the function that registers the obstacle types; a forward declaration suffices for the
 * reference.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterRaceObstaclesTypes(engine::TypeRegistry& registry);
