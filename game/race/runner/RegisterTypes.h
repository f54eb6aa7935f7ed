#pragma once
// Registers the runner's types (controller, path following, progress) with the data layer.

namespace engine {
class TypeRegistry;
}

void RegisterRaceRunnerTypes(engine::TypeRegistry& registry);
