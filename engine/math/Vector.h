#pragma once
// Engine vector types: GLM underneath, with the engine's names and helpers. Y is up, +Z forward,
// +X right. The wrappers convert implicitly to and from the GLM types, so GLM's operators and
// functions apply to them directly.

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct Vector2 : glm::vec2 {
    using glm::vec2::vec2;
    constexpr Vector2() : glm::vec2(0.0f) {}
    constexpr Vector2(const glm::vec2& v) : glm::vec2(v) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    float magnitude() const { return glm::length(static_cast<const glm::vec2&>(*this)); }
    float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const;
};

struct Vector3 : glm::vec3 {
    using glm::vec3::vec3;
    constexpr Vector3() : glm::vec3(0.0f) {}
    constexpr Vector3(const glm::vec3& v) : glm::vec3(v) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }

    float magnitude() const { return glm::length(static_cast<const glm::vec3&>(*this)); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Zero when the vector is too short to normalise, as game code expects.
    Vector3 normalized() const;

    static float Dot(const Vector3& a, const Vector3& b) { return glm::dot<3, float>(a, b); }
    static Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross<float>(a, b); }
    static float Distance(const Vector3& a, const Vector3& b) { return Vector3(a - b).magnitude(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped to [0, 1]
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
    static Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // Unsigned angle in degrees between two directions.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees from `from` to `to` about `axis`, signed by the side of the axis.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
};

inline Vector3 operator-(const Vector3& v) {
    return Vector3(-v.x, -v.y, -v.z);
}

struct Vector4 : glm::vec4 {
    using glm::vec4::vec4;
    constexpr Vector4() : glm::vec4(0.0f) {}
    constexpr Vector4(const glm::vec4& v) : glm::vec4(v) {}
};

}  // namespace engine
