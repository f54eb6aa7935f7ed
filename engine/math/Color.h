/*
 * Holds a colour as four floats that start as opaque black and compare exactly, channel by
 * channel. Values are stored as given, with no clamping to [0, 1].
 */
#pragma once

namespace engine {

// Linear colour with float channels, alpha last.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Black with zero alpha, so blending toward it darkens as well as fades.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
