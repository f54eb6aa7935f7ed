/*
 * Clamps, interpolates, wraps, rounds and smooths single numbers. The angle functions reduce
 * differences to the shorter way round through Repeat, and the conversions to int round first and
 * then saturate. No state is kept here: SmoothDamp reads and updates the velocity its caller
 * passes by reference.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

#include "engine/math/IntegerMath.h"

namespace engine {

// NaN fails both comparisons and is returned unchanged.
float Mathf::Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // From 350 to 10 the raw difference of -340 wraps to 20, so halfway is 360. The result is not
    // wrapped back into one turn.
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return a + delta * Clamp01(t);
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Avoids 0 / 0. A reversed range works too: a = 10, b = 0, value = 2.5 gives 0.75.
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself once it is within reach stops the value from stepping back and
    // forth across it.
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // The goal is current + delta, not target, so the move crosses the wrap: 350 toward 10 by 5
    // aims at 370 and gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::Repeat(float t, float length) {
    // floor rather than truncation makes negative input loop upward: -30 with length 360 gives
    // 330. The clamp catches rounding just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 stays 4 in the doubled range and folds back to 2.
    return length - std::abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude. The tiny floor keeps it above zero,
    // without which 0 would not match 0 under the strict comparison.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f) {
    if (!std::isfinite(f)) {
        return f;
    }
    const float below = std::floor(f);
    const float fraction = f - below;  // exact for every float
    if (fraction < 0.5f) {
        return below;
    }
    if (fraction > 0.5f) {
        return below + 1.0f;
    }
    // An exact half goes to the even side: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

int Mathf::RoundToInt(float f) {
    return SaturatingToInt(Round(f));
}

int Mathf::FloorToInt(float f) {
    // The conversion truncates toward zero, so without floor -1.5 would become -1 instead of -2.
    return SaturatingToInt(std::floor(f));
}

int Mathf::CeilToInt(float f) {
    return SaturatingToInt(std::ceil(f));
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by limiting the distance the spring sees: maxSpeed 10 with smoothTime 0.5
    // allows 5. The real target is kept aside for the overshoot test.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when rising and now above the target, or when not rising and no longer above it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        // Passed the target: land on it. The rate is set to 0 outright rather than derived from
        // the step, which would be 0 / 0 for a step of no length.
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Moves the target to within half a turn of current, so 350 toward 10 heads for 370.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
