#pragma once
// The physics part of the product settings: gravity and the layer collision matrix. Every pair
// of layers collides unless the matrix says otherwise. The product settings loader fills it; the
// physics world reads it before each step.

#include <array>
#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

class PhysicsSettings {
public:
    static constexpr int kLayerCount = 32;

    PhysicsSettings();

    Vector3 gravity() const { return gravity_; }
    // Non-finite values are refused with an error log.
    void SetGravity(const Vector3& gravity);

    // Both layers must be 0..31 (ArgumentOutOfRangeError otherwise). The matrix is symmetric.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // Bit n set: `layer` collides with layer n.
    uint32_t CollisionMask(int layer) const;
    // Makes every pair of layers collide again.
    void ResetCollisionMatrix();
    // Takes a whole matrix (bit j of masks[i]: layers i and j collide), made symmetric: a pair
    // collides only when both rows say so.
    void SetCollisionMatrix(const std::array<uint32_t, kLayerCount>& masks);

    // Rises with every change the physics world must react to (matrix, gravity).
    uint64_t revision() const { return revision_; }

private:
    static void CheckLayer(int layer);

    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<uint32_t, kLayerCount> matrix_{};
    uint64_t revision_ = 0;
};

}  // namespace engine
