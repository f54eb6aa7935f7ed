#pragma once
// BasicRoadBoundariesChecker<Follower>: reports, every frame, a runner that is too far below or
// beside the road. The runner's path follower supplies the road point beside it; the check runs
// only while the follower follows, and it has no memory: OutOfRoad fires at every frame the
// runner spends outside.
//
// Follower is the runner's path follower: a component with Following(), NormalizePathPosition()
// (progress along the road, 0..1) and ProjectedRoadPosition() (the road point at that progress).
// RoadBoundariesChecker is this check on the game's PathFollower.

#include <cmath>

#include "engine/callbacks/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/reflect/TypeBuilder.h"

template <typename Follower>
class BasicRoadBoundariesChecker : public engine::Component {
    ENGINE_COMPONENT(BasicRoadBoundariesChecker)

public:
    using RequiredComponents = engine::Requires<Follower>;

    // Width of the allowed band, centred on the road point, measured along world x (the road
    // is laid out along world z).
    float roadWidth = 10.0f;
    // How far below the road point the runner may be.
    float heightLimit = 5.0f;
    engine::CallbackList<> OutOfRoad;
    // Taken from the same object at creation.
    engine::Ref<Follower> follower;

    static void Reflect(engine::TypeBuilder<BasicRoadBoundariesChecker>& type) {
        type.Field("roadWidth", &BasicRoadBoundariesChecker::roadWidth)
            .Field("heightLimit", &BasicRoadBoundariesChecker::heightLimit)
            .Field("OutOfRoad", &BasicRoadBoundariesChecker::OutOfRoad);
    }

protected:
    void Awake() override { follower = GetComponent<Follower>(); }

    void Update() override {
        if (!follower || !follower->Following()) {
            return;
        }
        const engine::Vector3 p = transform().position();
        const engine::Vector3 r = RoadPoint();
        if (r.y - p.y > heightLimit || std::abs(p.x - r.x) > roadWidth * 0.5f) {
            OutOfRoad.Invoke();
        }
    }

private:
    // At or past the road's end the follower's projection wraps round to the road's start,
    // which says nothing about where this runner is: there the last point seen before the end
    // stands in for it.
    engine::Vector3 RoadPoint() {
        const engine::Vector3 projected = follower->ProjectedRoadPosition();
        if (follower->NormalizePathPosition() < 1.0f || !_hasRoadPointBeforeEnd) {
            _roadPointBeforeEnd = projected;
            _hasRoadPointBeforeEnd = follower->NormalizePathPosition() < 1.0f;
            return projected;
        }
        return _roadPointBeforeEnd;
    }

    engine::Vector3 _roadPointBeforeEnd = engine::Vector3::zero();
    bool _hasRoadPointBeforeEnd = false;
};
