/*
 * Turns a centre and a size into a Bullet box shape. The setters store finite values and then
 * request a rebuild; BuildShape does the scaling and returns an empty result when the numbers
 * cannot be used.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/core/GameObject.h"
#include "engine/physics/detail/BuiltShape.h"
#include "engine/physics/detail/BulletConvert.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& center) {
    if (CheckFinite("BoxCollider.center", center)) {
        center_ = center;
        ShapeChanged();
    }
}

void BoxCollider::SetSize(const Vector3& size) {
    if (CheckFinite("BoxCollider.size", size)) {
        size_ = size;
        ShapeChanged();
    }
}

detail::BuiltShape BoxCollider::BuildShape(const Vector3& scale) const {
    detail::BuiltShape built;
    // btBoxShape takes half extents: size (2, 1, 4) at scale (1, -3, 1) gives (1, 1.5, 2) once the
    // signs are dropped.
    const Vector3 half = Vector3::Scale(size_, scale) * 0.5f;
    const Vector3 extents(std::abs(half.x), std::abs(half.y), std::abs(half.z));
    // Checked again because Reflect registers the fields themselves, and a finite size can still
    // overflow when scaled.
    if (!CheckFinite("BoxCollider.size", extents) || !CheckFinite("BoxCollider.center", center_)) {
        return built;
    }
    built.center = Vector3::Scale(center_, scale);
    auto box = std::make_unique<btBoxShape>(detail::ToBullet(extents));
    // Bullet rounds a box's edges by its margin, taken from inside the box: thin boxes need a
    // thinner margin than the default.
    const float thinnest = std::min({extents.x, extents.y, extents.z});
    // A smallest half extent of 0.01 gets a margin of 0.005; from 0.08 up, the cap of 0.04
    // applies.
    box->setMargin(std::min(0.04f, thinnest * 0.5f));
    built.volume = 8.0f * extents.x * extents.y * extents.z;
    built.shape = std::move(box);
    return built;
}

}  // namespace engine
