/*
 * Defines BuiltShape's special members here, where btCollisionShape is a complete type, as the
 * unique_ptr's deleter requires.
 */
#include "engine/physics/detail/BuiltShape.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace engine::detail {

BuiltShape::BuiltShape() = default;
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
BuiltShape& BuiltShape::operator=(BuiltShape&&) noexcept = default;
BuiltShape::~BuiltShape() = default;

}  // namespace engine::detail
