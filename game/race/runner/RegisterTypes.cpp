/*
 * Adds three runner types to the registry the caller passes in, each under its bare class name,
 * unlike the namespaced names of the shared assets.
 */
#include "game/race/runner/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/race/runner/NormalizedPathPositionRegisterer.h"
#include "game/race/runner/PathFollower.h"
#include "game/race/runner/PlayerController.h"

void RegisterRaceRunnerTypes(engine::TypeRegistry& registry) {
    registry.Register<PlayerController>("PlayerController");
    registry.Register<PathFollower>("PathFollower");
    registry.Register<NormalizedPathPositionRegisterer>("NormalizedPathPositionRegisterer");
}
