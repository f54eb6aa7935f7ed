/*
 * Checks a path of cubic Bezier segments stored as one flat point list, where every third point is
 * an anchor and the two between are controls. The control mode decides what happens to
 * neighbouring points when one is moved. Adding, splitting, deleting and closing must keep the
 * list in this layout, since anchor and segment indices are derived from it. A version number
 * tells users of the path when its shape was announced as changed.
 */
#include "engine/path/BezierPath.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Errors.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what,
                float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Places anchor i at (2i, i % 2, i * i / 2), a bent line with no repeated points. The coordinates
// are exact in floats, so anchors can be compared with plain equality.
std::vector<Vector3> Anchors(int count) {
    std::vector<Vector3> anchors;
    for (int i = 0; i < count; ++i) {
        anchors.emplace_back(static_cast<float>(i) * 2.0f, static_cast<float>(i % 2),
                             static_cast<float>(i * i) * 0.5f);
    }
    return anchors;
}

TEST(PathBezierPathTest, CountsFollowTheAnchorLayout) {
    struct Case {
        int anchors;
        bool closed;
        int points, segments;
    };
    // An open path of n anchors has 3(n - 1) + 1 points and n - 1 segments, so 5 give 13 and 4. A
    // closed one has 3n points and n segments, as the closing segment adds two controls but no
    // second copy of the first anchor.
    const Case cases[] = {{2, false, 4, 1}, {3, false, 7, 2}, {5, false, 13, 4},
                          {2, true, 6, 2},  {4, true, 12, 4}, {7, true, 21, 7}};
    for (const Case& c : cases) {
        const std::vector<Vector3> anchors = Anchors(c.anchors);
        const BezierPath path(anchors, c.closed);
        EXPECT_EQ(path.NumPoints(), c.points) << c.anchors << (c.closed ? " closed" : " open");
        EXPECT_EQ(path.NumAnchorPoints(), c.anchors);
        EXPECT_EQ(path.NumSegments(), c.segments);
        EXPECT_TRUE(BezierPath::IsValidPointCount(path.NumPoints(), c.closed));
        for (int a = 0; a < c.anchors; ++a) {
            EXPECT_EQ(path.GetPoint(a * 3), anchors[a]);
            EXPECT_EQ(path.GetAnchorPoint(a), anchors[a]);
        }
        // Each segment runs from its anchor to the next, the last of a closed path back to 0.
        for (int s = 0; s < c.segments; ++s) {
            ExpectNear(path.EvaluateSegment(s, 0.0f), anchors[s], "segment start");
            ExpectNear(path.EvaluateSegment(s, 1.0f), anchors[(s + 1) % c.anchors], "segment end");
            // The modulo only wraps on the last segment of a closed path; on an open one s + 1
            // stays below the anchor count.
            EXPECT_EQ(path.GetPointsInSegment(s)[3], anchors[(s + 1) % c.anchors]);
        }
    }
    // A single anchor cannot form a segment.
    EXPECT_THROW(BezierPath({Vector3::zero()}), ArgumentError);
}

TEST(PathBezierPathTest, AutomaticControlsOfAStraightLineStayOnIt) {
    const BezierPath path({Vector3(0, 0, 0), Vector3(0, 0, 10), Vector3(0, 0, 30)});
    EXPECT_EQ(path.controlPointMode(), BezierPath::ControlMode::Automatic);
    for (const Vector3& p : path.points()) {
        EXPECT_EQ(p.x, 0.0f);
        EXPECT_EQ(p.y, 0.0f);
    }
    // Each control lies 0.3 of the distance to the neighbour on its own side: 0.3 * 10 = 3 before
    // the middle anchor, which gives 7, and 0.3 * 20 = 6 after it, which gives 16.
    ExpectNear(path.GetPoint(1), Vector3(0, 0, 3), "first control, 0.3 of the way");
    ExpectNear(path.GetPoint(2), Vector3(0, 0, 7), "control before the middle anchor");
    ExpectNear(path.GetPoint(4), Vector3(0, 0, 16), "control after the middle anchor");
}

