#pragma once
// Integer arithmetic that must wrap or saturate, written without undefined behaviour.

#include <cstdint>
#include <limits>

namespace engine {

// 32-bit two's-complement wrapping arithmetic.
constexpr int32_t WrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrappingSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t WrappingMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
// Truncating division; a divisor of 0 gives 0 and the smallest value divided by -1 gives the
// smallest value (its wrapped result).
constexpr int32_t SafeDivide(int32_t a, int32_t b) {
    if (b == 0) {
        return 0;
    }
    if (a == std::numeric_limits<int32_t>::min() && b == -1) {
        return a;
    }
    return a / b;
}
constexpr int32_t SafeRemainder(int32_t a, int32_t b) {
    if (b == 0 || b == -1) {
        return 0;
    }
    return a % b;
}

// Float to int conversion that never invokes undefined behaviour: NaN gives the smallest value
// (as the common desktop conversion does), out-of-range values saturate.
constexpr int32_t SaturatingToInt(float f) {
    if (f != f) {
        return std::numeric_limits<int32_t>::min();
    }
    if (f >= 2147483648.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    if (f < -2147483648.0f) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(f);
}

}  // namespace engine
