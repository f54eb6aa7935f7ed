#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// Column-major 4x4 matrix (GLM layout: m[column][row]).
struct Matrix4x4 : glm::mat4 {
    Matrix4x4() : glm::mat4(1.0f) {}
    Matrix4x4(const glm::mat4& m) : glm::mat4(m) {}

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    Vector3 MultiplyPoint(const Vector3& p) const;   // full affine transform
    Vector3 MultiplyVector(const Vector3& v) const;  // rotation and scale only
    Matrix4x4 inverse() const;
};

inline Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    return static_cast<const glm::mat4&>(a) * static_cast<const glm::mat4&>(b);
}

}  // namespace engine
