#pragma once
// MinMaxGradient: a colour that a particle system picks for each particle: one constant colour,
// or a random blend between two colours.

#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

enum class ParticleSystemGradientMode {
    Color = 0,
    TwoColors = 1,
};

struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    // The constant colour; in TwoColors mode the colour is picked between colorMin and colorMax.
    Color color = Color::white();
    Color colorMin = Color::white();
    Color colorMax = Color::white();

    MinMaxGradient() = default;
    // A constant colour.
    // Implicit on purpose: a colour is written wherever a constant gradient is wanted.
    MinMaxGradient(const Color& constant) : color(constant) {}
    MinMaxGradient(const Color& min, const Color& max)
        : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}

    static void Reflect(TypeBuilder<MinMaxGradient>& type) {
        type.Field("mode", &MinMaxGradient::mode)
            .Field("color", &MinMaxGradient::color)
            .Field("colorMin", &MinMaxGradient::colorMin)
            .Field("colorMax", &MinMaxGradient::colorMax);
    }
};

}  // namespace engine
