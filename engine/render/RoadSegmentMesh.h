#pragma once
// A slab of road swept along a centre line of cubic Bezier curves: the top surface lies on the
// centre line, level from side to side, and the slab reaches `thickness` below it. A road tile's
// geometry and its path piece can thus share one set of points and stay on top of each other.

#include <memory>
#include <span>

#include "engine/assets/Mesh.h"

namespace engine {

class RoadSegmentMesh {
public:
    // `centreLine` holds the points of an open Bezier path (anchor, control, control, anchor,
    // ..., 3 per curve plus 1, at least 4). `width` and `thickness` are 0 or more (a thickness of
    // 0 gives the top surface alone); each curve is cut into `slicesPerCurve` slices (at least
    // 1). Bad values throw ArgumentError.
    static std::unique_ptr<Mesh> Create(std::span<const Vector3> centreLine, float width,
                                        float thickness, int slicesPerCurve = 16);
};

}  // namespace engine
