/*
 * Implements the vector helpers that need branches or square roots, in matching 2D and 3D forms.
 * Lengths are compared as squares where possible, and near-zero vectors get a fixed answer instead
 * of a division by almost nothing. Most functions are pure; SmoothDamp is the exception, as it
 * carries state between calls through the velocity its caller passes in.
 */
#include "engine/math/Vector.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Vectors of this length or shorter normalise to zero rather than to a direction made mostly of
// rounding error.
constexpr float kNormalizeEpsilon = 1e-5f;
constexpr float kRadToDeg = 57.29577951308232f;
}  // namespace

Vector2 Vector2::normalized() const {
    const float m = magnitude();
    return m > kNormalizeEpsilon ? Vector2(x / m, y / m) : zero();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
    const Vector2 delta = target - current;
    const float distance = delta.magnitude();
    // The zero test matters when maxDelta is negative: the first test then fails even at distance
    // 0, and the division below would be 0 / 0. A negative maxDelta otherwise moves away from the
    // target.
    if (distance <= maxDelta || distance == 0.0f) {
        return target;
    }
    return current + delta / distance * maxDelta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    // Comparing squares leaves the root for vectors that are too long, whose length is then above
    // 0. For (3, 4) and maxLength 2.5, 25 > 6.25, so the result is (3, 4) / 5 * 2.5 = (1.5, 2).
    if (sqr > maxLength * maxLength) {
        return v / std::sqrt(sqr) * maxLength;
    }
    return v;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1 for parallel vectors, and acos would then return
    // NaN.
    const float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * kRadToDeg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    const float unsignedAngle = Angle(from, to);
    // The z component of the 3D cross product: from (1, 0) to (0, 1) it is 1, giving +90; the
    // other way round it is -1, giving -90.
    const float cross = from.x * to.y - from.y * to.x;
    return cross >= 0.0f ? unsignedAngle : -unsignedAngle;
}

Vector3 Vector3::normalized() const {
    const float m = magnitude();
    return m > kNormalizeEpsilon ? Vector3(x / m, y / m, z / m) : zero();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    const Vector3 delta = target - current;
    const float distance = delta.magnitude();
    if (distance <= maxDelta || distance == 0.0f) {
        return target;
    }
    return current + delta / distance * maxDelta;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqr = onNormal.sqrMagnitude();
    if (sqr < 1e-12f) {
        return zero();
    }
    // Dividing by the squared length means onNormal need not have unit length: (2, 3, 0) onto (0,
    // 2, 0) gives (0, 2, 0) * (6 / 4) = (0, 3, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // With a near-zero normal Project returns zero, so v comes back unchanged.
    return v - Project(v, planeNormal);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    if (sqr > maxLength * maxLength) {
        return v / std::sqrt(sqr) * maxLength;
    }
    return v;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    const float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * kRadToDeg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float unsignedAngle = Angle(from, to);
    // An axis perpendicular to the cross product gives 0 here and counts as positive.
    const float sign = Dot(axis, Cross(from, to)) < 0.0f ? -1.0f : 1.0f;
    return unsignedAngle * sign;
}

// Moves like a critically damped spring. The caller must keep currentVelocity and pass it back on
// the next step. From 0 to 10 at rest, with smoothTime 1, deltaTime 0.5 and no effective speed
// limit: x = 1, decay is about 0.368, and the step ends near 2.63 with velocity near 7.37.
Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap approximation of exp(-x), which stays between 0 and 1 for any x >= 0.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrChange = change.sqrMagnitude();
    if (sqrChange > maxChange * maxChange) {
        change = change / std::sqrt(sqrChange) * maxChange;
    }
    // When the change was shortened, the spring pulls towards this nearer point; otherwise it
    // equals target.
    const Vector3 limitedTarget = current - change;
    const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    // temp must be computed first, since it uses the velocity from before this step.
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector3 output = limitedTarget + (change + temp) * decay;
    // Positive when output lies beyond the real target as seen from current.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = zero();
    }
    return output;
}

}  // namespace engine
