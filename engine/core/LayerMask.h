#pragma once
// LayerMask: a 32-bit set of layers (bit n stands for layer n), as physics queries and data take
// it.

#include <cstdint>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    // The shift count is taken modulo 32, so layer 32 tests the same bit as layer 0.
    constexpr bool Contains(int layer) const {
        const uint32_t bit = 1u << (static_cast<uint32_t>(layer) & 31u);
        return (static_cast<uint32_t>(value) & bit) != 0;
    }

    friend constexpr bool operator==(LayerMask a, LayerMask b) { return a.value == b.value; }
};

}  // namespace engine
