/*
 * Holds gravity and a 32 by 32 bit matrix of the layer pairs that collide. The changing methods
 * keep the matrix symmetric and raise a revision number, by which the physics world notices that
 * it has to update its copies.
 */
#include "engine/physics/PhysicsSettings.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace engine {

PhysicsSettings::PhysicsSettings() {
    ResetCollisionMatrix();
}

void PhysicsSettings::CheckLayer(int layer) {
    // Checked before a layer is used as an index or a shift count, since either would be undefined
    // outside 0 to 31.
    if (layer < 0 || layer >= kLayerCount) {
        throw ArgumentOutOfRangeError("A layer runs from 0 to 31, not " + std::to_string(layer) +
                                      ".");
    }
}

void PhysicsSettings::SetGravity(const Vector3& gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) {
        Log::Error("Physics gravity must be finite; the change was refused.");
        return;
    }
    gravity_ = gravity;
    ++revision_;
}

void PhysicsSettings::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    // Both rows change together to keep the matrix symmetric: ignoring layers 8 and 9 clears bit 9
    // in row 8 and bit 8 in row 9.
    const uint32_t bit1 = 1u << layer1;
    const uint32_t bit2 = 1u << layer2;
    if (ignore) {
        matrix_[layer1] &= ~bit2;
        matrix_[layer2] &= ~bit1;
    } else {
        matrix_[layer1] |= bit2;
        matrix_[layer2] |= bit1;
    }
    ++revision_;
}

bool PhysicsSettings::GetIgnoreLayerCollision(int layer1, int layer2) const {
    CheckLayer(layer1);
    CheckLayer(layer2);
    return (matrix_[layer1] & (1u << layer2)) == 0;
}

uint32_t PhysicsSettings::CollisionMask(int layer) const {
    CheckLayer(layer);
    return matrix_[layer];
}

void PhysicsSettings::ResetCollisionMatrix() {
    matrix_.fill(0xFFFFFFFFu);
    ++revision_;
}

void PhysicsSettings::SetCollisionMatrix(const std::array<uint32_t, kLayerCount>& masks) {
    for (int i = 0; i < kLayerCount; ++i) {
        uint32_t row = 0;
        for (int j = 0; j < kLayerCount; ++j) {
            // If row 1 has bit 2 but row 2 lacks bit 1, both results come out as not colliding.
            const bool both = (masks[i] >> j & 1u) != 0 && (masks[j] >> i & 1u) != 0;
            row |= both ? 1u << j : 0u;
        }
        matrix_[i] = row;
    }
    ++revision_;
}

}  // namespace engine
