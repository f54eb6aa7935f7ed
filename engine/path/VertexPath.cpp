/*
 * Turns a Bezier path or a list of points into vertices, then answers queries by time, by distance
 * or by nearest place. Both ways of building end in Finish, which needs points and repaired
 * tangents and derives lengths, times, normals and search bounds from them. Time queries pass
 * through WrapTime and PlaceOfTime, and distance queries become time queries first. Nearest-place
 * queries scan the chunks through FindClosest. The vertex arrays share one index and hold at least
 * two entries, which is why queries may read the entry after the one they found.
 */
#include "engine/path/VertexPath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include <glm/common.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/path/BezierPath.h"
#include "engine/path/CubicBezier.h"

namespace engine {

namespace {

// Arc-length samples per vertex interval: the table that places vertices at even distances.
constexpr float kTableSamplesPerSpacing = 4.0f;
constexpr int kMinTableSamplesPerSegment = 8;

// The zero vector stands for "no direction" throughout: callers test the result for it and choose
// a fallback.
Vector3 UnitOrZero(const Vector3& v) {
    const float length = v.magnitude();
    return length > 1e-9f ? v / length : Vector3::zero();
}

// Any unit vector at right angles to `direction` (a unit vector).
Vector3 AnyPerpendicular(const Vector3& direction) {
    // The helper must not run along the direction, or the cross product vanishes. The double
    // product is the helper less its part along the direction: straight up takes right as helper
    // and gives right back.
    const Vector3 helper = std::abs(direction.y) < 0.9f ? Vector3::up() : Vector3::right();
    return UnitOrZero(Vector3::Cross(Vector3::Cross(direction, helper), direction));
}

// Fills zero tangents from the chords beside them, then from their neighbours.
void RepairTangents(const std::vector<Vector3>& points, std::vector<Vector3>& tangents) {
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (tangents[i].sqrMagnitude() > 0.0f) {
            continue;
        }
        // The chord ahead is preferred; the one behind serves the last point and points that
        // coincide with their successor.
        Vector3 chord = Vector3::zero();
        if (i + 1 < n) {
            chord = UnitOrZero(points[i + 1] - points[i]);
        }
        if (chord.sqrMagnitude() == 0.0f && i > 0) {
            chord = UnitOrZero(points[i] - points[i - 1]);
        }
        tangents[i] = chord;
    }
    // Still zero here are points that coincide with both neighbours. This pass carries a direction
    // forward over them; the backward pass fills those at the start, which have nothing before
    // them. For points A, A, A, B the third has a chord, and the backward pass hands it to the
    // second and then the first.
    for (std::size_t i = 1; i < n; ++i) {
        if (tangents[i].sqrMagnitude() == 0.0f) {
            tangents[i] = tangents[i - 1];
        }
    }
    for (std::size_t i = n; i-- > 1;) {
        if (tangents[i - 1].sqrMagnitude() == 0.0f) {
            tangents[i - 1] = tangents[i];
        }
    }
    for (Vector3& tangent : tangents) {
        if (tangent.sqrMagnitude() == 0.0f) {
            tangent = Vector3::forward();  // a path of one point has no direction of its own
        }
    }
}

}  // namespace

VertexPath::VertexPath(const BezierPath& path, const Matrix4x4& localToWorld, float vertexSpacing) {
    Sample(path, localToWorld, vertexSpacing);
}

VertexPath::VertexPath(const BezierPath& path, const Vector3& position, const Quaternion& rotation,
                       const Vector3& scale, float vertexSpacing) {
    Sample(path, Matrix4x4::TRS(position, rotation, scale), vertexSpacing);
}

