#pragma once

#include <memory>

#include "engine/math/Math.h"

class btCollisionShape;

namespace engine::detail {

// Storage a shape points into (the vertices and indices of a triangle mesh).
struct ShapeData {
    virtual ~ShapeData() = default;
};

// A collider's shape as built for one world scale.
struct BuiltShape {
    // Declared first so it outlives the shape that points into it.
    std::unique_ptr<ShapeData> data;
    std::unique_ptr<btCollisionShape> shape;  // null when the geometry could not be built
    Vector3 center = Vector3::zero();         // shape centre in the collider's frame, scale applied
    float volume = 0.0f;                      // weighs the shape in the body's mass distribution

    BuiltShape();
    BuiltShape(BuiltShape&&) noexcept;
    BuiltShape& operator=(BuiltShape&&) noexcept;
    ~BuiltShape();
};

}  // namespace engine::detail
