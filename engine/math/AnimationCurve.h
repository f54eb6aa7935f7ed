#pragma once
// A float-to-float curve through keys, evaluated piecewise as cubic Hermite splines. Outside its
// keys it holds the first or last key's value; an empty curve is 0 everywhere.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/math/Keyframe.h"

namespace engine {

class AnimationCurve {
public:
    // Kept in time order: data is applied here directly, then SortKeys() restores the order.
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> initialKeys);
    explicit AnimationCurve(std::vector<Keyframe> initialKeys);

    // Straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends, S-shaped in between.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Allocates nothing. A NaN time gives NaN.
    float Evaluate(float time) const;

    // Inserts in time order and returns the key's index; a key at a time that already has one
    // is refused with -1.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Throws ArgumentOutOfRangeError for an index outside the keys.
    void RemoveKey(int index);
    std::size_t length() const { return keys.size(); }
    // Stable sort by time, for keys written in any order.
    void SortKeys();

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;
};

}  // namespace engine