VertexPath VertexPath::FromPoints(std::vector<Vector3> points, bool isClosedLoop) {
    if (points.size() < 2) {
        throw ArgumentError("VertexPath::FromPoints: a path needs at least 2 points, " +
                            std::to_string(points.size()) + " given.");
    }
    VertexPath result;
    // A closed loop stores its start again as the last vertex, so the closing stretch is an
    // interval like the others: A, B, C becomes A, B, C, A. A list that already ends at its start
    // is not extended.
    if (isClosedLoop && points.back() != points.front()) {
        points.push_back(points.front());
    }
    const std::size_t n = points.size();
    result.tangents_.resize(n);
    // Each tangent follows the chord between the two neighbours; at an open end the point stands
    // in for its missing neighbour. On a loop the indices n - 2 and 1 step over the repeated
    // start, so in A, B, C, A both copies of A get the direction from C to B.
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 before = points[i > 0 ? i - 1 : (isClosedLoop ? n - 2 : 0)];
        Vector3 after = points[i + 1 < n ? i + 1 : (isClosedLoop ? 1 : n - 1)];
        result.tangents_[i] = UnitOrZero(after - before);
    }
    // Moved only now, since the loop above still reads the points. The repair has to precede
    // Finish, which builds normals from the tangents.
    result.points_ = std::move(points);
    result.isClosedLoop_ = isClosedLoop;
    RepairTangents(result.points_, result.tangents_);
    result.Finish(Vector3::up());
    return result;
}

