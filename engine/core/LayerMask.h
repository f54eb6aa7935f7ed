#pragma once
// LayerMask: a set of the 32 layers, one bit per layer (bit n for layer n).

#include <cstdint>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }
};

}  // namespace engine