TEST(PathBezierPathTest, FreeModeKeepsEveryPointAsSet) {
    // What the road welder does: free mode, then every point set in increasing order.
    BezierPath path({Vector3(0, 0, 0), Vector3(0, 0, 5), Vector3(3, 0, 9)});
    path.SetControlPointMode(BezierPath::ControlMode::Free);
    std::vector<Vector3> wanted;
    // Point 2 is set before its anchor, point 3. If SetPoint carried the controls along with an
    // anchor, as MovePoint does, point 2 would be shifted after it was set.
    for (int i = 0; i < path.NumPoints(); ++i) {
        wanted.emplace_back(static_cast<float>(i), static_cast<float>(i * 2), -1.0f);
        path.SetPoint(i, wanted.back());
    }
    for (int i = 0; i < path.NumPoints(); ++i) {
        EXPECT_EQ(path.GetPoint(i), wanted[i]) << i;
    }
}

TEST(PathBezierPathTest, MovingAPointKeepsTheModeConstraint) {
    using Mode = BezierPath::ControlMode;
    struct Case {
        const char* name;
        Mode mode;
        int index;
        Vector3 to;
        // Pairs of point index and position, listing the moved point and the neighbours that
        // should follow or stay.
        std::vector<std::pair<int, Vector3>> expected;
    };
    // Anchors (0,0,0), (0,0,10), (0,0,20) with controls at 3, 7, 13, 17 along z.
    const Case cases[] = {
        {"free anchor carries its controls",
         Mode::Free,
         3,
         {1, 0, 10},
         {{2, {1, 0, 7}}, {3, {1, 0, 10}}, {4, {1, 0, 13}}}},
        {"free control moves alone", Mode::Free, 2, {2, 0, 7}, {{2, {2, 0, 7}}, {4, {0, 0, 13}}}},
        {"mirrored control mirrors its partner",
         Mode::Mirrored,
         2,
         {2, 0, 8},
         {{2, {2, 0, 8}}, {4, {-2, 0, 12}}}},
        {"aligned control keeps its partner's length",
         Mode::Aligned,
         4,
         {0, 4, 10},
         {{4, {0, 4, 10}}, {2, {0, -3, 10}}}},
        {"end control of an open path has no partner",
         Mode::Mirrored,
         1,
         {5, 5, 5},
         {{1, {5, 5, 5}}, {0, {0, 0, 0}}}},
        {"automatic control cannot be moved", Mode::Automatic, 4, {9, 9, 9}, {{4, {0, 0, 13}}}},
        {"automatic anchor places controls anew",
         Mode::Automatic,
         6,
         {0, 0, 40},
         {{6, {0, 0, 40}}, {5, {0, 0, 31}}, {4, {0, 0, 19}}}},
    };
    // Mirrored: control 2 ends up at (2, 0, -2) from the anchor at z = 10, so its partner goes to
    // (-2, 0, 2) from it. Aligned: control 4 now points along +y, so control 2 points along -y at
    // its old length 3. Automatic: the anchor moved to z = 40 is 30 away, so the controls sit 9
    // from each end, at 31 and 19.
    for (const Case& c : cases) {
        // Built anew for each case, so that one move does not affect the next.
        BezierPath path({Vector3(0, 0, 0), Vector3(0, 0, 10), Vector3(0, 0, 20)});
        // The automatic layout of a straight line is already aligned and mirrored, so switching
        // modes moves nothing.
        path.SetControlPointMode(c.mode);
        path.MovePoint(c.index, c.to);
        for (const auto& [index, position] : c.expected) {
            ExpectNear(path.GetPoint(index), position, c.name);
        }
    }
}

