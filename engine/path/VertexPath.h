#pragma once
// A Bezier path sampled into vertices spaced evenly along its length, in world space. Each
// vertex has a unit tangent (the curve's direction), a unit normal (the path's up, kept at
// right angles to the tangent), its distance from the start along the vertices and its time:
// that distance as a fraction of the whole length, 0 at the first vertex and 1 at the last.
//
// Queries between vertices interpolate linearly. Times and distances outside the path follow
// an EndOfPathInstruction. A vertex path never changes once built; reading it allocates nothing.

#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/path/EndOfPathInstruction.h"

namespace engine {

class BezierPath;

class VertexPath {
public:
    static constexpr float kDefaultVertexSpacing = 0.2f;
    // More vertices than this would be a mistake of the spacing: it is widened instead.
    static constexpr int kMaxVertices = 1 << 18;

    // Samples `path` (in its local space) placed in the world by `localToWorld`, one vertex
    // every `vertexSpacing` units of world length; the spacing is evened out so that the last
    // vertex falls on the path's end. Its up is the local up carried into the world. A spacing
    // that is not a positive finite number throws ArgumentError.
    VertexPath(const BezierPath& path, const Matrix4x4& localToWorld,
               float vertexSpacing = kDefaultVertexSpacing);
    VertexPath(const BezierPath& path, const Vector3& position, const Quaternion& rotation,
               const Vector3& scale, float vertexSpacing = kDefaultVertexSpacing);
    // A path through world points given directly (at least 2, else ArgumentError), with world
    // up as its up. A closed loop returns from the last point to the first.
    static VertexPath FromPoints(std::vector<Vector3> points, bool isClosedLoop = false);

    int NumPoints() const { return static_cast<int>(points_.size()); }
    float length() const { return length_; }
    bool isClosedLoop() const { return isClosedLoop_; }
    // Index checks throw ArgumentOutOfRangeError.
    const Vector3& GetPoint(int index) const;
    const Vector3& GetTangent(int index) const;
    const Vector3& GetNormal(int index) const;
    const std::vector<Vector3>& points() const { return points_; }
    const std::vector<Vector3>& tangents() const { return tangents_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<float>& cumulativeLengthAtEachVertex() const { return cumulativeLengths_; }
    const std::vector<float>& times() const { return times_; }

    Vector3 GetPointAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 GetDirectionAtTime(float t,
                               EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 GetNormalAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // Forward along the direction, up along the normal.
    Quaternion GetRotationAtTime(float t,
                                 EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    Vector3 GetPointAtDistance(float distance,
                               EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 GetDirectionAtDistance(float distance,
                                   EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 GetNormalAtDistance(float distance,
                                EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Quaternion GetRotationAtDistance(float distance,
                                     EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    // The nearest point of the line through the vertices, and its time and distance. Of equally
    // near places the one nearest the start wins, so the end of a closed loop reads as 0.
    Vector3 GetClosestPointOnPath(const Vector3& position) const;
    float GetClosestTimeOnPath(const Vector3& position) const;
    float GetClosestDistanceAlongPath(const Vector3& position) const;

    // A time brought into [0, 1] as the end instruction says; NaN reads as 0.
    static float WrapTime(float t, EndOfPathInstruction end);

private:
    // Where a time falls: between vertex `index` and the next, `fraction` of the way.
    struct Place {
        int index;
        float fraction;
    };
    struct Closest {
        int index;
        float fraction;
        Vector3 point;
    };
    // Bounds of a run of consecutive vertices, to skip far runs in closest-point searches.
    struct Chunk {
        Vector3 centre;
        float radius;
    };
    static constexpr int kChunkSegments = 16;

    VertexPath() = default;
    void Sample(const BezierPath& path, const Matrix4x4& localToWorld, float vertexSpacing);
    // Fills lengths, times, normals and chunks from points and tangents.
    void Finish(const Vector3& up);
    Place PlaceOfTime(float wrappedTime) const;
    float TimeOfDistance(float distance) const;
    Closest FindClosest(const Vector3& position) const;

    std::vector<Vector3> points_;
    std::vector<Vector3> tangents_;
    std::vector<Vector3> normals_;
    std::vector<float> cumulativeLengths_;
    std::vector<float> times_;
    std::vector<Chunk> chunks_;
    float length_ = 0.0f;
    bool isClosedLoop_ = false;
};

}  // namespace engine
