/*
 * Builds a Bullet capsule along one of the three local axes from a radius and a total height. The
 * setters refuse bad values and request a rebuild, while BuildShape repeats the checks on the
 * scaled values, since Reflect registers the fields directly and a setter may have been bypassed.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/detail/BuiltShape.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
    if (CheckFinite("CapsuleCollider.center", center)) {
        center_ = center;
        ShapeChanged();
    }
}

void CapsuleCollider::SetRadius(float radius) {
    if (CheckFinite("CapsuleCollider.radius", radius)) {
        radius_ = radius;
        ShapeChanged();
    }
}

void CapsuleCollider::SetHeight(float height) {
    if (CheckFinite("CapsuleCollider.height", height)) {
        height_ = height;
        ShapeChanged();
    }
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        throw ArgumentOutOfRangeError("CapsuleCollider.direction is 0 (X), 1 (Y) or 2 (Z), not " +
                                      std::to_string(direction) + ".");
    }
    // Reached only with a valid axis, so a throw leaves the old direction and shape in place.
    direction_ = direction;
    ShapeChanged();
}

detail::BuiltShape CapsuleCollider::BuildShape(const Vector3& scale) const {
    detail::BuiltShape built;
    int axis = direction_;
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider on \"" + gameObject().name() + "\": direction " +
                       std::to_string(direction_) + " is not 0, 1 or 2; using 1 (Y).",
                   this);
        axis = 1;
    }
    const float s[3] = {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
    // The modulo picks the two axes other than the capsule's own. The larger scale wins because
    // the cross-section must stay round: radius 0.5 and height 2 along Y at scale (1, 2, 3) become
    // radius 1.5 and height 4, which leaves 1 between the cap centres.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float radius = std::abs(radius_) * across;
    const float height = std::abs(height_) * s[axis];
    if (!CheckFinite("CapsuleCollider.radius", radius) ||
        !CheckFinite("CapsuleCollider.height", height) ||
        !CheckFinite("CapsuleCollider.center", center_)) {
        return built;
    }
    // Bullet measures a capsule between the centres of its caps.
    const float between = std::max(0.0f, height - 2.0f * radius);
    built.center = Vector3::Scale(center_, scale);
    switch (axis) {
        case 0:
            built.shape = std::make_unique<btCapsuleShapeX>(radius, between);
            break;
        case 2:
            built.shape = std::make_unique<btCapsuleShapeZ>(radius, between);
            break;
        default:
            built.shape = std::make_unique<btCapsuleShape>(radius, between);
            break;
    }
    // A cylinder plus two half spheres, with pi r² factored out; radius 1.5 and 1 between the
    // centres give 6.75 pi.
    built.volume = Mathf::PI * radius * radius * (between + 4.0f / 3.0f * radius);
    return built;
}

}  // namespace engine
