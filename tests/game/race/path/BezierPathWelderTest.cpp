// Welding the path pieces of consecutive tiles into one road path in world coordinates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/path/PathCreator.h"
#include "game/race/path/BezierPathWelder.h"
#include "tests/support/WorldTest.h"

namespace {

using engine::BezierPath;
using engine::PathCreator;
using engine::Vector3;

class RacePathWelderTest : public engine::testing::WorldTest {
protected:
    // A piece of `anchors` anchors wandering along +z from the origin of an object placed at
    // `position`, turned by `yaw`.
    PathCreator& Piece(int anchors, const Vector3& position, float yaw = 0.0f) {
        std::vector<Vector3> points;
        for (int i = 0; i < anchors; ++i) {
            const float f = static_cast<float>(i);
            points.emplace_back(0.5f * f * f - f, 0.25f * f, 4.0f * f);
        }
        engine::GameObject& object = Make("piece" + std::to_string(pieces_.size()));
        object.transform().SetPosition(position);
        object.transform().SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        PathCreator& piece = object.AddComponent<PathCreator>();
        piece.bezierPath = BezierPath(points);
        pieces_.push_back(&piece);
        return piece;
    }

    std::vector<PathCreator*> pieces_;
};

// Every point but each piece's final one, then the last piece's final point, all in the world.
std::vector<Vector3> ExpectedPoints(const std::vector<PathCreator*>& pieces) {
    std::vector<Vector3> points;
    for (const PathCreator* piece : pieces) {
        for (int i = 0; i + 1 < piece->bezierPath.NumPoints(); ++i) {
            points.push_back(piece->transform().TransformPoint(piece->bezierPath.GetPoint(i)));
        }
    }
    const PathCreator& last = *pieces.back();
    points.push_back(
        last.transform().TransformPoint(last.bezierPath.GetPoint(last.bezierPath.NumPoints() - 1)));
    return points;
}

TEST_F(RacePathWelderTest, KeepsEveryPointButTheFinalAnchorOfEachPieceButTheLast) {
    struct Case {
        std::vector<int> anchors;  // per piece
        int points;
        int weldedAnchors;
    };
    const Case cases[] = {
        {{2, 2}, 7, 3},         // 4 + 4 points
        {{3, 2, 4}, 19, 7},     // 7 + 4 + 10 points: 6 + 3 + 9 + 1
        {{2}, 4, 2},            // one piece: a copy of it in world coordinates
        {{5, 2, 2, 3}, 25, 9},  // 13 + 4 + 4 + 7 points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.anchors));
        pieces_.clear();
        Vector3 at(2, 1, -3);
        for (std::size_t i = 0; i < c.anchors.size(); ++i) {
            PathCreator& piece = Piece(c.anchors[i], at, 15.0f * static_cast<float>(i));
            at = piece.transform().TransformPoint(piece.bezierPath.points().back());
        }
        const BezierPath welded = BezierPathWelder::Weld(pieces_);
        EXPECT_EQ(welded.NumPoints(), c.points);
        EXPECT_EQ(welded.NumAnchorPoints(), c.weldedAnchors);
        EXPECT_FALSE(welded.IsClosed());
        EXPECT_EQ(welded.controlPointMode(), BezierPath::ControlMode::Free);
        const std::vector<Vector3> expected = ExpectedPoints(pieces_);
        ASSERT_EQ(welded.points().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_LT(Vector3::Distance(welded.GetPoint(static_cast<int>(i)), expected[i]), 1e-4f)
                << "point " << i;
        }
    }
}

TEST_F(RacePathWelderTest, PiecesContributeWorldCoordinates) {
    PathCreator& piece = Piece(2, Vector3(10, 2, 0), 90.0f);  // its +z runs along world +x
    const BezierPath welded = BezierPathWelder::Weld(pieces_);
    EXPECT_LT(Vector3::Distance(welded.GetPoint(0), Vector3(10, 2, 0)), 1e-4f);
    EXPECT_LT(Vector3::Distance(welded.GetPoint(3), Vector3(10 + 4, 2.25f, 0.5f)), 1e-4f);
    // The local points themselves are untouched.
    EXPECT_LT(Vector3::Distance(piece.bezierPath.GetPoint(3), Vector3(-0.5f, 0.25f, 4)), 1e-5f);
}

TEST_F(RacePathWelderTest, PiecesThatDoNotMeetBendTheEarlierPieceToTheNext) {
    Piece(2, Vector3(0, 0, 0));
    Piece(2, Vector3(3, 0, 10));  // starts 3 to the side of where the first one ended
    const BezierPath welded = BezierPathWelder::Weld(pieces_);
    // The first piece's controls stay, its last segment now ends at the second piece's start.
    EXPECT_LT(Vector3::Distance(welded.GetPoint(3), Vector3(3, 0, 10)), 1e-5f);
    EXPECT_LT(Vector3::Distance(welded.GetPoint(2), pieces_[0]->bezierPath.GetPoint(2)), 1e-5f);
}

TEST_F(RacePathWelderTest, RefusesNoPiecesAndPiecesThatAreNoOpenPath) {
    EXPECT_THROW(BezierPathWelder::Weld({}), engine::ArgumentError);
    PathCreator& closed = Piece(3, Vector3::zero());
    closed.bezierPath.SetIsClosed(true);
    EXPECT_THROW(BezierPathWelder::Weld(pieces_), engine::ArgumentError);
}

}  // namespace
