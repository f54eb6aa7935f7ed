#pragma once
// PathFollower: keeps its runner on the road. While following, every frame it projects the
// runner onto the road path, records the progress (the path's time, 0 at the road's start, 1 at
// its end) and the road point there, and hands the PlayerController a target one unit ahead
// along the road, leaning back toward the centre line (along world x) once the runner has
// strayed more than maxLateralDistanceFromRoad sideways.
//
// The path is read when following begins: a later weld reaches a follower only through another
// FollowPath. With no road path published, FollowPath logs an error and the follower stays idle.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/path/VertexPath.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/race/path/VertexPathReference.h"
#include "game/race/runner/PlayerController.h"

class PathFollower : public engine::Component {
    ENGINE_COMPONENT(PathFollower)
public:
    using RequiredComponents = engine::Requires<PlayerController>;

    // Where the road path is read; data binds it to the shared road path.
    VertexPathReference pathReference;
    // Sideways distance (world x) beyond which the target leans toward the centre line.
    float maxLateralDistanceFromRoad = 5.0f;

    // Takes the path published now and starts following it.
    void FollowPath();
    // Stops following; the controller keeps heading for the last target it was given.
    void StopFollow();

    bool Following() const { return following; }
    // The runner's latest progress along the road, 0 to 1.
    float NormalizePathPosition() const { return normalizePathPosition_; }
    // The road point at that progress.
    engine::Vector3 ProjectedRoadPosition() const { return projectedRoadPosition_; }
    // The path taken when following began; null before.
    const std::shared_ptr<const engine::VertexPath>& followedPath() const { return path; }

    static void Reflect(engine::TypeBuilder<PathFollower>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    bool following = false;
    engine::Ref<PlayerController> controller;
    std::shared_ptr<const engine::VertexPath> path;
    float normalizePathPosition_ = 0.0f;
    engine::Vector3 projectedRoadPosition_;
};
