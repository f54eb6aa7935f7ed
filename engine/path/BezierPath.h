#pragma once
// A path of cubic Bezier segments. Points are stored in one list in which point i is an anchor
// when i is a multiple of 3; the two points between consecutive anchors are their control
// points. An open path with N anchors has 3 * (N - 1) + 1 points; a closed one has 3 * N, its
// last two points being the controls of the segment from the last anchor back to the first.
// Points are in the path's own (local) space.
//
// Every change made through this class marks the path modified (a new version()), so holders of
// sampled forms know to rebuild them; a change made with the notification suppressed is
// announced later with NotifyPathModified().

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

class BezierPath {
public:
    enum class ControlMode {
        Aligned = 0,    // the two controls of an anchor stay on one line through it
        Mirrored = 1,   // ... and at equal distances
        Free = 2,       // every point is placed independently
        Automatic = 3,  // controls follow from the anchors; only anchors are placed
    };

    static constexpr float kDefaultAutoControlLength = 0.3f;

    // An open, straight path of two anchors, one unit either side of the origin along x.
    BezierPath();
    // Through the given anchors (at least 2) with automatic controls, in full 3D. Fewer than two
    // anchors throw ArgumentError.
    explicit BezierPath(std::span<const Vector3> anchors, bool isClosed = false);
    BezierPath(std::initializer_list<Vector3> anchors, bool isClosed = false);

    int NumPoints() const { return static_cast<int>(points_.size()); }
    int NumAnchorPoints() const;
    int NumSegments() const;
    static bool IsAnchor(int pointIndex) { return pointIndex % 3 == 0; }

    // Index checks throw ArgumentOutOfRangeError.
    const Vector3& GetPoint(int pointIndex) const;
    const Vector3& operator[](int pointIndex) const { return GetPoint(pointIndex); }
    const Vector3& GetAnchorPoint(int anchorIndex) const;
    const std::vector<Vector3>& points() const { return points_; }
    // Anchor, its control, the next anchor's control, the next anchor.
    std::array<Vector3, 4> GetPointsInSegment(int segmentIndex) const;
    Vector3 EvaluateSegment(int segmentIndex, float t) const;

    bool IsClosed() const { return isClosed_; }
    // Closing adds the two controls of the segment back to the start; opening removes them.
    void SetIsClosed(bool closed);
    ControlMode controlPointMode() const { return controlMode_; }
    // Switching to Automatic places every control; to Aligned or Mirrored, brings each anchor's
    // incoming control in line with its outgoing one. Free moves nothing.
    void SetControlPointMode(ControlMode mode);
    // Automatic controls sit at this fraction of the distance to the neighbouring anchor.
    float autoControlLength() const { return autoControlLength_; }
    void SetAutoControlLength(float fraction);

    // Places one point exactly where given, with no constraint applied to any other point.
    void SetPoint(int pointIndex, const Vector3& position, bool suppressPathModifiedEvent = false);
    // Moves a point as an editor drags it: an anchor carries its controls along (Automatic
    // places them anew); a control keeps its partner across the anchor aligned or mirrored as
    // the mode asks. In Automatic mode controls follow their anchors, so moving one does nothing.
    void MovePoint(int pointIndex, const Vector3& position, bool suppressPathModifiedEvent = false);

    // Appends or prepends an anchor, continuing the path smoothly from its end or start. On a
    // closed path the new anchor goes between the last anchor and the first.
    void AddSegmentToEnd(const Vector3& anchorPosition);
    void AddSegmentToStart(const Vector3& anchorPosition);
    // Inserts an anchor into a segment at curve parameter splitTime (0..1), keeping the curve's
    // shape; the new anchor and its controls are then moved together to anchorPosition.
    void SplitSegment(int segmentIndex, float splitTime);
    void SplitSegment(const Vector3& anchorPosition, int segmentIndex, float splitTime);
    // Removes an anchor with its controls. Refused (false) when two anchors or fewer remain.
    bool DeleteSegment(int anchorIndex);

    // Places every control as Automatic mode would, whatever the mode.
    void AutoSetAllControlPoints();
    void NotifyPathModified();
    // Different after every announced change, and unique across all paths.
    uint64_t version() const { return version_; }

    // Whether a point count fits the layout (for data read from files).
    static bool IsValidPointCount(int count, bool isClosed);

    // Equal points, closedness and mode; the version is not compared.
    bool operator==(const BezierPath& other) const;

    // Data written straight into these fields is not checked here: a point count that fits no
    // layout (IsValidPointCount) is caught where the path is sampled (PathCreator::path).
    static void Reflect(TypeBuilder<BezierPath>& type) {
        type.Field("points", &BezierPath::points_)
            .Field("isClosed", &BezierPath::isClosed_)
            .Field("controlMode", &BezierPath::controlMode_)
            .Field("autoControlLength", &BezierPath::autoControlLength_);
    }

private:
    int LoopIndex(int index) const;
    void CheckPointIndex(int pointIndex, const char* operation) const;
    void CheckSegmentIndex(int segmentIndex, const char* operation) const;
    void AutoSetAnchorControls(int anchorPointIndex);
    void ApplyConstraint(int controlIndex);
    void AfterAnchorsChanged();

    std::vector<Vector3> points_;
    bool isClosed_ = false;
    ControlMode controlMode_ = ControlMode::Automatic;
    float autoControlLength_ = kDefaultAutoControlLength;
    uint64_t version_ = 0;
};

}  // namespace engine
