#pragma once
// The one seedable global generator (xorshift128). Every draw of the game comes from it in a
// fixed order, so a seeded run repeats exactly on every platform.

#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

class RandomGenerator {
public:
    RandomGenerator();
    void InitState(int32_t seed);
    uint32_t NextUInt();
    // Uniform in [0, 1], both ends inclusive.
    float Value();
    // min inclusive, max exclusive; min when the range is empty. A reversed range draws from
    // (max, min].
    int32_t Range(int32_t min, int32_t max);
    // Both ends inclusive.
    float Range(float min, float max);
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

    struct State {
        uint32_t x, y, z, w;
    };
    State state() const { return {x_, y_, z_, w_}; }
    void SetState(State s);

private:
    uint32_t x_, y_, z_, w_;
};

class Random {
public:
    static void InitState(int32_t seed);
    static float value();
    static int32_t Range(int32_t min, int32_t max);
    static float Range(float min, float max);
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static RandomGenerator& Generator();
};

}  // namespace engine