TEST(PathBezierPathTest, AddingSegmentsGrowsEitherEnd) {
    BezierPath path({Vector3(0, 0, 0), Vector3(0, 0, 10)});
    path.SetControlPointMode(BezierPath::ControlMode::Free);
    path.AddSegmentToEnd(Vector3(5, 0, 20));
    EXPECT_EQ(path.NumPoints(), 7);
    EXPECT_EQ(path.GetPoint(6), Vector3(5, 0, 20));
    // The new segment leaves the old end the way the path arrived there.
    ExpectNear(path.GetPoint(4), Vector3(0, 0, 13), "continued control");
    // Existing points move up by three indices, so the old start becomes point 3. Its outgoing
    // control at z = 3 is mirrored through it to place the new one at -3.
    path.AddSegmentToStart(Vector3(0, 0, -10));
    EXPECT_EQ(path.NumPoints(), 10);
    EXPECT_EQ(path.GetPoint(0), Vector3(0, 0, -10));
    EXPECT_EQ(path.GetPoint(3), Vector3(0, 0, 0));
    ExpectNear(path.GetPoint(2), Vector3(0, 0, -3), "control before the old start");

    BezierPath loop({Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 10)}, true);
    // On a loop the new anchor goes between the last anchor and the first, and the path stays
    // closed.
    loop.AddSegmentToEnd(Vector3(0, 0, 10));
    EXPECT_EQ(loop.NumAnchorPoints(), 4);
    EXPECT_EQ(loop.GetAnchorPoint(3), Vector3(0, 0, 10));
    loop.AddSegmentToStart(Vector3(-5, 0, 5));
    EXPECT_EQ(loop.NumAnchorPoints(), 5);
    EXPECT_EQ(loop.GetAnchorPoint(0), Vector3(-5, 0, 5));
    EXPECT_EQ(loop.GetAnchorPoint(1), Vector3(0, 0, 0));
    // After the insertion at the front, the closing segment must end at the new anchor 0 and not
    // at the old one.
    EXPECT_EQ(loop.GetPointsInSegment(4)[3], Vector3(-5, 0, 5));
}

TEST(PathBezierPathTest, SplittingASegmentKeepsItsShape) {
    for (const bool closed : {false, true}) {
        BezierPath path({Vector3(0, 0, 0), Vector3(4, 2, 8), Vector3(10, 0, 0)}, closed);
        path.SetControlPointMode(BezierPath::ControlMode::Free);
        // Three anchors give an open path segments 0 and 1 and a loop also segment 2, so the last
        // segment is split in both cases.
        const int segment = closed ? 2 : 1;  // the closing segment of the loop too
        // A copy taken before the split serves as the reference shape.
        const BezierPath before = path;
        path.SplitSegment(segment, 0.3f);
        EXPECT_EQ(path.NumPoints(), before.NumPoints() + 3);
        // The old parameter is mapped onto the two halves: u = 0.1 is 0.1 / 0.3 along the first,
        // and u = 0.6 is (0.6 - 0.3) / 0.7 along the second. The later segments have moved up by
        // one index.
        for (const float u : {0.0f, 0.1f, 0.3f, 0.6f, 1.0f}) {
            const Vector3 expected = before.EvaluateSegment(segment, u);
            const Vector3 actual = u <= 0.3f ? path.EvaluateSegment(segment, u / 0.3f)
                                             : path.EvaluateSegment(segment + 1, (u - 0.3f) / 0.7f);
            ExpectNear(actual, expected, closed ? "closed" : "open", 1e-4f);
        }
    }
}

