#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_access.hpp>
#include <glm/mat3x3.hpp>

namespace engine {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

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

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(static_cast<const glm::quat&>(a), static_cast<const glm::quat&>(b),
                      std::clamp(t, 0.0f, 1.0f));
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
    // M = Ry * Rx * Rz gives m12 = -sin(x), m02 / m22 = tan(y), m10 / m11 = tan(z)
    // (row, column); GLM matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(static_cast<const glm::quat&>(*this)));
    const float m12 = m[2][1];
    const float sinX = std::clamp(-m12, -1.0f, 1.0f);
    float ex;
    float ey;
    float ez;
    if (std::abs(sinX) > 0.99999f) {
        // Gimbal lock: fold z into y.
        ex = std::asin(sinX);
        ey = std::atan2(-m[0][2], m[0][0]);
        ez = 0.0f;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(m[2][0], m[2][2]);
        ez = std::atan2(m[0][1], m[1][1]);
    }
    return Vector3(WrapDegrees(ex * kRadToDeg), WrapDegrees(ey * kRadToDeg),
                   WrapDegrees(ez * kRadToDeg));
}

}  // namespace engine
