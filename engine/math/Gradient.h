#pragma once
// A colour ramp over [0, 1]: colour keys and alpha keys, each kept in time order, blended
// linearly (or held, in Fixed mode). Times outside the keys take the nearest key. A new gradient
// is opaque white from 0 to 1.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/GradientKeys.h"

namespace engine {

class Gradient {
public:
    enum class GradientMode {
        Blend = 0,  // linear between neighbouring keys
        Fixed = 1,  // each key's value holds from the previous key's time up to its own
    };

    // Kept in time order: data is applied here directly, then SortKeys() restores the order.
    std::vector<GradientColorKey> colorKeys{GradientColorKey(Color::white(), 0.0f),
                                            GradientColorKey(Color::white(), 1.0f)};
    std::vector<GradientAlphaKey> alphaKeys{GradientAlphaKey(1.0f, 0.0f),
                                            GradientAlphaKey(1.0f, 1.0f)};
    GradientMode mode = GradientMode::Blend;

    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

    // Replaces both key lists and puts them in time order.
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    void SortKeys();

    // Allocates nothing. Without colour keys the colour is white; without alpha keys alpha is 1.
    Color Evaluate(float time) const;

    friend bool operator==(const Gradient&, const Gradient&) = default;
};

}  // namespace engine