// Works in three passes: control points into world space, a table of length against curve
// parameter, then vertices at even lengths looked up in that table.
void VertexPath::Sample(const BezierPath& path, const Matrix4x4& localToWorld,
                        float vertexSpacing) {
    if (!(vertexSpacing > 0.0f) || !std::isfinite(vertexSpacing)) {
        throw ArgumentError("VertexPath: the vertex spacing must be a positive number, not " +
                            std::to_string(vertexSpacing) + ".");
    }
    isClosedLoop_ = path.IsClosed();
    const int segments = path.NumSegments();
    if (segments < 1) {
        throw ArgumentError("VertexPath: the Bezier path has no segment (" +
                            std::to_string(path.NumPoints()) + " points).");
    }

    // Bezier curves keep their shape under affine maps, so the world curve is the curve of the
    // world control points: sampling in world space makes the spacing a world length.
    std::vector<std::array<Vector3, 4>> world(segments);
    float netLength = 0.0f;
    for (int s = 0; s < segments; ++s) {
        const auto local = path.GetPointsInSegment(s);
        for (int i = 0; i < 4; ++i) {
            world[s][i] = localToWorld.MultiplyPoint(local[i]);
        }
        netLength += Vector3::Distance(world[s][0], world[s][1]) +
                     Vector3::Distance(world[s][1], world[s][2]) +
                     Vector3::Distance(world[s][2], world[s][3]);
    }
    // Every world control point enters this sum, so one check catches a NaN or infinite coordinate
    // in any segment, and a length too large for float, before lengths are turned into integer
    // counts.
    if (!std::isfinite(netLength)) {
        throw ArgumentError(
            "VertexPath: the Bezier path has points that are not finite numbers "
            "or lie too far out.");
    }
    // The control net is never shorter than the curve, so this bounds the vertex count.
    if (netLength / vertexSpacing > static_cast<float>(kMaxVertices - 1)) {
        // For example, a net of 100000 at spacing 0.2 would need 500000 intervals; the limit of
        // 262143 widens the spacing to about 0.38.
        const float widened = netLength / static_cast<float>(kMaxVertices - 1);
        Log::Warning("VertexPath: a vertex spacing of " + std::to_string(vertexSpacing) +
                     " on a path of length " + std::to_string(netLength) +
                     " needs too many vertices; using " + std::to_string(widened) + ".");
        vertexSpacing = widened;
    }

    // Arc-length table: (segment, t) at increasing distances from the start.
    struct TableEntry {
        int segment;
        float t;
        float distance;
        Vector3 point;
    };
    std::vector<TableEntry> table;
    // Only the very start gets an entry with t = 0. Later segments add none: the entry with t = 1
    // of the segment before marks the same place.
    table.push_back({0, 0.0f, 0.0f, world[0][0]});
    float total = 0.0f;
    for (int s = 0; s < segments; ++s) {
        const auto& w = world[s];
        const float net = Vector3::Distance(w[0], w[1]) + Vector3::Distance(w[1], w[2]) +
                          Vector3::Distance(w[2], w[3]);
        // The net is at least as long as the curve, so the samples are at least as dense as asked:
        // a net of 3 at spacing 0.5 takes 24 steps.
        const int steps =
            std::max(kMinTableSamplesPerSegment,
                     static_cast<int>(std::ceil(net / vertexSpacing * kTableSamplesPerSpacing)));
        Vector3 previous = w[0];
        for (int k = 1; k <= steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            const Vector3 p = CubicBezier::Evaluate(w[0], w[1], w[2], w[3], t);
            // Runs on across segments without a reset, so distances never decrease along the
            // table; the forward walk below depends on that.
            total += Vector3::Distance(p, previous);
            table.push_back({s, t, total, p});
            previous = p;
        }
    }

    // Rounded to a whole number of intervals: a length of 10.3 at spacing 0.5 gives 21 intervals
    // of about 0.49. The lower bound of 1 gives even a path of no length two vertices.
    const int intervals =
        std::clamp(static_cast<int>(std::lround(total / vertexSpacing)), 1, kMaxVertices - 1);
    const float step = total / static_cast<float>(intervals);
    points_.reserve(intervals + 1);
    tangents_.reserve(intervals + 1);
    std::size_t j = 0;
    for (int k = 0; k <= intervals; ++k) {
        // The last vertex takes the end of the last segment directly, so rounding in the step
        // cannot leave it short of the end.
        int segment = segments - 1;
        float t = 1.0f;
        if (k < intervals) {
            const float target = step * static_cast<float>(k);
            // Targets only grow, so j never moves back and the table is walked once for all
            // vertices. The size test keeps j + 1 a valid entry when rounding puts a target past
            // the end.
            while (j + 2 < table.size() && table[j + 1].distance < target) {
                ++j;
            }
            const TableEntry& a = table[j];
            const TableEntry& b = table[j + 1];
            segment = b.segment;
            // If the lower entry closes the previous segment, its t of 1 is the same place as 0 in
            // this segment.
            const float fromT = a.segment == b.segment ? a.t : 0.0f;
            const float span = b.distance - a.distance;
            // Coinciding samples leave no span to divide by; the lower end is taken.
            const float f =
                span > 0.0f ? std::clamp((target - a.distance) / span, 0.0f, 1.0f) : 0.0f;
            t = fromT + (b.t - fromT) * f;
            // One Newton step on the arc length from the table entry below: the linear guess
            // is off where the curve's speed changes within a table step.
            const auto& w = world[segment];
            const Vector3 guess = CubicBezier::Evaluate(w[0], w[1], w[2], w[3], t);
            const float speed = CubicBezier::Derivative(w[0], w[1], w[2], w[3], t).magnitude();
            // Where the curve stands still there is no speed to divide by, and the linear guess
            // stays.
            if (speed > 1e-9f) {
                // Length reached at the guess minus length wanted; divided by the speed it becomes
                // a change of t. An excess of 0.01 at speed 2 moves t back by 0.005, and the clamp
                // holds it inside the table step.
                const float error = a.distance + Vector3::Distance(guess, a.point) - target;
                t = std::clamp(t - error / speed, fromT, b.t);
            }
        }
        const auto& w = world[segment];
        points_.push_back(CubicBezier::Evaluate(w[0], w[1], w[2], w[3], t));
        tangents_.push_back(UnitOrZero(CubicBezier::Derivative(w[0], w[1], w[2], w[3], t)));
    }
    RepairTangents(points_, tangents_);
    Vector3 up = UnitOrZero(localToWorld.MultiplyVector(Vector3::up()));
    // A transform that flattens its up axis to nothing leaves no direction, so world up takes
    // over.
    if (up.sqrMagnitude() == 0.0f) {
        up = Vector3::up();
    }
    Finish(up);
}

