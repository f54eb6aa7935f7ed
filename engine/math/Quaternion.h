#pragma once
// Rotations. Stored and printed as x, y, z, w. Angles are degrees. Euler(x, y, z) applies z,
// then x, then y (q = Ry * Rx * Rz); EulerAngles() returns each angle in [0, 360).

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace engine {

struct Quaternion : glm::quat {
    constexpr Quaternion() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f) {}
    // Components in storage order x, y, z, w (GLM's own constructor takes w first).
    constexpr Quaternion(float qx, float qy, float qz, float qw) : glm::quat(qw, qx, qy, qz) {}
    constexpr Quaternion(const glm::quat& q) : glm::quat(q) {}

    static constexpr Quaternion identity() { return {}; }
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Rotation whose forward (+Z) is `forward` and whose up is as close to `up` as it can be.
    // A zero forward gives the identity.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    static Quaternion Inverse(const Quaternion& q) {
        return glm::inverse(static_cast<const glm::quat&>(q));
    }
    // Rotation that turns direction `from` onto direction `to` by the shortest arc; opposite
    // directions turn half a turn about an axis perpendicular to `from`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns `from` toward `to` by at most maxDegrees, never past `to`.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    static float Angle(const Quaternion& a, const Quaternion& b);
    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    Vector3 EulerAngles() const;
    Quaternion normalized() const;
};

inline Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return static_cast<const glm::quat&>(a) * static_cast<const glm::quat&>(b);
}
inline Vector3 operator*(const Quaternion& q, const Vector3& v) {
    return static_cast<const glm::quat&>(q) * static_cast<const glm::vec3&>(v);
}

}  // namespace engine
