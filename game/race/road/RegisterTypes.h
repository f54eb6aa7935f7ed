/*
 * Declares the call that registers the road types; TypeRegistry is only forward-declared here.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterRaceRoadTypes(engine::TypeRegistry& registry);
