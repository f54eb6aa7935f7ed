#pragma once

#include "engine/math/Color.h"

namespace engine {

// A colour at a time of a Gradient; its alpha is not used (alpha has keys of its own).
struct GradientColorKey {
    Color color;
    float time = 0.0f;

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(const Color& keyColor, float keyTime)
        : color(keyColor), time(keyTime) {}

    friend constexpr bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

// An opacity at a time of a Gradient.
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float keyAlpha, float keyTime) : alpha(keyAlpha), time(keyTime) {}

    friend constexpr bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

}  // namespace engine
