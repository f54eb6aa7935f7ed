/*
 * Steers a runner along a path by handing its PlayerController a fresh target each frame.
 * FollowPath takes hold of the published path and switches following on; Update then projects the
 * runner onto that path, stores the results for the getters and calls MoveTo.
 */
#include "game/race/runner/PathFollower.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/path/EndOfPathInstruction.h"

namespace {

// How far the target leans toward the centre line, along world x.
constexpr float kLateralNudge = 0.1f;

}  // namespace

void PathFollower::Reflect(engine::TypeBuilder<PathFollower>& type) {
    type.Base<engine::Component>()
        .Field("pathReference", &PathFollower::pathReference)
        .Field("maxLateralDistanceFromRoad", &PathFollower::maxLateralDistanceFromRoad)
        .Method("FollowPath", &PathFollower::FollowPath)
        .Method("StopFollow", &PathFollower::StopFollow)
        .Property("Following", &PathFollower::Following, nullptr)
        .Property("NormalizePathPosition", &PathFollower::NormalizePathPosition, nullptr)
        .Property("ProjectedRoadPosition", &PathFollower::ProjectedRoadPosition, nullptr);
}

void PathFollower::Awake() {
    controller = engine::Ref<PlayerController>(GetComponent<PlayerController>());
}

void PathFollower::FollowPath() {
    // Sharing ownership keeps this path alive even if another is published meanwhile.
    path = pathReference.Value();
    if (!path) {
        // Following nothing would look like a runner frozen for no reason; say why instead.
        following = false;
        engine::Log::Error("PathFollower on \"" + gameObject().name() +
                               "\": FollowPath found no road path published; the runner does "
                               "not follow.",
                           this);
        return;
    }
    following = true;
}

// The path, progress and projected point keep their last values.
void PathFollower::StopFollow() {
    following = false;
}

void PathFollower::Update() {
    if (!following || !controller) {
        return;
    }
    // Safe to dereference: `following` turns true only after FollowPath has found a path.
    const engine::VertexPath& road = *path;
    const engine::Vector3 p = transform().position();
    const float t = road.GetClosestTimeOnPath(p);
    normalizePathPosition_ = t;
    engine::Vector3 dir = road.GetDirectionAtTime(t, engine::EndOfPathInstruction::Loop);
    const engine::Vector3 q = road.GetPointAtTime(t, engine::EndOfPathInstruction::Loop);
    projectedRoadPosition_ = q;

    const float dx = q.x - p.x;
    if (std::fabs(dx) > maxLateralDistanceFromRoad) {
        // With a limit of 5, a runner at x = -6 beside a road point at x = 0 has dx = 6, so the
        // target shifts by +0.1 in x. At dx = 4 it does not shift.
        dir.x += dx >= 0.0f ? kLateralNudge : -kLateralNudge;
    }
    controller->MoveTo(p + dir);
}
