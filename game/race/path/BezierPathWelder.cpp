/*
 * Welds path pieces in two passes: the first validates every piece and adds up the sizes, the
 * second copies the points in world coordinates. A path is then built from the anchors alone and
 * each of its points is overwritten with the copied one.
 */
#include "game/race/path/BezierPathWelder.h"

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

engine::BezierPath BezierPathWelder::Weld(std::span<engine::PathCreator* const> pieces) {
    if (pieces.empty()) {
        throw engine::ArgumentError("BezierPathWelder: there is no path piece to weld.");
    }
    std::size_t pointTotal = 0;
    std::size_t anchorTotal = 0;
    for (const engine::PathCreator* piece : pieces) {
        const engine::BezierPath& path = piece->bezierPath;
        if (path.IsClosed() || !engine::BezierPath::IsValidPointCount(path.NumPoints(), false)) {
            throw engine::ArgumentError(
                "BezierPathWelder: the path piece of \"" + piece->gameObject().name() +
                "\" is no open path (" + std::to_string(path.NumPoints()) +
                " points; an open path has 3 per anchor after the first, plus 1).");
        }
        // Pieces of 7 and 4 points have 3 and 2 anchors: 6 + 3 + 1 = 10 points and 2 + 1 + 1 = 4
        // anchors, which again fits 3 * (4 - 1) + 1.
        pointTotal += static_cast<std::size_t>(piece->bezierPath.NumPoints() - 1);
        anchorTotal += static_cast<std::size_t>(piece->bezierPath.NumAnchorPoints() - 1);
    }
    std::vector<engine::Vector3> points(pointTotal + 1);
    std::vector<engine::Vector3> anchors(anchorTotal + 1);

    std::size_t s = 0;
    std::size_t a = 0;
    for (const engine::PathCreator* piece : pieces) {
        const engine::BezierPath& path = piece->bezierPath;
        const engine::Transform& place = piece->transform();
        const int count = path.NumPoints();
        // Stops before the final anchor, whose slot the next piece's first point fills.
        for (int i = 0; i + 1 < count; ++i) {
            const engine::Vector3 w = place.TransformPoint(path.GetPoint(i));
            points[s + static_cast<std::size_t>(i)] = w;
            if (engine::BezierPath::IsAnchor(i)) {
                anchors[a++] = w;
            }
        }
        s += static_cast<std::size_t>(count - 1);
    }
    const engine::PathCreator& last = *pieces.back();
    const engine::Vector3 end =
        last.transform().TransformPoint(last.bezierPath.GetPoint(last.bezierPath.NumPoints() - 1));
    // The slot the loops left open, since no piece follows the last one.
    points[pointTotal] = end;
    anchors[anchorTotal] = end;

    engine::BezierPath welded(anchors);
    // Set before the points are written, so that each one can be placed independently of its
    // neighbours.
    welded.SetControlPointMode(engine::BezierPath::ControlMode::Free);
    for (std::size_t i = 0; i < points.size(); ++i) {
        welded.SetPoint(static_cast<int>(i), points[i]);
    }
    return welded;
}
