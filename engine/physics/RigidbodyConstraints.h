/*
 * Defines the freeze bits with the operators that combine and test them, all usable in constant
 * expressions.
 */
#pragma once
// Per-axis freezes of a Rigidbody's motion, in world axes. Flags combine with | and &.

namespace engine {

enum class RigidbodyConstraints : int {
    None = 0,
    // Bits start at 1, so bit 0 belongs to no axis and FreezeAll is 126, not 63.
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
// Masked to the known bits, so the complement stays valid: ~FreezePosition is 126 without 14, or
// 112, exactly FreezeRotation.
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) &
                                             static_cast<int>(RigidbodyConstraints::FreezeAll));
}
// One shared bit is enough; testing against None gives false.
constexpr bool HasAny(RigidbodyConstraints flags, RigidbodyConstraints test) {
    return (static_cast<int>(flags) & static_cast<int>(test)) != 0;
}

}  // namespace engine
