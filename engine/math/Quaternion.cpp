#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include <glm/mat3x3.hpp>

namespace engine {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;
// Below this cos(x) the pitch is treated as exactly +-90 degrees.
constexpr double kGimbalCosine = 1e-6;
constexpr double kRadToDegD = 57.29577951308232;

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // fmod of a tiny negative value can round to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const glm::quat ry = glm::angleAxis(y * kDegToRad, glm::vec3(0, 1, 0));
    const glm::quat rx = glm::angleAxis(x * kDegToRad, glm::vec3(1, 0, 0));
    const glm::quat rz = glm::angleAxis(z * kDegToRad, glm::vec3(0, 0, 1));
    return ry * rx * rz;
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) {
        return identity();
    }
    return glm::angleAxis(degrees * kDegToRad, static_cast<const glm::vec3&>(n));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) {
        return identity();
    }
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0.0f) {
        // Forward parallel to up: pick any right axis perpendicular to forward.
        r = Vector3::Cross(std::abs(f.y) < 0.9f ? Vector3::up() : Vector3::right(), f).normalized();
    }
    const Vector3 u = Vector3::Cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 f = from.normalized();
    const Vector3 t = to.normalized();
    if (f.sqrMagnitude() == 0.0f || t.sqrMagnitude() == 0.0f) {
        return identity();
    }
    const float cosine = std::clamp(Vector3::Dot(f, t), -1.0f, 1.0f);
    Vector3 axis = Vector3::Cross(f, t);
    if (axis.sqrMagnitude() < 1e-12f) {
        if (cosine > 0.0f) {
            return identity();
        }
        axis = Vector3::Cross(std::abs(f.x) < 0.9f ? Vector3::right() : Vector3::up(), f);
    }
    return AngleAxis(std::acos(cosine) * kRadToDeg, axis);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // GLM's slerp takes the shorter arc and falls back to a lerp for nearly equal rotations.
    return glm::normalize(
        glm::slerp(static_cast<const glm::quat&>(a), static_cast<const glm::quat&>(b), t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = std::min(std::abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * kRadToDeg;
}

Quaternion Quaternion::normalized() const {
    const float len = std::sqrt(Dot(*this, *this));
    if (len < 1e-12f) {
        return identity();
    }
    return Quaternion(x / len, y / len, z / len, w / len);
}

Vector3 Quaternion::EulerAngles() const {
    // M = Ry * Rx * Rz gives m12 = -sin(x), m02 / m22 = tan(y), m10 / m11 = tan(z) (row,
    // column). Worked in double: near x = +-90 degrees y and z come from entries that are
    // nearly 0, where the rounding of a float matrix would turn into degrees of error. cos(x)
    // comes from the length of (m10, m11), so x keeps its precision there too.
    const double len = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (len < 1e-12) {
        return Vector3::zero();
    }
    const double qx = x / len;
    const double qy = y / len;
    const double qz = z / len;
    const double qw = w / len;
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double sinX = -m12;
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    const double ex = std::atan2(sinX, cosX);
    double ey;
    double ez;
    if (cosX < kGimbalCosine) {
        // Gimbal lock: y and z turn about the same axis, so z is folded into y.
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    } else {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    }
    return Vector3(WrapDegrees(float(ex * kRadToDegD)), WrapDegrees(float(ey * kRadToDegD)),
                   WrapDegrees(float(ez * kRadToDegD)));
}

}  // namespace engine
