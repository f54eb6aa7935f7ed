#pragma once
// LayerMask: a set of the 32 layers, one bit per layer (bit n for layer n).

#include <cstdint>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    // The mask's bits as an unsigned word, so layer 31 (the sign bit) needs no signed shift.
    constexpr uint32_t bits() const { return static_cast<uint32_t>(value); }
};

}  // namespace engine
