#pragma once
// Bounds: an axis-aligned box given by its centre and half size, as renderers report the space
// their geometry takes in the world.

#include <glm/common.hpp>

#include "engine/math/Vector.h"

namespace engine {

struct Bounds {
    Vector3 center = Vector3::zero();
    Vector3 extents = Vector3::zero();

    Bounds() = default;
    Bounds(const Vector3& centre, const Vector3& size) : center(centre), extents(size * 0.5f) {}

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return Bounds((min + max) * 0.5f, max - min);
    }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }

    // Grows the box just enough to hold `point`.
    void Encapsulate(const Vector3& point) {
        const glm::vec3 lo =
            glm::min(static_cast<const glm::vec3&>(min()), static_cast<const glm::vec3&>(point));
        const glm::vec3 hi =
            glm::max(static_cast<const glm::vec3&>(max()), static_cast<const glm::vec3&>(point));
        *this = FromMinMax(Vector3(lo), Vector3(hi));
    }

    // Points on the faces count as inside.
    bool Contains(const Vector3& point) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
               point.z >= lo.z && point.z <= hi.z;
    }
};

}  // namespace engine