// Lengths are measured along the straight lines between vertices, not taken from the curve, so
// they match the linear interpolation of the queries. The order matters: times divide by the
// finished total.
void VertexPath::Finish(const Vector3& up) {
    const std::size_t n = points_.size();
    cumulativeLengths_.assign(n, 0.0f);
    for (std::size_t i = 1; i < n; ++i) {
        cumulativeLengths_[i] =
            cumulativeLengths_[i - 1] + Vector3::Distance(points_[i], points_[i - 1]);
    }
    length_ = cumulativeLengths_.back();
    times_.assign(n, 0.0f);
    for (std::size_t i = 1; i < n; ++i) {
        // With no length to divide by, times are spread evenly by index, so they still rise from 0
        // to 1.
        times_[i] = length_ > 0.0f ? cumulativeLengths_[i] / length_
                                   : static_cast<float>(i) / static_cast<float>(n - 1);
    }
    times_.back() = 1.0f;

    // The up kept at right angles to the direction; where the path runs along the up itself,
    // the previous vertex's normal carries on.
    normals_.assign(n, Vector3::zero());
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3& t = tangents_[i];
        // Takes away the part of up that lies along the tangent. Up (0, 1, 0) with tangent (0.6,
        // 0.8, 0) leaves (-0.48, 0.36, 0), which becomes (-0.8, 0.6, 0).
        Vector3 normal = UnitOrZero(up - t * Vector3::Dot(up, t));
        if (normal.sqrMagnitude() == 0.0f && i > 0) {
            const Vector3& previous = normals_[i - 1];
            normal = UnitOrZero(previous - t * Vector3::Dot(previous, t));
        }
        if (normal.sqrMagnitude() == 0.0f) {
            // Reached, for instance, by a first vertex that points straight along up and has no
            // earlier normal to carry on.
            normal = AnyPerpendicular(t);
        }
        normals_[i] = normal;
    }

    chunks_.clear();
    // Neighbouring runs share their border vertex, so each segment belongs to exactly one run: 40
    // vertices give runs of 16, 16 and 7 segments. FindClosest recovers a run's first vertex as
    // its index times kChunkSegments, so the two must agree.
    for (std::size_t start = 0; start + 1 < n; start += kChunkSegments) {
        const std::size_t end = std::min(start + kChunkSegments, n - 1);
        Vector3 low = points_[start];
        Vector3 high = points_[start];
        for (std::size_t i = start + 1; i <= end; ++i) {
            low = glm::min(static_cast<const glm::vec3&>(low),
                           static_cast<const glm::vec3&>(points_[i]));
            high = glm::max(static_cast<const glm::vec3&>(high),
                            static_cast<const glm::vec3&>(points_[i]));
        }
        const Vector3 centre = (low + high) * 0.5f;
        // A sphere around all vertices of the run also holds the straight segments between them,
        // which lets the search reject the run as a whole.
        float radius = 0.0f;
        for (std::size_t i = start; i <= end; ++i) {
            radius = std::max(radius, Vector3::Distance(points_[i], centre));
        }
        chunks_.push_back({centre, radius});
    }
}

const Vector3& VertexPath::GetPoint(int index) const {
    if (index < 0 || index >= NumPoints()) {
        throw ArgumentOutOfRangeError("VertexPath::GetPoint: vertex " + std::to_string(index) +
                                      " is outside the path's " + std::to_string(NumPoints()) +
                                      " vertices.");
    }
    return points_[index];
}

const Vector3& VertexPath::GetTangent(int index) const {
    // Called for its range check alone.
    GetPoint(index);
    return tangents_[index];
}

const Vector3& VertexPath::GetNormal(int index) const {
    GetPoint(index);
    return normals_[index];
}