TEST(PathBezierPathTest, DeletingAnchorsKeepsTheLayout) {
    struct Case {
        bool closed;
        int anchor;
        std::vector<float> remainingAnchorsX;
    };
    // Each anchor's x equals its index, so the list names the survivors directly. Removing anchor
    // 0 of a loop makes the old anchor 1 the new start.
    const Case cases[] = {
        {false, 0, {1, 2, 3}}, {false, 3, {0, 1, 2}}, {false, 1, {0, 2, 3}},
        {true, 0, {1, 2, 3}},  {true, 2, {0, 1, 3}},  {true, 3, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        BezierPath path({Vector3(0, 0, 0), Vector3(1, 0, 5), Vector3(2, 0, 0), Vector3(3, 0, 5)},
                        c.closed);
        // The argument is an anchor index. Fatal, as the checks below rely on three anchors being
        // left.
        ASSERT_TRUE(path.DeleteSegment(c.anchor));
        ASSERT_EQ(path.NumAnchorPoints(), 3);
        EXPECT_TRUE(BezierPath::IsValidPointCount(path.NumPoints(), c.closed));
        for (int a = 0; a < 3; ++a) {
            EXPECT_EQ(path.GetAnchorPoint(a).x, c.remainingAnchorsX[a])
                << (c.closed ? "closed" : "open") << ", deleted " << c.anchor;
        }
    }
    BezierPath shortest({Vector3(0, 0, 0), Vector3(1, 0, 0)});
    // Two anchors are the least an open path can have, so a valid index is refused with false and
    // nothing changes. An index out of range throws instead.
    EXPECT_FALSE(shortest.DeleteSegment(0));
    EXPECT_EQ(shortest.NumPoints(), 4);
    EXPECT_THROW(shortest.DeleteSegment(2), ArgumentOutOfRangeError);
}

TEST(PathBezierPathTest, ClosingAndOpeningAddsAndRemovesTheClosingSegment) {
    BezierPath path({Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 10)});
    // Closing adds two controls, from 7 to 9 points, and a third segment that ends at anchor 0.
    // Opening again takes exactly these away.
    path.SetIsClosed(true);
    EXPECT_EQ(path.NumPoints(), 9);
    EXPECT_EQ(path.NumSegments(), 3);
    ExpectNear(path.EvaluateSegment(2, 1.0f), Vector3(0, 0, 0), "loop returns to the start");
    path.SetIsClosed(false);
    EXPECT_EQ(path.NumPoints(), 7);
    EXPECT_EQ(path.NumSegments(), 2);
}

TEST(PathBezierPathTest, IndexErrorsNameTheRange) {
    // A default path has one segment, with 4 points and 2 anchors, so 4, 1 and 2 are the first
    // indices past the end for points, segments and anchors.
    BezierPath path;
    EXPECT_THROW(path.GetPoint(4), ArgumentOutOfRangeError);
    EXPECT_THROW(path.GetPoint(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(path.SetPoint(7, Vector3::zero()), ArgumentOutOfRangeError);
    EXPECT_THROW(path.MovePoint(4, Vector3::zero()), ArgumentOutOfRangeError);
    EXPECT_THROW(path.GetPointsInSegment(1), ArgumentOutOfRangeError);
    EXPECT_THROW(path.SplitSegment(1, 0.5f), ArgumentOutOfRangeError);
    EXPECT_THROW(path.GetAnchorPoint(2), ArgumentOutOfRangeError);
}

TEST(PathBezierPathTest, EveryAnnouncedChangeGivesANewVersion) {
    BezierPath path;
    BezierPath other;
    // Even two untouched paths differ, so whoever remembers only a version also notices when one
    // path is swapped for another.
    EXPECT_NE(path.version(), other.version());
    uint64_t version = path.version();
    path.SetPoint(1, Vector3(0, 1, 0));
    EXPECT_NE(path.version(), version);
    version = path.version();
    // The last argument holds back the announcement, so the version stays as it was until
    // NotifyPathModified is called. After a batch of silent writes that call is needed, or users
    // comparing versions keep the old shape.
    path.SetPoint(2, Vector3(0, 2, 0), true);
    EXPECT_EQ(path.version(), version);
    path.NotifyPathModified();
    EXPECT_NE(path.version(), version);
    version = path.version();
    path.AddSegmentToEnd(Vector3(5, 0, 0));
    EXPECT_NE(path.version(), version);
}

}  // namespace
}  // namespace engine
