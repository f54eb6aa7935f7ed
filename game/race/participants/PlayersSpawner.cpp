/*
 * Places a field of runners by random draws with rejection. Spawn clears the old field, places the
 * player's runner first and then the opponents, recording each transform so that later draws keep
 * their distance from it. The draw counter is a member shared by Spawn and GetRandomPosition, so
 * Spawn resets it before each runner.
 */
#include "game/race/participants/PlayersSpawner.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Instantiate.h"
#include "game/common_tools/extensions/EngineExtensions.h"

using engine::Vector3;

namespace {

// The vector equality test: anything this close to the origin is the failure value.
constexpr float kSameVectorSqr = 9.9999994e-11f;

}  // namespace

void PlayersSpawner::Reflect(engine::TypeBuilder<PlayersSpawner>& type) {
    type.Base<engine::Component>()
        .Field("playerTemplate", &PlayersSpawner::playerTemplate)
        .Field("characterTemplate", &PlayersSpawner::characterTemplate)
        .Field("playerCount", &PlayersSpawner::playerCount)
        .Field("spawnRadius", &PlayersSpawner::spawnRadius)
        .Field("minDistanceBetweenPlayers", &PlayersSpawner::minDistanceBetweenPlayers)
        .Field("maxTryCount", &PlayersSpawner::maxTryCount)
        .Method("Spawn", &PlayersSpawner::Spawn);
}

void PlayersSpawner::Spawn() {
    // Checked before anything is cleared, so a missing template leaves the earlier field standing.
    if (!playerTemplate) {
        engine::Log::Error("PlayersSpawner on \"" + gameObject().name() +
                               "\": no playerTemplate is set; nothing was spawned.",
                           this);
        return;
    }
    Brenvale::CommonTools::Extensions::EngineExtensions::ClearChildren(transform());
    // Emptied along with the children, so the new draws are not measured against runners of the
    // previous field.
    spawnedPlayerTransforms.clear();

    tryCount = 0;
    rootPosition = transform().position();

    // The player's runner is created even when its draws fail (at the origin, then).
    const Vector3 playerPosition = GetRandomPosition(spawnRadius * 0.5f);
    engine::GameObject& player = engine::Instantiate(*playerTemplate, playerPosition,
                                                     engine::Quaternion::identity(), &transform());
    spawnedPlayerTransforms.emplace_back(player.transform());

    // A field of one needs no opponent template. A playerCount of 0 or less still gets the
    // player's runner, as only the loop below depends on the count.
    if (playerCount > 1 && !characterTemplate) {
        engine::Log::Error("PlayersSpawner on \"" + gameObject().name() +
                               "\": no characterTemplate is set; no opponent was spawned.",
                           this);
    } else {
        for (int i = 1; i < playerCount; ++i) {
            tryCount = 0;
            const Vector3 p = GetRandomPosition(spawnRadius);
            if (p.sqrMagnitude() < kSameVectorSqr) {
                // Skipped opponents are not made up for later, so the logged total can be lower
                // than playerCount.
                continue;
            }
            engine::GameObject& opponent = engine::Instantiate(
                *characterTemplate, p, engine::Quaternion::identity(), &transform());
            spawnedPlayerTransforms.emplace_back(opponent.transform());
        }
    }

    engine::Log::Info("Spawned " + std::to_string(spawnedPlayerTransforms.size()) + " players",
                      this);
}

Vector3 PlayersSpawner::GetRandomPosition(float radius) {
    // A redraw for a candidate too close to an earlier runner counts against the same limit, so
    // this loop makes the same draws as asking again for every rejected candidate would.
    for (;;) {
        ++tryCount;
        // Tested before drawing: with maxTryCount 10 the tenth pass gives up after nine draws, and
        // with 1 or less no draw is made at all.
        if (tryCount >= maxTryCount) {
            return Vector3::zero();
        }
        const Vector3 u = engine::Random::insideUnitSphere();
        // The drawn height is dropped. With radius 5 a draw of (0.6, 0.7, -0.2) lands 3 along x
        // and -1 along z from the spawner.
        const Vector3 candidate(rootPosition.x + u.x * radius, rootPosition.y,
                                rootPosition.z + u.z * radius);
        if (!TooCloseToOthers(candidate)) {
            return candidate;
        }
    }
}

bool PlayersSpawner::TooCloseToOthers(const Vector3& candidate) const {
    for (const engine::Ref<engine::Transform>& other : spawnedPlayerTransforms) {
        // A distance of exactly minDistanceBetweenPlayers is accepted, and references that no
        // longer hold a transform are passed over.
        if (other && Vector3::Distance(candidate, other->position()) < minDistanceBetweenPlayers) {
            return true;
        }
    }
    return false;
}
