#include "game/race/runner/QuaternionUtils.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kMinNormLength = 0.00001f;

float Dot4(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// Divides by the 4-vector length; a vector too short for that becomes all zero.
Quaternion Normalised4(const Quaternion& q) {
    const float length = std::sqrt(Dot4(q, q));
    if (length > kMinNormLength) {
        return Quaternion(q.x / length, q.y / length, q.z / length, q.w / length);
    }
    return Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace

Quaternion QuaternionUtils::SmoothDamp(const Quaternion& rot, const Quaternion& target,
                                       Quaternion& deriv, float time) {
    return SmoothDamp(rot, target, deriv, time, engine::Time::deltaTime());
}

Quaternion QuaternionUtils::SmoothDamp(const Quaternion& rot, const Quaternion& target,
                                       Quaternion& deriv, float time, float deltaTime) {
    if (deltaTime < Mathf::Epsilon) {
        return rot;
    }
    // q and -q are the same rotation: head for the nearer one (a dot product of 0 flips).
    Quaternion goal = target;
    if (Dot4(rot, target) <= 0.0f) {
        goal = Quaternion(-target.x, -target.y, -target.z, -target.w);
    }
    constexpr float kNoLimit = Mathf::Infinity;
    Quaternion r(Mathf::SmoothDamp(rot.x, goal.x, deriv.x, time, kNoLimit, deltaTime),
                 Mathf::SmoothDamp(rot.y, goal.y, deriv.y, time, kNoLimit, deltaTime),
                 Mathf::SmoothDamp(rot.z, goal.z, deriv.z, time, kNoLimit, deltaTime),
                 Mathf::SmoothDamp(rot.w, goal.w, deriv.w, time, kNoLimit, deltaTime));
    r = Normalised4(r);
    // The rate stays tangent to the unit sphere at r. A result that collapsed to zero has no
    // tangent plane: dividing by its zero length would poison the rate with NaN for good.
    const float rr = Dot4(r, r);
    if (rr > 0.0f) {
        const float k = Dot4(deriv, r) / rr;
        deriv =
            Quaternion(deriv.x - r.x * k, deriv.y - r.y * k, deriv.z - r.z * k, deriv.w - r.w * k);
    }
    return r;
}

Quaternion QuaternionUtils::AngVelToDeriv(const Quaternion& Current, const Vector3& AngVel) {
    const Quaternion spin(AngVel.x, AngVel.y, AngVel.z, 0.0f);
    const Quaternion result = spin * Current;
    return Quaternion(0.5f * result.x, 0.5f * result.y, 0.5f * result.z, 0.5f * result.w);
}

Vector3 QuaternionUtils::DerivToAngVel(const Quaternion& Current, const Quaternion& Deriv) {
    const Quaternion result = Deriv * Quaternion::Inverse(Current);
    return Vector3(2.0f * result.x, 2.0f * result.y, 2.0f * result.z);
}

Quaternion QuaternionUtils::IntegrateRotation(const Quaternion& Rotation,
                                              const Vector3& AngularVelocity, float DeltaTime) {
    if (DeltaTime < Mathf::Epsilon) {
        return Rotation;
    }
    const Quaternion deriv = AngVelToDeriv(Rotation, AngularVelocity);
    const Quaternion sum(Rotation.x + deriv.x * DeltaTime, Rotation.y + deriv.y * DeltaTime,
                         Rotation.z + deriv.z * DeltaTime, Rotation.w + deriv.w * DeltaTime);
    return Normalised4(sum);
}
