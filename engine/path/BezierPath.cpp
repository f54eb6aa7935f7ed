/*
 * Edits a chain of cubic Bezier segments held in one flat point list, where every third point is
 * an anchor. An edit checks its index, rewrites the list so that the layout still holds, lets
 * Automatic mode derive the controls again, and finally takes a new version number. The derivation
 * reads both the list and isClosed_, so these must agree before it runs. Closed paths wrap their
 * indices through LoopIndex, while open paths test for the missing neighbours at their ends.
 */
#include "engine/path/BezierPath.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/path/CubicBezier.h"

namespace engine {

namespace {

// One counter serves all paths, so two paths changed separately do not arrive at the same number.
// The first value is 1.
uint64_t NextVersion() {
    static uint64_t counter = 0;
    return ++counter;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

}  // namespace

BezierPath::BezierPath() : BezierPath({Vector3(-1, 0, 0), Vector3(1, 0, 0)}) {}

BezierPath::BezierPath(std::initializer_list<Vector3> anchors, bool isClosed)
    : BezierPath(std::span<const Vector3>(anchors.begin(), anchors.size()), isClosed) {}

// Builds the list in its final layout, then fills in the controls. Three anchors give 7 points
// when open and 9 when closed, because only a closed path adds two controls after the last anchor.
BezierPath::BezierPath(std::span<const Vector3> anchors, bool isClosed) : version_(NextVersion()) {
    if (anchors.size() < 2) {
        throw ArgumentError("BezierPath: a path needs at least 2 anchors, " +
                            std::to_string(anchors.size()) + " given.");
    }
    points_.reserve(anchors.size() * 3);
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        points_.push_back(anchors[i]);
        if (i + 1 < anchors.size() || isClosed) {
            // Placeholders; the automatic placement below sets every control.
            points_.push_back(anchors[i]);
            // The modulo matters for the last anchor of a closed path, whose next anchor is the
            // first.
            points_.push_back(anchors[(i + 1) % anchors.size()]);
        }
    }
    // Must be set before the controls are placed, as the placement reads it to decide whether the
    // ends have neighbours.
    isClosed_ = isClosed;
    AutoSetAllControlPoints();
}

// An open path of 7 points has (7 + 2) / 3 = 3 anchors and (7 - 1) / 3 = 2 segments; a closed one
// of 9 points has 3 of each.
int BezierPath::NumAnchorPoints() const {
    const int n = NumPoints();
    return isClosed_ ? n / 3 : (n + 2) / 3;
}

int BezierPath::NumSegments() const {
    const int n = NumPoints();
    return isClosed_ ? n / 3 : (n - 1) / 3;
}

// The % operator keeps the sign of its left side, hence the second step: with 9 points, -1 becomes
// (-1 + 9) % 9 = 8 and 9 becomes 0. The list must not be empty.
int BezierPath::LoopIndex(int index) const {
    const int n = NumPoints();
    return ((index % n) + n) % n;
}

// Callers run this before they write anything, so a bad index leaves the path as it was.
void BezierPath::CheckPointIndex(int pointIndex, const char* operation) const {
    if (pointIndex < 0 || pointIndex >= NumPoints()) {
        throw ArgumentOutOfRangeError(std::string("BezierPath::") + operation + ": point " +
                                      std::to_string(pointIndex) + " is outside the path's " +
                                      std::to_string(NumPoints()) + " points.");
    }
}

void BezierPath::CheckSegmentIndex(int segmentIndex, const char* operation) const {
    if (segmentIndex < 0 || segmentIndex >= NumSegments()) {
        throw ArgumentOutOfRangeError(std::string("BezierPath::") + operation + ": segment " +
                                      std::to_string(segmentIndex) + " is outside the path's " +
                                      std::to_string(NumSegments()) + " segments.");
    }
}

const Vector3& BezierPath::GetPoint(int pointIndex) const {
    CheckPointIndex(pointIndex, "GetPoint");
    return points_[pointIndex];
}

const Vector3& BezierPath::GetAnchorPoint(int anchorIndex) const {
    if (anchorIndex < 0 || anchorIndex >= NumAnchorPoints()) {
        throw ArgumentOutOfRangeError("BezierPath::GetAnchorPoint: anchor " +
                                      std::to_string(anchorIndex) + " is outside the path's " +
                                      std::to_string(NumAnchorPoints()) + " anchors.");
    }
    return points_[anchorIndex * 3];
}

// Returns copies, so a caller may rewrite the list while still using them. Only the fourth point
// can wrap: in the closing segment it is point 0.
std::array<Vector3, 4> BezierPath::GetPointsInSegment(int segmentIndex) const {
    CheckSegmentIndex(segmentIndex, "GetPointsInSegment");
    const int first = segmentIndex * 3;
    return {points_[first], points_[first + 1], points_[first + 2], points_[LoopIndex(first + 3)]};
}

Vector3 BezierPath::EvaluateSegment(int segmentIndex, float t) const {
    const auto p = GetPointsInSegment(segmentIndex);
    // A parameter outside 0..1 gives the segment's start or end, not a point on its extension.
    return CubicBezier::Evaluate(p[0], p[1], p[2], p[3], std::clamp(t, 0.0f, 1.0f));
}

void BezierPath::SetIsClosed(bool closed) {
    // Setting the current state again keeps the version, so holders of sampled forms need not
    // rebuild.
    if (closed == isClosed_) {
        return;
    }
    const int n = NumPoints();
    if (closed) {
        // Continue both ends straight on; Automatic mode replaces these at once.
        const Vector3 afterLast = points_[n - 1] * 2.0f - points_[n - 2];
        const Vector3 beforeFirst = points_[0] * 2.0f - points_[1];
        // The order follows the layout: the last anchor's outgoing control, then the first
        // anchor's incoming one.
        points_.push_back(afterLast);
        points_.push_back(beforeFirst);
    } else {
        points_.resize(n - 2);
    }
    // The flag changes after the list and before the controls are derived, so that the derivation
    // sees a matching pair.
    isClosed_ = closed;
    AfterAnchorsChanged();
    NotifyPathModified();
}

void BezierPath::SetControlPointMode(ControlMode mode) {
    // Stored first because ApplyConstraint reads the mode from the member.
    controlMode_ = mode;
    if (mode == ControlMode::Automatic) {
        AutoSetAllControlPoints();
    } else if (mode == ControlMode::Aligned || mode == ControlMode::Mirrored) {
        for (int anchor = 0; anchor < NumPoints(); anchor += 3) {
            // The last anchor of an open path has no outgoing control to align from.
            if (isClosed_ || anchor + 1 < NumPoints()) {
                ApplyConstraint(LoopIndex(anchor + 1));
            }
        }
    }
    NotifyPathModified();
}

void BezierPath::SetAutoControlLength(float fraction) {
    // A negative fraction becomes 0, which puts automatic controls on their anchors. The value is
    // kept in every mode but moves points only in Automatic.
    autoControlLength_ = std::max(0.0f, fraction);
    AfterAnchorsChanged();
    NotifyPathModified();
}

void BezierPath::SetPoint(int pointIndex, const Vector3& position, bool suppressPathModifiedEvent) {
    CheckPointIndex(pointIndex, "SetPoint");
    // In Automatic mode a control placed here lasts only until the next edit that derives the
    // controls again.
    points_[pointIndex] = position;
    if (!suppressPathModifiedEvent) {
        NotifyPathModified();
    }
}

void BezierPath::MovePoint(int pointIndex, const Vector3& position,
                           bool suppressPathModifiedEvent) {
    CheckPointIndex(pointIndex, "MovePoint");
    if (IsAnchor(pointIndex)) {
        // Taken before the anchor is overwritten, since both controls move by the same offset.
        const Vector3 delta = position - points_[pointIndex];
        points_[pointIndex] = position;
        if (controlMode_ == ControlMode::Automatic) {
            AutoSetAllControlPoints();
        } else {
            if (isClosed_ || pointIndex > 0) {
                // Point 0 of a closed path has its incoming control at the end of the list, which
                // LoopIndex(-1) finds.
                points_[LoopIndex(pointIndex - 1)] += delta;
            }
            if (isClosed_ || pointIndex + 1 < NumPoints()) {
                points_[LoopIndex(pointIndex + 1)] += delta;
            }
        }
    } else {
        if (controlMode_ == ControlMode::Automatic) {
            // Nothing has changed, so the version stays the same too.
            return;
        }
        points_[pointIndex] = position;
        ApplyConstraint(pointIndex);
    }
    if (!suppressPathModifiedEvent) {
        NotifyPathModified();
    }
}

// Moves the control on the other side of the anchor to suit the one at controlIndex, which itself
// stays put. Free and Automatic modes impose nothing here.
void BezierPath::ApplyConstraint(int controlIndex) {
    if (controlMode_ != ControlMode::Aligned && controlMode_ != ControlMode::Mirrored) {
        return;
    }
    const int n = NumPoints();
    // An incoming control sits just before its anchor and an outgoing one just after, so the
    // partner is two places away in the same direction. In a closed path of 9 points, control 8
    // belongs to anchor 9, which wraps to 0, and its partner 10 wraps to 1.
    const bool anchorAfter = IsAnchor(controlIndex + 1);
    const int anchor = anchorAfter ? controlIndex + 1 : controlIndex - 1;
    const int opposite = anchorAfter ? controlIndex + 2 : controlIndex - 2;
    if (!isClosed_ && (opposite < 0 || opposite >= n)) {
        return;  // the ends of an open path have one control only
    }
    const Vector3& a = points_[LoopIndex(anchor)];
    Vector3& other = points_[LoopIndex(opposite)];
    const Vector3 away = a - points_[controlIndex];
    if (controlMode_ == ControlMode::Mirrored) {
        other = a + away;
        return;
    }
    const Vector3 direction = away.normalized();
    // A control lying on its anchor gives no direction, so the partner is left alone. Otherwise
    // the partner turns onto the line but keeps its own distance from the anchor.
    if (direction.sqrMagnitude() > 0.0f) {
        other = a + direction * (other - a).magnitude();
    }
}

void BezierPath::AutoSetAnchorControls(int anchorPointIndex) {
    const int n = NumPoints();
    const Vector3 anchor = points_[anchorPointIndex];
    const bool hasPrevious = isClosed_ || anchorPointIndex > 0;
    const bool hasNext = isClosed_ || anchorPointIndex + 1 < n;
    Vector3 direction = Vector3::zero();
    float previousDistance = 0.0f;
    float nextDistance = 0.0f;
    if (hasPrevious) {
        const Vector3 offset = points_[LoopIndex(anchorPointIndex - 3)] - anchor;
        previousDistance = offset.magnitude();
        // Subtracted because the tangent runs forward, away from the previous anchor. Unit vectors
        // are summed so that a distant neighbour does not dominate the direction.
        direction = direction - offset.normalized();
    }
    if (hasNext) {
        const Vector3 offset = points_[LoopIndex(anchorPointIndex + 3)] - anchor;
        nextDistance = offset.magnitude();
        direction = direction + offset.normalized();
    }
    // If the two directions cancel out, this stays zero and both controls land on the anchor.
    direction = direction.normalized();
    if (hasPrevious) {
        points_[LoopIndex(anchorPointIndex - 1)] =
            anchor - direction * (previousDistance * autoControlLength_);
    }
    if (hasNext) {
        points_[LoopIndex(anchorPointIndex + 1)] =
            anchor + direction * (nextDistance * autoControlLength_);
    }
}

// Each step reads anchors and writes only controls, so the order of the loop does not affect the
// result.
void BezierPath::AutoSetAllControlPoints() {
    for (int anchor = 0; anchor < NumPoints(); anchor += 3) {
        AutoSetAnchorControls(anchor);
    }
}

// Run after an edit to the list; in the other modes the controls that the edit itself computed
// stay in place.
void BezierPath::AfterAnchorsChanged() {
    if (controlMode_ == ControlMode::Automatic) {
        AutoSetAllControlPoints();
    }
}

void BezierPath::AddSegmentToEnd(const Vector3& anchorPosition) {
    const int n = NumPoints();
    if (isClosed_) {
        // Between the last anchor and the first: the last anchor keeps its outgoing control and
        // the first its incoming one.
        const Vector3 before = (points_[n - 2] + anchorPosition) * 0.5f;
        // Mirrors the incoming control through the new anchor, so the curve passes it without a
        // corner.
        const Vector3 after = anchorPosition * 2.0f - before;
        // Goes in before the final point, which must remain the first anchor's incoming control.
        points_.insert(points_.end() - 1, {before, anchorPosition, after});
    } else {
        // Reflects the last anchor's incoming control through it. With that control at x = 0.4,
        // the anchor at 1 and a new anchor at 3, afterLast is 1.6 and before is (1.6 + 3) / 2 =
        // 2.3.
        const Vector3 afterLast = points_[n - 1] * 2.0f - points_[n - 2];
        const Vector3 before = (afterLast + anchorPosition) * 0.5f;
        points_.insert(points_.end(), {afterLast, before, anchorPosition});
    }
    AfterAnchorsChanged();
    NotifyPathModified();
}

void BezierPath::AddSegmentToStart(const Vector3& anchorPosition) {
    if (isClosed_) {
        // The new anchor becomes the first; the old first keeps its incoming control.
        const Vector3 oldFirstIncoming = points_.back();
        points_.pop_back();
        // After the pop, the back of the list is the last anchor's outgoing control.
        const Vector3 incoming = (points_.back() + anchorPosition) * 0.5f;
        const Vector3 outgoing = anchorPosition * 2.0f - incoming;
        points_.insert(points_.begin(), {anchorPosition, outgoing, oldFirstIncoming});
        // The new first anchor's incoming control closes the list. Existing anchors have all moved
        // up by one index.
        points_.push_back(incoming);
    } else {
        const Vector3 beforeFirst = points_[0] * 2.0f - points_[1];
        const Vector3 outgoing = (beforeFirst + anchorPosition) * 0.5f;
        points_.insert(points_.begin(), {anchorPosition, outgoing, beforeFirst});
    }
    AfterAnchorsChanged();
    NotifyPathModified();
}

void BezierPath::SplitSegment(int segmentIndex, float splitTime) {
    // The anchor goes to the point already on the curve, so the shift in the other overload is
    // zero apart from rounding.
    SplitSegment(EvaluateSegment(segmentIndex, splitTime), segmentIndex, splitTime);
}

void BezierPath::SplitSegment(const Vector3& anchorPosition, int segmentIndex, float splitTime) {
    CheckSegmentIndex(segmentIndex, "SplitSegment");
    const float t = std::clamp(splitTime, 0.0f, 1.0f);
    const auto p = GetPointsInSegment(segmentIndex);
    // De Casteljau: the two halves of the segment, meeting at `middle`.
    const Vector3 p01 = Lerp(p[0], p[1], t);
    const Vector3 p12 = Lerp(p[1], p[2], t);
    const Vector3 p23 = Lerp(p[2], p[3], t);
    const Vector3 p012 = Lerp(p01, p12, t);
    const Vector3 p123 = Lerp(p12, p23, t);
    const Vector3 middle = Lerp(p012, p123, t);
    const Vector3 shift = anchorPosition - middle;
    const int first = segmentIndex * 3;
    // The old controls are replaced in place by the outer ones of the two halves, and the three
    // new points go between them.
    points_[first + 1] = p01;
    points_[first + 2] = p23;
    points_.insert(points_.begin() + first + 2, {p012 + shift, anchorPosition, p123 + shift});
    // In Automatic mode this replaces the split controls with ones derived from the anchors.
    AfterAnchorsChanged();
    NotifyPathModified();
}

bool BezierPath::DeleteSegment(int anchorIndex) {
    const int anchors = NumAnchorPoints();
    if (anchorIndex < 0 || anchorIndex >= anchors) {
        throw ArgumentOutOfRangeError("BezierPath::DeleteSegment: anchor " +
                                      std::to_string(anchorIndex) + " is outside the path's " +
                                      std::to_string(anchors) + " anchors.");
    }
    if (anchors <= 2) {
        return false;
    }
    const int n = NumPoints();
    const int point = anchorIndex * 3;
    if (anchorIndex == 0) {
        if (isClosed_) {
            // Drop the anchor and both its controls, then start the list at the next anchor
            // again by moving that anchor's incoming control to the end.
            points_.pop_back();
            points_.erase(points_.begin(), points_.begin() + 2);
            std::rotate(points_.begin(), points_.begin() + 1, points_.end());
        } else {
            // Removes the anchor, its outgoing control and the next anchor's incoming one, so the
            // list again starts with an anchor.
            points_.erase(points_.begin(), points_.begin() + 3);
        }
    } else if (!isClosed_ && anchorIndex == anchors - 1) {
        // Removes the last anchor, its incoming control and the outgoing control of the anchor
        // before it, which now ends the path.
        points_.erase(points_.begin() + (n - 3), points_.end());
    } else {
        // Removes the anchor with the control on either side. In an open path of 7 points,
        // deleting anchor 1 erases points 2 to 4 and leaves 4, a single segment.
        points_.erase(points_.begin() + (point - 1), points_.begin() + (point + 2));
    }
    AfterAnchorsChanged();
    NotifyPathModified();
    return true;
}

void BezierPath::NotifyPathModified() {
    version_ = NextVersion();
}

bool BezierPath::IsValidPointCount(int count, bool isClosed) {
    // The smallest counts are two anchors: 6 points closed or 4 open. A count of 5 fits neither.
    return isClosed ? count >= 6 && count % 3 == 0 : count >= 4 && (count - 1) % 3 == 0;
}

bool BezierPath::operator==(const BezierPath& other) const {
    // Coordinates are compared exactly, without a tolerance.
    return points_ == other.points_ && isClosed_ == other.isClosed_ &&
           controlMode_ == other.controlMode_ && autoControlLength_ == other.autoControlLength_;
}

}  // namespace engine
