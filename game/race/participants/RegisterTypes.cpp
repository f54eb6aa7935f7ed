/*
 * Registers the spawner and the opponent pacing component under their class names, so the registry
 * knows them by name.
 */
#include "game/race/participants/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/race/participants/OpponentSpeedAdjustment.h"
#include "game/race/participants/PlayersSpawner.h"

void RegisterRaceParticipantsTypes(engine::TypeRegistry& registry) {
    registry.Register<PlayersSpawner>("PlayersSpawner");
    registry.Register<OpponentSpeedAdjustment>("OpponentSpeedAdjustment");
}
