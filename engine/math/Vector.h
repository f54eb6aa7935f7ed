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

    // Defined here because GLM's own compound operators take an engine vector for a scalar.
    Vector2& operator+=(const Vector2& v) {
        x += v.x;
        y += v.y;
        return *this;
    }
    Vector2& operator-=(const Vector2& v) {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    Vector2& operator*=(const Vector2& v) {
        x *= v.x;
        y *= v.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    float magnitude() const { return glm::length(static_cast<const glm::vec2&>(*this)); }
    float sqrMagnitude() const { return x * x + y * y; }
    // Zero when the vector is too short to normalise, as game code expects.
    Vector2 normalized() const;

    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);  // t clamped to [0, 1]
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDelta);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle in degrees from `from` to `to`, counter-clockwise positive, in [-180, 180]; a
    // half turn counts as +180 and a zero vector gives 0.
    static float SignedAngle(const Vector2& from, const Vector2& to);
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

    // Defined here because GLM's own compound operators take an engine vector for a scalar.
    Vector3& operator+=(const Vector3& v) {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    Vector3& operator-=(const Vector3& v) {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    Vector3& operator*=(const Vector3& v) {
        x *= v.x;
        y *= v.y;
        z *= v.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    float magnitude() const { return glm::length(static_cast<const glm::vec3&>(*this)); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Zero when the vector is too short to normalise, as game code expects.
    Vector3 normalized() const;

    static float Dot(const Vector3& a, const Vector3& b) { return glm::dot<3, float>(a, b); }
    static Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross<float>(a, b); }
    static float Distance(const Vector3& a, const Vector3& b);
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
    // The vector form of Mathf::SmoothDamp: the change is limited in length by maxSpeed, and a
    // step that would pass the target lands on it with zero velocity.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target,
                              Vector3& currentVelocity, float smoothTime, float maxSpeed,
                              float deltaTime);
};

// Arithmetic on the engine types stays in the engine types, so results keep their helpers
// ((a - b).magnitude()); these exact matches win over GLM's templates.
inline Vector2 operator-(const Vector2& v) {
    return Vector2(-v.x, -v.y);
}
inline Vector2 operator+(const Vector2& a, const Vector2& b) {
    return Vector2(a.x + b.x, a.y + b.y);
}
inline Vector2 operator-(const Vector2& a, const Vector2& b) {
    return Vector2(a.x - b.x, a.y - b.y);
}
inline Vector2 operator*(const Vector2& a, const Vector2& b) {
    return Vector2(a.x * b.x, a.y * b.y);
}
inline Vector2 operator*(const Vector2& v, float s) {
    return Vector2(v.x * s, v.y * s);
}
inline Vector2 operator*(float s, const Vector2& v) {
    return Vector2(v.x * s, v.y * s);
}
inline Vector2 operator/(const Vector2& v, float s) {
    return Vector2(v.x / s, v.y / s);
}

inline Vector3 operator-(const Vector3& v) {
    return Vector3(-v.x, -v.y, -v.z);
}
inline Vector3 operator+(const Vector3& a, const Vector3& b) {
    return Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
}
inline Vector3 operator-(const Vector3& a, const Vector3& b) {
    return Vector3(a.x - b.x, a.y - b.y, a.z - b.z);
}
inline Vector3 operator*(const Vector3& a, const Vector3& b) {
    return Vector3(a.x * b.x, a.y * b.y, a.z * b.z);
}
inline Vector3 operator*(const Vector3& v, float s) {
    return Vector3(v.x * s, v.y * s, v.z * s);
}
inline Vector3 operator*(float s, const Vector3& v) {
    return Vector3(v.x * s, v.y * s, v.z * s);
}
inline Vector3 operator/(const Vector3& v, float s) {
    return Vector3(v.x / s, v.y / s, v.z / s);
}

inline float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}
inline float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

struct Vector4 : glm::vec4 {
    using glm::vec4::vec4;
    constexpr Vector4() : glm::vec4(0.0f) {}
    constexpr Vector4(const glm::vec4& v) : glm::vec4(v) {}
};

}  // namespace engine