float VertexPath::WrapTime(float t, EndOfPathInstruction end) {
    if (std::isnan(t)) {
        return 0.0f;
    }
    switch (end) {
        case EndOfPathInstruction::Loop: {
            // An infinite time has no place in a cycle; the subtraction below would give NaN.
            if (!std::isfinite(t)) {
                return 0.0f;
            }
            const float wrapped = t - std::floor(t);
            // A tiny negative time such as -1e-9 rounds to exactly 1 after the subtraction, and is
            // sent to the start like any whole number.
            return wrapped < 1.0f ? wrapped : 0.0f;
        }
        case EndOfPathInstruction::Reverse: {
            if (!std::isfinite(t)) {
                return 0.0f;
            }
            // Reduces to one there-and-back cycle of length 2, then folds the second half: 3.25
            // becomes 1.25 and reads as 0.75, while -0.25 becomes 1.75 and reads as 0.25.
            float wrapped = t - std::floor(t * 0.5f) * 2.0f;
            wrapped = std::clamp(wrapped, 0.0f, 2.0f);
            return wrapped <= 1.0f ? wrapped : 2.0f - wrapped;
        }
        case EndOfPathInstruction::Stop:
            break;
    }
    return std::clamp(t, 0.0f, 1.0f);
}

VertexPath::Place VertexPath::PlaceOfTime(float wrappedTime) const {
    // Binary search that keeps the time at low no later than the one sought, while high is the
    // last vertex or a later time. It ends with low at most the second-last vertex, so low + 1
    // exists; a time of 1 gives the last interval with fraction 1.
    int low = 0;
    int high = NumPoints() - 1;
    while (high - low > 1) {
        const int mid = low + (high - low) / 2;
        if (times_[mid] <= wrappedTime) {
            low = mid;
        } else {
            high = mid;
        }
    }
    const float span = times_[low + 1] - times_[low];
    const float fraction =
        span > 0.0f ? std::clamp((wrappedTime - times_[low]) / span, 0.0f, 1.0f) : 0.0f;
    return {low, fraction};
}

float VertexPath::TimeOfDistance(float distance) const {
    // Left unwrapped, because the time query applies the end instruction: -1 on a path of length 4
    // is -0.25, which Loop reads as 0.75.
    return length_ > 0.0f ? distance / length_ : 0.0f;
}

Vector3 VertexPath::GetPointAtTime(float t, EndOfPathInstruction end) const {
    const Place place = PlaceOfTime(WrapTime(t, end));
    return Vector3::LerpUnclamped(points_[place.index], points_[place.index + 1], place.fraction);
}

Vector3 VertexPath::GetDirectionAtTime(float t, EndOfPathInstruction end) const {
    const Place place = PlaceOfTime(WrapTime(t, end));
    const Vector3& a = tangents_[place.index];
    const Vector3& b = tangents_[place.index + 1];
    // A blend of two unit vectors is shorter than 1 unless they are equal, and halfway between
    // opposite ones it is zero, hence the rescaling and the fallback.
    const Vector3 blended = UnitOrZero(Vector3::LerpUnclamped(a, b, place.fraction));
    if (blended.sqrMagnitude() > 0.0f) {
        return blended;
    }
    return place.fraction < 0.5f ? a : b;  // opposite tangents: the path turns back on itself
}

Vector3 VertexPath::GetNormalAtTime(float t, EndOfPathInstruction end) const {
    const Place place = PlaceOfTime(WrapTime(t, end));
    const Vector3& a = normals_[place.index];
    const Vector3& b = normals_[place.index + 1];
    const Vector3 blended = UnitOrZero(Vector3::LerpUnclamped(a, b, place.fraction));
    if (blended.sqrMagnitude() > 0.0f) {
        return blended;
    }
    return place.fraction < 0.5f ? a : b;
}

Quaternion VertexPath::GetRotationAtTime(float t, EndOfPathInstruction end) const {
    // Both calls resolve the same time, so direction and normal come from the same pair of
    // vertices at the same fraction.
    return Quaternion::LookRotation(GetDirectionAtTime(t, end), GetNormalAtTime(t, end));
}

