/*
 * Composes position, rotation and scale into one matrix and applies it to points and directions,
 * using a fourth component of 1 or 0 to include or drop translation.
 */
#include "engine/math/Matrix4x4.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace engine {

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale) {
    glm::mat4 m = glm::mat4_cast(static_cast<const glm::quat&>(rotation));
    // Scaling the rotation's columns applies scale first, along the local axes, then rotation.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position.x, position.y, position.z, 1.0f);
    return m;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    // The result's w is ignored, so projection matrices get no perspective divide.
    const glm::vec4 r = static_cast<const glm::mat4&>(*this) * glm::vec4(p.x, p.y, p.z, 1.0f);
    return Vector3(r.x, r.y, r.z);
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const glm::vec4 r = static_cast<const glm::mat4&>(*this) * glm::vec4(v.x, v.y, v.z, 0.0f);
    return Vector3(r.x, r.y, r.z);
}

Matrix4x4 Matrix4x4::inverse() const {
    return glm::inverse(static_cast<const glm::mat4&>(*this));
}

}  // namespace engine
