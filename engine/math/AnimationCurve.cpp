/*
 * Samples a float curve by finding the two keys around a time and blending them with a cubic.
 * Evaluate and AddKey both use binary search, so they rely on keys being sorted by time. The
 * constructors sort what they are given and AddKey inserts in place; code that writes keys
 * directly has to call SortKeys before either search.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Errors.h"

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> initialKeys) : keys(initialKeys) {
    SortKeys();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> initialKeys) : keys(std::move(initialKeys)) {
    SortKeys();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    const float span = timeEnd - timeStart;
    // Equal times would divide by zero, so the slope becomes 0. From (0, 0) to (2, 4) it is 2, and
    // having it on both facing tangents makes the cubic a straight line.
    const float slope = span == 0.0f ? 0.0f : (valueEnd - valueStart) / span;
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, slope),
                          Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    if (std::isnan(time)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    // A lone key is settled by these two tests, so the search below has at least two keys.
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // First key after `time`; the keys' order makes keys[high - 1].time <= time < keys[high].time.
    std::size_t low = 0;
    std::size_t high = keys.size() - 1;
    while (low + 1 < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (keys[mid].time <= time) {
            low = mid;
        } else {
            high = mid;
        }
    }
    const Keyframe& k0 = keys[low];
    const Keyframe& k1 = keys[high];
    const float span = k1.time - k0.time;
    if (!(span > 0.0f)) {
        return k1.value;
    }
    // A non-finite tangent makes a step: the earlier value holds until the next key. In the cubic,
    // an infinite one would give NaN at t = 0, where its weight is 0.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) {
        return k0.value;
    }
    const float t = (time - k0.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Tangents are slopes per unit of time, while t runs from 0 to 1 across the segment, hence the
    // scaling by span.
    const float m0 = k0.outTangent * span;
    const float m1 = k1.inTangent * span;
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * k0.value + (t3 - 2.0f * t2 + t) * m0 + (t3 - t2) * m1 +
           (-2.0f * t3 + 3.0f * t2) * k1.value;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys.begin(), keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys.end() && at->time == key.time) {
        return -1;
    }
    // Taken before the insert, which invalidates the iterator.
    const auto index = at - keys.begin();
    keys.insert(at, key);
    return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= keys.size()) {
        throw ArgumentOutOfRangeError("AnimationCurve::RemoveKey: index " + std::to_string(index) +
                                      " is outside the curve's " + std::to_string(keys.size()) +
                                      " keys.");
    }
    keys.erase(keys.begin() + index);
}

void AnimationCurve::SortKeys() {
    // Keys that share a time keep their given order, which decides the value on each side of the
    // jump there.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

}  // namespace engine
