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
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive float; time steps below it count as no step at all.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Lerp along the shorter way round, for angles in degrees.
    static float LerpAngle(float a, float b, float t);
    // 0 when a == b, as game code expects of a degenerate range.
    static float InverseLerp(float a, float b, float value);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Hermite ease between from and to, t clamped to [0, 1].
    static float SmoothStep(float from, float to, float t);
    // Loops t into [0, length]; rounding can make a value just below 0 come out as length.
    static float Repeat(float t, float length);
    // Goes from 0 up to length and back down again as t grows.
    static float PingPong(float t, float length);
    // Shortest signed difference between two angles, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static bool Approximately(float a, float b);
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Abs(float f) { return f < 0.0f ? -f : f; }
    // Halves go to the even neighbour, whatever the floating-point environment's rounding mode;
    // infinities and NaN go through SaturatingToInt.
    static int RoundToInt(float f);
    static float Round(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);

    // One step of the critically damped spring approximation: moves current toward target so
    // that it arrives in about smoothTime seconds, never faster than maxSpeed (use Infinity for
    // no limit). currentVelocity is the caller's rate state, carried from step to step. Never
    // overshoots: a step that would pass the target lands on it with zero rate.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    // SmoothDamp toward the nearest equivalent of target, for angles in degrees.
    static float SmoothDampAngle(float current, float target, float& currentVelocity,
                                 float smoothTime, float maxSpeed, float deltaTime);
};

}  // namespace engine
