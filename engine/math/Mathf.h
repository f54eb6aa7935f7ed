#pragma once
// Scalar helpers with the conventions game code expects (degrees, clamped lerps, halves to even).

#include <cstdint>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b, as game code expects of a degenerate range.
    static float InverseLerp(float a, float b, float value);
    static float MoveTowards(float current, float target, float maxDelta);
    // Loops t into [0, length).
    static float Repeat(float t, float length);
    // Shortest signed difference between two angles, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static bool Approximately(float a, float b);
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Abs(float f) { return f < 0.0f ? -f : f; }
    // Rounds halves to even; infinities and NaN go through SaturatingToInt.
    static int RoundToInt(float f);
    static float Round(float f);  // halves to even
    static int FloorToInt(float f);
    static int CeilToInt(float f);
};

}  // namespace engine
