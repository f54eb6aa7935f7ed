/*
 * Stores a sphere's checked settings, reports each change through ShapeChanged, and builds the
 * scaled Bullet shape.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/math/Mathf.h"
#include "engine/physics/detail/BuiltShape.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& center) {
    if (CheckFinite("SphereCollider.center", center)) {
        center_ = center;
        ShapeChanged();
    }
}

void SphereCollider::SetRadius(float radius) {
    if (CheckFinite("SphereCollider.radius", radius)) {
        radius_ = radius;
        ShapeChanged();
    }
}

detail::BuiltShape SphereCollider::BuildShape(const Vector3& scale) const {
    detail::BuiltShape built;
    // Signs are dropped so mirrored scales work: radius 0.5 under (1, -3, 2) gives 1.5.
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    const float radius = std::abs(radius_) * largest;
    // Checks the scaled radius, since finite inputs can overflow when multiplied; a failure
    // returns the result without a shape.
    if (!CheckFinite("SphereCollider.radius", radius) ||
        !CheckFinite("SphereCollider.center", center_)) {
        return built;
    }
    built.center = Vector3::Scale(center_, scale);
    built.shape = std::make_unique<btSphereShape>(radius);
    built.volume = 4.0f / 3.0f * Mathf::PI * radius * radius * radius;
    return built;
}

}  // namespace engine
