#pragma once

#include "engine/math/Vector.h"
#include "engine/reflect/TypeBuilder.h"

namespace Brenvale::Physics {

// A damped spring between two attach points that its owner moves and steps itself. Update gives
// the force on point A; the equal and opposite force belongs to point B.
class Spring {
public:
    float stifness;
    float damping;
    float equilibriumDistance = 0.0f;
    engine::Vector3 a;
    engine::Vector3 b;

    Spring(float stifness, float damping);
    // For data, which sets the gains afterwards.
    Spring() : Spring(0.0f, 0.0f) {}

    // Records both points and takes their distance as the rest length.
    void Init(const engine::Vector3& attachPointA, const engine::Vector3& attachPointB);
    // The force on A for a step of deltaTime, with the rest length multiplied by scale. Point
    // velocities are measured against the points of the previous call (or of Init). A step of no
    // length (deltaTime not above 0) has no measurable velocity, so it adds no damping.
    engine::Vector3 Update(const engine::Vector3& attachPointA, const engine::Vector3& attachPointB,
                           float deltaTime, float scale);

    // The settings a designer gives; run-time state is not data.
    static void Reflect(engine::TypeBuilder<Spring>& type) {
        type.Field("stifness", &Spring::stifness).Field("damping", &Spring::damping);
    }
};

}  // namespace Brenvale::Physics
