#pragma once
// Evaluation of one cubic Bezier segment given by its four points (anchor, control, control,
// anchor).

#include "engine/math/Vector.h"

namespace engine::CubicBezier {

inline Vector3 Evaluate(const Vector3& a0, const Vector3& c0, const Vector3& c1, const Vector3& a1,
                        float t) {
    const float u = 1.0f - t;
    return a0 * (u * u * u) + c0 * (3.0f * u * u * t) + c1 * (3.0f * u * t * t) + a1 * (t * t * t);
}

// First derivative with respect to t.
inline Vector3 Derivative(const Vector3& a0, const Vector3& c0, const Vector3& c1,
                          const Vector3& a1, float t) {
    const float u = 1.0f - t;
    return (c0 - a0) * (3.0f * u * u) + (c1 - c0) * (6.0f * u * t) + (a1 - c1) * (3.0f * t * t);
}

}  // namespace engine::CubicBezier
