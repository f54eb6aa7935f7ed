/*
 * Declares the function that registers the path types with a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterRacePathTypes(engine::TypeRegistry& registry);
