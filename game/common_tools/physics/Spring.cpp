#include "game/common_tools/physics/Spring.h"

namespace Brenvale::Physics {

using engine::Vector3;

Spring::Spring(float springStifness, float springDamping)
    : stifness(springStifness), damping(springDamping) {}

void Spring::Init(const Vector3& attachPointA, const Vector3& attachPointB) {
    a = attachPointA;
    b = attachPointB;
    equilibriumDistance = (attachPointB - attachPointA).magnitude();
}

Vector3 Spring::Update(const Vector3& attachPointA, const Vector3& attachPointB, float deltaTime,
                       float scale) {
    const Vector3 previousA = a;
    const Vector3 previousB = b;
    a = attachPointA;
    b = attachPointB;
    const Vector3 d = attachPointA - attachPointB;
    const float length = d.magnitude();
    const Vector3 direction = length > 0.00001f ? d / length : Vector3::zero();
    const float stretch = -((length - equilibriumDistance * scale) * stifness);
    Vector3 relativeVelocity = Vector3::zero();
    if (deltaTime > 0.0f) {
        relativeVelocity =
            (attachPointA - previousA) / deltaTime - (attachPointB - previousB) / deltaTime;
    }
    return direction * stretch - relativeVelocity * damping;
}

}  // namespace Brenvale::Physics
