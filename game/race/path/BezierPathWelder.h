#pragma once
// BezierPathWelder: joins the path pieces of consecutive road tiles into one open Bezier path in
// world coordinates. Every point of every piece is kept, carried into the world by its object's
// transform, except each piece's final anchor: the next piece's first anchor takes its place, and
// only the last piece's final anchor survives. Control points stay where the tile designers put
// them, so the curves inside each tile are unchanged.

#include <span>

#include "engine/path/BezierPath.h"
#include "engine/path/PathCreator.h"

class BezierPathWelder {
public:
    BezierPathWelder() = delete;

    // `pieces` in road order, at least one, each an open path (else engine::ArgumentError). With
    // pieces of p_k points and a_k anchors the result has sum(p_k - 1) + 1 points and
    // sum(a_k - 1) + 1 anchors, in free control mode.
    static engine::BezierPath Weld(std::span<engine::PathCreator* const> pieces);
};
