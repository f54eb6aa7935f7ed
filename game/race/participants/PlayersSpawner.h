#pragma once
// PlayersSpawner: builds the field of runners around its own position when data calls Spawn.
// The player's runner goes within half spawnRadius of the centre, each opponent within
// spawnRadius, every runner at least minDistanceBetweenPlayers from those placed before it.
// Positions come from the global random generator (x and z of a point in the unit ball, so the
// field gathers toward the centre); the height is always the spawner's. A runner gets at most
// maxTryCount - 1 draws: an opponent that finds no room is skipped, the player's runner is
// created all the same, at the world origin when its draws run out.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/reflect/TypeBuilder.h"

class PlayersSpawner : public engine::Component {
public:
    // Copied once per spawn for the player's runner.
    engine::Ref<engine::GameObject> playerTemplate;
    // Copied for each opponent.
    engine::Ref<engine::GameObject> characterTemplate;
    // Runners to create, the player's included.
    int playerCount = 7;
    // Radius of the opponents' area; the player's area has half of it.
    float spawnRadius = 5.0f;
    float minDistanceBetweenPlayers = 1.0f;
    int maxTryCount = 10;

    // Destroys the runners of an earlier spawn, then creates the field anew as children of the
    // spawner and logs how many there are.
    void Spawn();

    // The runners of the last spawn, in creation order.
    const std::vector<engine::Ref<engine::Transform>>& spawnedPlayers() const {
        return spawnedPlayerTransforms;
    }

    static void Reflect(engine::TypeBuilder<PlayersSpawner>& type);

private:
    // One placement with bounded redraws; the world origin when the draws run out.
    engine::Vector3 GetRandomPosition(float radius);
    bool TooCloseToOthers(const engine::Vector3& candidate) const;

    engine::Vector3 rootPosition;
    std::vector<engine::Ref<engine::Transform>> spawnedPlayerTransforms;
    int tryCount = 0;
};
