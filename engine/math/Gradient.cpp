/*
 * Samples colour and alpha from two independent key lists. Locate turns a time into two key
 * indices and a blend factor, and Evaluate runs the same interpolation whatever the mode, because
 * held values come back as one index twice with factor 0. Both lists must be in time order, which
 * SetKeys and SortKeys establish.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Index of the first key at or after `time` in keys sorted by time, or keys.size().
template <typename Key>
std::size_t FirstAtOrAfter(const std::vector<Key>& keys, float time) {
    std::size_t i = 0;
    // A NaN time fails the comparison at once, leaving index 0 and so the first key.
    while (i < keys.size() && keys[i].time < time) {
        ++i;
    }
    return i;
}

// Where `time` falls between keys: the two neighbours and the blend factor between them.
struct Span {
    std::size_t from;
    std::size_t to;
    float t;
};

template <typename Key>
Span Locate(const std::vector<Key>& keys, float time, Gradient::GradientMode mode) {
    // Needs at least one key, since size() - 1 would wrap on an empty list; Evaluate checks this
    // before calling.
    const std::size_t last = keys.size() - 1;
    const std::size_t next = FirstAtOrAfter(keys, time);
    if (next == 0) {  // before the first key, or NaN
        return {0, 0, 0.0f};
    }
    if (next > last) {
        return {last, last, 0.0f};
    }
    // With keys at 0, 0.5 and 1, time 0.3 takes the value of the key at 0.5.
    if (mode == Gradient::GradientMode::Fixed) {
        return {next, next, 0.0f};
    }
    const Key& a = keys[next - 1];
    const Key& b = keys[next];
    const float span = b.time - a.time;
    // Between keys at 0 and 0.5, time 0.25 gives a factor of 0.5.
    return {next - 1, next, span > 0.0f ? (time - a.time) / span : 1.0f};
}

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    // Two keys at one time make a hard edge: the first applies up to and at that time, the second
    // just after it, so their order must survive the sort.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    SetKeys(std::move(colors), std::move(alphas));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
    SortKeys();
}

void Gradient::SortKeys() {
    SortByTime(colorKeys);
    SortByTime(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    Color result = Color::white();
    if (!colorKeys.empty()) {
        const Span s = Locate(colorKeys, time, mode);
        const Color& a = colorKeys[s.from].color;
        const Color& b = colorKeys[s.to].color;
        result.r = a.r + (b.r - a.r) * s.t;
        result.g = a.g + (b.g - a.g) * s.t;
        result.b = a.b + (b.b - a.b) * s.t;
    }
    if (!alphaKeys.empty()) {
        const Span s = Locate(alphaKeys, time, mode);
        const float a = alphaKeys[s.from].alpha;
        const float b = alphaKeys[s.to].alpha;
        result.a = a + (b - a) * s.t;
    }
    return result;
}

}  // namespace engine
