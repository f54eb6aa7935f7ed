/*
 * Tests the sampled form of a Bezier path: even spacing, times and distances, end instructions,
 * placement by a transform, closed loops, closest-point search and refused input. Most tests build
 * a path whose answers can be worked out by hand, a straight line of 10 units or a symmetric arch,
 * and compare within a tolerance. The search is also checked against a plain scan over all
 * segments, which shares none of its shortcuts.
 */
#include "engine/path/VertexPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/path/BezierPath.h"

namespace engine {
namespace {

// Uses EXPECT rather than ASSERT, so a failure reports all the axes that are off and the calling
// test goes on; the label tells which check it was.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what,
                float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Ten units along +x from the origin, sampled one unit apart.
VertexPath StraightPath() {
    // The 11 vertices sit at x = 0, 1, ... 10, so vertex i has time i / 10 and distance i, which
    // the tests use as their expected values.
    return VertexPath(BezierPath({Vector3(0, 0, 0), Vector3(10, 0, 0)}), Matrix4x4::identity(),
                      1.0f);
}

// An arch from (-5, 0, 0) over (0, 0, 5) to (5, 0, 0), symmetric about x = 0.
VertexPath ArchPath(float spacing = 0.05f) {
    // The fine default spacing keeps the straight pieces between vertices close to the curve,
    // which the tight tolerances on the arch rely on.
    return VertexPath(BezierPath({Vector3(-5, 0, 0), Vector3(0, 0, 5), Vector3(5, 0, 0)}),
                      Matrix4x4::identity(), spacing);
}

TEST(PathVertexPathTest, SamplesEvenlyAlongTheLength) {
    const VertexPath path = StraightPath();
    // Asserted, because the loop below compares by index and would only add noise if the count
    // were wrong.
    ASSERT_EQ(path.NumPoints(), 11);
    EXPECT_NEAR(path.length(), 10.0f, 1e-4f);
    for (int i = 0; i < path.NumPoints(); ++i) {
        ExpectNear(path.GetPoint(i), Vector3(static_cast<float>(i), 0, 0), "vertex");
        EXPECT_NEAR(path.times()[i], static_cast<float>(i) / 10.0f, 1e-5f);
        EXPECT_NEAR(path.cumulativeLengthAtEachVertex()[i], static_cast<float>(i), 1e-4f);
        ExpectNear(path.GetTangent(i), Vector3::right(), "tangent");
        ExpectNear(path.GetNormal(i), Vector3::up(), "normal");
    }
    // The ends are compared exactly: rounding in the summed lengths must not leave the last time
    // just short of 1.
    EXPECT_EQ(path.times().front(), 0.0f);
    EXPECT_EQ(path.times().back(), 1.0f);

    // The spacing is evened out so that the last vertex lands on the end: 10 / 3 -> 3 steps.
    const VertexPath coarse(BezierPath({Vector3(0, 0, 0), Vector3(10, 0, 0)}),
                            Matrix4x4::identity(), 3.0f);
    ASSERT_EQ(coarse.NumPoints(), 4);
    ExpectNear(coarse.GetPoint(1), Vector3(10.0f / 3.0f, 0, 0), "evened spacing");

    const VertexPath arch = ArchPath(0.1f);
    for (int i = 1; i < arch.NumPoints(); ++i) {
        // Neighbours are measured in a straight line, a little shorter than the curve between
        // them, and the spacing is evened out, so the gap is only close to 0.1.
        EXPECT_NEAR(Vector3::Distance(arch.GetPoint(i), arch.GetPoint(i - 1)), 0.1f, 2e-3f) << i;
    }
}

TEST(PathVertexPathTest, ClosestTimeOnAStraightPath) {
    const VertexPath path = StraightPath();
    struct Case {
        Vector3 position;
        float expected;
    };
    // The x values 2.5 and 7.25 fall between vertices, so the answer must be interpolated within a
    // segment. Those at -2 and 12 project beyond the path and are held to its ends.
    const Case cases[] = {
        {{0, 0, 0}, 0.0f},  {{5, 3, 0}, 0.5f},  {{2.5f, 0, -1}, 0.25f},   {{-2, 0, 4}, 0.0f},
        {{10, 0, 0}, 1.0f}, {{12, 0, 0}, 1.0f}, {{7.25f, -6, 2}, 0.725f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(path.GetClosestTimeOnPath(c.position), c.expected, 1e-5f)
            << c.position.x << ", " << c.position.y << ", " << c.position.z;
        EXPECT_NEAR(path.GetClosestDistanceAlongPath(c.position), c.expected * 10.0f, 1e-4f);
    }
    ExpectNear(path.GetClosestPointOnPath(Vector3(4, 7, -7)), Vector3(4, 0, 0), "closest point");
}

TEST(PathVertexPathTest, ClosestTimeOnACurvedPath) {
    const VertexPath path = ArchPath();
    EXPECT_NEAR(path.GetClosestTimeOnPath(Vector3(0, 0, 10)), 0.5f, 1e-3f);  // over the top
    EXPECT_NEAR(path.GetClosestTimeOnPath(Vector3(0, 2, 4)), 0.5f, 1e-3f);
    // These two queries lie beyond the ends of the arch, so the end points themselves are nearest.
    EXPECT_NEAR(path.GetClosestTimeOnPath(Vector3(-9, 0, -1)), 0.0f, 1e-5f);
    EXPECT_NEAR(path.GetClosestTimeOnPath(Vector3(9, 0, -1)), 1.0f, 1e-5f);
    // Outside the arch, symmetric places read symmetric times, and the time leads back to the
    // nearest point.
    float previous = -1.0f;
    // Whole numbers are exact in a float, so the loop does reach x = 4. Starting previous at -1
    // lets the first time pass whatever it is; after that each time must be strictly later than
    // the one before.
    for (float x = -4.0f; x <= 4.0f; x += 1.0f) {
        const Vector3 query(x, 1.0f, 8.0f);
        const float t = path.GetClosestTimeOnPath(query);
        const float mirrored = path.GetClosestTimeOnPath(Vector3(-x, 1.0f, 8.0f));
        EXPECT_NEAR(t + mirrored, 1.0f, 2e-3f) << x;
        EXPECT_GT(t, previous) << x;
        previous = t;
        const Vector3 onPath = path.GetPointAtTime(t, EndOfPathInstruction::Stop);
        ExpectNear(onPath, path.GetClosestPointOnPath(query), "point at the closest time", 1e-3f);
        for (const Vector3& vertex : path.points()) {
            // The found point may lie inside a segment, so it must be at least as near as every
            // vertex. ASSERT stops at the first failure instead of printing one for each vertex.
            ASSERT_LE(Vector3::Distance(query, onPath), Vector3::Distance(query, vertex) + 1e-4f);
        }
    }
}

TEST(PathVertexPathTest, TimesBeyondTheEndsFollowTheEndInstruction) {
    const VertexPath straight = StraightPath();
    const VertexPath arch = ArchPath();
    // Each component of a unit direction at 45 degrees, about 0.707; the arch leaves its start and
    // reaches its end at that slope.
    const float diagonal = std::sqrt(0.5f);
    struct Case {
        const char* name;
        // A reference, so the paths must outlive the table; both are locals declared before it.
        const VertexPath& path;
        float t;
        EndOfPathInstruction end;
        Vector3 point, direction;
    };
    // Loop keeps the fraction: 1.25 becomes 0.25 and x = 2.5, while -0.25 becomes 0.75 and x =
    // 7.5. Reverse folds back, so 1.25 becomes 0.75 and x = 7.5, but the direction still points
    // along the path and is not flipped.
    const Case cases[] = {
        {"loop start", straight, 0.0f, EndOfPathInstruction::Loop, {0, 0, 0}, {1, 0, 0}},
        {"loop middle", straight, 0.5f, EndOfPathInstruction::Loop, {5, 0, 0}, {1, 0, 0}},
        {"loop end reads as start",
         straight,
         1.0f,
         EndOfPathInstruction::Loop,
         {0, 0, 0},
         {1, 0, 0}},
        {"loop past the end", straight, 1.25f, EndOfPathInstruction::Loop, {2.5f, 0, 0}, {1, 0, 0}},
        {"loop before the start",
         straight,
         -0.25f,
         EndOfPathInstruction::Loop,
         {7.5f, 0, 0},
         {1, 0, 0}},
        {"reverse past the end",
         straight,
         1.25f,
         EndOfPathInstruction::Reverse,
         {7.5f, 0, 0},
         {1, 0, 0}},
        {"reverse at the end",
         straight,
         1.0f,
         EndOfPathInstruction::Reverse,
         {10, 0, 0},
         {1, 0, 0}},
        {"stop past the end", straight, 1.25f, EndOfPathInstruction::Stop, {10, 0, 0}, {1, 0, 0}},
        {"stop before the start",
         straight,
         -3.0f,
         EndOfPathInstruction::Stop,
         {0, 0, 0},
         {1, 0, 0}},
        {"NaN reads as start",
         straight,
         std::nanf(""),
         EndOfPathInstruction::Loop,
         {0, 0, 0},
         {1, 0, 0}},
        {"arch start", arch, 0.0f, EndOfPathInstruction::Loop, {-5, 0, 0}, {diagonal, 0, diagonal}},
        {"arch top", arch, 0.5f, EndOfPathInstruction::Loop, {0, 0, 5}, {1, 0, 0}},
        {"arch end reads as start",
         arch,
         1.0f,
         EndOfPathInstruction::Loop,
         {-5, 0, 0},
         {diagonal, 0, diagonal}},
        {"arch past the end", arch, 1.5f, EndOfPathInstruction::Loop, {0, 0, 5}, {1, 0, 0}},
        {"arch end when stopping",
         arch,
         1.0f,
         EndOfPathInstruction::Stop,
         {5, 0, 0},
         {diagonal, 0, -diagonal}},
    };
    for (const Case& c : cases) {
        ExpectNear(c.path.GetPointAtTime(c.t, c.end), c.point, std::string(c.name) + " point",
                   1e-3f);
        ExpectNear(c.path.GetDirectionAtTime(c.t, c.end), c.direction,
                   std::string(c.name) + " direction", 2e-3f);
        const Quaternion rotation = c.path.GetRotationAtTime(c.t, c.end);
        ExpectNear(rotation * Vector3::forward(), c.direction, std::string(c.name) + " rotation",
                   2e-3f);
        // Matching the forward axis alone would leave the roll about it free, so up is checked
        // too. Both paths lie flat in y = 0, so up stays world up.
        ExpectNear(rotation * Vector3::up(), Vector3::up(), std::string(c.name) + " up", 2e-3f);
    }
    // 12.5 on a path of 10 wraps to 2.5 when no instruction is given.
    ExpectNear(straight.GetPointAtDistance(12.5f), Vector3(2.5f, 0, 0), "distance, looping");
    ExpectNear(straight.GetPointAtDistance(12.5f, EndOfPathInstruction::Stop), Vector3(10, 0, 0),
               "distance, stopping");
    ExpectNear(straight.GetDirectionAtDistance(3.0f), Vector3::right(), "direction at distance");
}

TEST(PathVertexPathTest, PlacedThroughAMovedTransform) {
    const BezierPath local({Vector3(0, 0, 0), Vector3(10, 0, 0)});
    const Vector3 position(0, 0, 5);
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);  // +x turns to -z
    const Vector3 scale(2, 2, 2);
    const VertexPath byParts(local, position, yaw, scale, 1.0f);
    const VertexPath byMatrix(local, Matrix4x4::TRS(position, yaw, scale), 1.0f);
    // Both ways of giving the placement must agree. The scale of 2 turns 10 local units into 20
    // world units, and a spacing of 1 then gives 21 vertices, not 11.
    for (const VertexPath* path : {&byParts, &byMatrix}) {
        EXPECT_NEAR(path->length(), 20.0f, 1e-3f);
        EXPECT_EQ(path->NumPoints(), 21);  // the spacing is a world length
        ExpectNear(path->GetPointAtTime(0.0f), Vector3(0, 0, 5), "start");
        // Half of 20 units along -z from z = 5 is z = -5.
        ExpectNear(path->GetPointAtTime(0.5f), Vector3(0, 0, -5), "middle");
        ExpectNear(path->GetDirectionAtTime(0.5f), Vector3(0, 0, -1), "direction");
        EXPECT_NEAR(path->GetClosestTimeOnPath(Vector3(3, 1, -5)), 0.5f, 1e-4f);
        // z = 10 lies behind the start at z = 5, so the time is held at 0.
        EXPECT_NEAR(path->GetClosestTimeOnPath(Vector3(0, 0, 10)), 0.0f, 1e-5f);
    }
    // The path's up turns with its transform.
    const VertexPath rolled(local, Vector3::zero(), Quaternion::Euler(0, 0, 90), Vector3::one(),
                            1.0f);
    // A quarter turn about z takes +y to -x and +x to +y.
    ExpectNear(rolled.GetNormalAtTime(0.3f), Vector3(-1, 0, 0), "rolled up");
    ExpectNear(rolled.GetDirectionAtTime(0.3f), Vector3(0, 1, 0), "rolled direction");
}

TEST(PathVertexPathTest, ClosedLoopsWrapSmoothly) {
    const BezierPath loop(
        {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 10), Vector3(0, 0, 10)}, true);
    const VertexPath path(loop, Matrix4x4::identity(), 0.1f);
    EXPECT_TRUE(path.isClosedLoop());
    // The first point is stored again as the last vertex, so the closing segment needs no special
    // index.
    ExpectNear(path.GetPoint(0), path.GetPoint(path.NumPoints() - 1), "loop closes");
    // The origin is both the first and the last vertex, at equal distance; the tie must go to the
    // start.
    EXPECT_EQ(path.GetClosestTimeOnPath(Vector3(0, 0, 0)), 0.0f);  // not 1
    ExpectNear(path.GetPointAtTime(1.0f), path.GetPointAtTime(0.0f), "1 reads as 0");
    // Just before the seam the answer must stay near 1 and not jump to 0.
    EXPECT_NEAR(path.GetClosestTimeOnPath(path.GetPointAtTime(0.999f)), 0.999f, 1e-3f);
}

TEST(PathVertexPathTest, ClosestSearchAgreesWithAFullScan) {
    // A long zigzag of 2,000 vertices, so the search skips most runs of vertices.
    std::vector<Vector3> points;
    for (int i = 0; i < 2000; ++i) {
        points.emplace_back(static_cast<float>(i) * 0.5f, static_cast<float>(i % 7) * 0.3f,
                            std::sin(static_cast<float>(i) * 0.05f) * 20.0f);
    }
    const VertexPath path = VertexPath::FromPoints(points);
    uint32_t seed = 12345u;
    auto next = [&seed] {
        // Unsigned arithmetic wraps by definition, so the fixed seed repeats the same sequence on
        // each run. The shift leaves 24 bits, which a float holds exactly, and the division maps
        // them to 0 up to but not including 1.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int q = 0; q < 200; ++q) {
        // The ranges reach past the path on all sides: x runs from -50 to 1050 while the path
        // covers 0 to 999.5, so queries beyond the ends can occur too.
        const Vector3 query(next() * 1100.0f - 50.0f, next() * 10.0f - 5.0f,
                            next() * 60.0f - 30.0f);
        float bestSquared = std::numeric_limits<float>::infinity();
        for (int i = 0; i + 1 < path.NumPoints(); ++i) {
            const Vector3 a = path.GetPoint(i);
            const Vector3 ab = path.GetPoint(i + 1) - a;
            // Projects the query onto the segment and holds the result between its ends.
            // Neighbouring points differ by 0.5 in x, so the divisor is never zero.
            const float s = std::clamp(Vector3::Dot(query - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
            bestSquared = std::min(bestSquared, (query - (a + ab * s)).sqrMagnitude());
        }
        const Vector3 found = path.GetClosestPointOnPath(query);
        // Distances are compared, not points, because two places on the path can be equally near.
        EXPECT_NEAR((query - found).sqrMagnitude(), bestSquared, 1e-3f) << q;
    }
}

TEST(PathVertexPathTest, BadSettingsAreRefusedWithAMessage) {
    const BezierPath path;
    // NaN makes every ordered comparison false, so a simple test for spacing <= 0 would not catch
    // it; infinity passes that test as well.
    for (const float spacing :
         {0.0f, -1.0f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
        EXPECT_THROW(VertexPath(path, Matrix4x4::identity(), spacing), ArgumentError) << spacing;
    }
    // A single point makes no segment.
    EXPECT_THROW(VertexPath::FromPoints({Vector3::zero()}), ArgumentError);
    // The valid indices are 0 to 10, so 11 is the first one past the end.
    EXPECT_THROW(StraightPath().GetPoint(11), ArgumentOutOfRangeError);
    // A path of no length still answers.
    const VertexPath point = VertexPath::FromPoints({Vector3(1, 2, 3), Vector3(1, 2, 3)});
    // With a length of zero, turning a distance into a time by division would give infinity or
    // NaN. The answers must still be the shared point and time 0.
    EXPECT_EQ(point.length(), 0.0f);
    ExpectNear(point.GetPointAtDistance(5.0f), Vector3(1, 2, 3), "degenerate");
    EXPECT_EQ(point.GetClosestTimeOnPath(Vector3(9, 9, 9)), 0.0f);
}

}  // namespace
}  // namespace engine