Vector3 VertexPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    return GetPointAtTime(TimeOfDistance(distance), end);
}

Vector3 VertexPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    return GetDirectionAtTime(TimeOfDistance(distance), end);
}

Vector3 VertexPath::GetNormalAtDistance(float distance, EndOfPathInstruction end) const {
    return GetNormalAtTime(TimeOfDistance(distance), end);
}

Quaternion VertexPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    return GetRotationAtTime(TimeOfDistance(distance), end);
}

VertexPath::Closest VertexPath::FindClosest(const Vector3& position) const {
    // Stands as the answer if no comparison succeeds, as with a NaN position.
    Closest best{0, 0.0f, points_[0]};
    float bestSquared = std::numeric_limits<float>::infinity();
    const int n = NumPoints();
    const auto scanChunk = [&](std::size_t c) {
        const int start = static_cast<int>(c) * kChunkSegments;
        const int end = std::min(start + kChunkSegments, n - 1);
        for (int i = start; i < end; ++i) {
            const Vector3& a = points_[i];
            const Vector3 ab = points_[i + 1] - a;
            const float lengthSquared = ab.sqrMagnitude();
            // Projects the position onto the segment and clamps to its ends: from a segment of
            // length 4, a position 5 along it gives 1.25 and so the end. A segment of no length
            // uses its first vertex.
            const float s =
                lengthSquared > 0.0f
                    ? std::clamp(Vector3::Dot(position - a, ab) / lengthSquared, 0.0f, 1.0f)
                    : 0.0f;
            const Vector3 q = a + ab * s;
            const float squared = (position - q).sqrMagnitude();
            // Runs are not visited in order, so ties go to the earlier vertex explicitly.
            if (squared < bestSquared || (squared == bestSquared && i < best.index)) {
                bestSquared = squared;
                best = {i, s, q};
            }
        }
    };
    // A lower bound on the distance to anything in the run; negative when the position is inside
    // its sphere.
    const auto gapTo = [&](std::size_t c) {
        return Vector3::Distance(position, chunks_[c].centre) - chunks_[c].radius;
    };
    // The run whose bounds come nearest goes first, so that most others can be skipped.
    std::size_t first = 0;
    float firstGap = std::numeric_limits<float>::infinity();
    for (std::size_t c = 0; c < chunks_.size(); ++c) {
        const float gap = gapTo(c);
        if (gap < firstGap) {
            firstGap = gap;
            first = c;
        }
    }
    scanChunk(first);
    for (std::size_t c = 0; c < chunks_.size(); ++c) {
        if (c == first) {
            continue;
        }
        const float gap = gapTo(c);
        // The sign is tested first because squaring would turn a gap of -3, a position inside the
        // sphere, into 9 and skip a run that may hold the answer. The comparison is strict so that
        // a run that could tie is still scanned and the earlier vertex can win.
        if (gap > 0.0f && gap * gap > bestSquared) {
            continue;  // every segment of this run is farther than the best so far
        }
        scanChunk(c);
    }
    return best;
}

Vector3 VertexPath::GetClosestPointOnPath(const Vector3& position) const {
    return FindClosest(position).point;
}

float VertexPath::GetClosestTimeOnPath(const Vector3& position) const {
    const Closest closest = FindClosest(position);
    // Reverses the interpolation of PlaceOfTime, so the time leads back to the found point, apart
    // from rounding. The index names a segment, so its successor exists.
    const float from = times_[closest.index];
    return from + (times_[closest.index + 1] - from) * closest.fraction;
}

float VertexPath::GetClosestDistanceAlongPath(const Vector3& position) const {
    const Closest closest = FindClosest(position);
    // Interpolates the stored lengths: a quarter of the way from 6 to 8 gives 6.5.
    const float from = cumulativeLengths_[closest.index];
    return from + (cumulativeLengths_[closest.index + 1] - from) * closest.fraction;
}

}  // namespace engine
