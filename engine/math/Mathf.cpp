#include "engine/math/Mathf.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "engine/math/IntegerMath.h"

namespace engine {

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

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

bool Mathf::Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f) {
    return std::nearbyint(f);
}  // default rounding mode: to even

int Mathf::RoundToInt(float f) {
    return SaturatingToInt(std::nearbyint(f));
}

int Mathf::FloorToInt(float f) {
    return SaturatingToInt(std::floor(f));
}

int Mathf::CeilToInt(float f) {
    return SaturatingToInt(std::ceil(f));
}

}  // namespace engine
