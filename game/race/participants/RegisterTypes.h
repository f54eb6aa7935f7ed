#pragma once
// Registers the types of the field of runners (spawning, opponent pacing) with the data layer.

namespace engine {
class TypeRegistry;
}

void RegisterRaceParticipantsTypes(engine::TypeRegistry& registry);
