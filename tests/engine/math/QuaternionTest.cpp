/*
 * Checks conversion between Euler angles and quaternions, and the builders and interpolators on
 * top of it. Rotations are mostly compared by where they send vectors, since several angle triples
 * can describe one rotation. The awkward inputs are pitches of 90 degrees up or down, where yaw
 * and roll merge, and directions that are parallel, opposite or zero.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace engine {
namespace {

// Largest distance by which two rotations move the unit axes apart.
float AxisError(const Quaternion& a, const Quaternion& b) {
    float worst = 0.0f;
    // Comparing the turned axes instead of the four components lets q and -q, which are the same
    // rotation, count as equal.
    for (const Vector3& axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
        worst = std::max(worst, Vector3::Distance(a * axis, b * axis));
    }
    return worst;
}

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathQuaternionTest, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 angles;
        Vector3 input;
        Vector3 expected;
    };
    // The rows with one angle fix the signs: a positive yaw turns forward to the right, a positive
    // pitch turns it down, and a positive roll turns right up. The rows with two angles then fix
    // the order.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        // z first turns right into up, which the yaw then leaves alone.
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
        // x first would not move right; z then x turns it to up, then down the forward axis.
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
    };
    for (const Case& c : cases) {
        ExpectNear(Quaternion::Euler(c.angles) * c.input, c.expected, 1e-5f);
    }
}

TEST(MathQuaternionTest, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 angles;
        Vector3 expected;  // what EulerAngles reads back, each in [0, 360)
        // Near the gimbal the angles themselves are ill-conditioned, the rotation is not.
        float tolerance = 2e-3f;
    };
    // Angles are read back wrapped, so -30 becomes 330 and 400 becomes 40. At pitch 90 only yaw
    // minus roll matters: 30 - 45 = -15 reads as 345 with no roll. At pitch -90 it is the sum, 30
    // + 45 = 75.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, 400, -720}, {330, 40, 0}},
        {{45, 135, 225}, {45, 135, 225}},
        {{-89, 10, 20}, {271, 10, 20}},
        {{89.99f, 200, 300}, {89.99f, 200, 300}, 5e-2f},
        {{0, -10, 0}, {0, 350, 0}},
        // Gimbal lock: the roll folds into the yaw, the rotation stays the same.
        {{90, 30, 45}, {90, 345, 0}},
        {{-90, 30, 45}, {270, 75, 0}},
        {{270, 0, 10}, {270, 10, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::Euler(c.angles);
        const Vector3 read = q.EulerAngles();
        for (float angle : {read.x, read.y, read.z}) {
            // The range is half open, so a full turn has to read as 0 and not as 360.
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 360.0f);
        }
        // The rebuilt rotation is held to the tight limit in all cases, also where the single
        // angles are allowed to drift.
        EXPECT_LT(AxisError(Quaternion::Euler(read), q), 1e-5f)
            << c.angles.x << ", " << c.angles.y << ", " << c.angles.z;
        // Compared as angles: 359.99997 and 0 are the same reading.
        EXPECT_NEAR(Mathf::DeltaAngle(read.x, c.expected.x), 0.0f, c.tolerance);
        EXPECT_NEAR(Mathf::DeltaAngle(read.y, c.expected.y), 0.0f, c.tolerance);
        EXPECT_NEAR(Mathf::DeltaAngle(read.z, c.expected.z), 0.0f, c.tolerance);
    }
}

TEST(MathQuaternionTest, EulerAnglesStayPreciseNearTheGimbal) {
    // Sweeps the pitch in steps of 0.01 through both poles. Beyond 90 the angles may read back as
    // another triple, so only the rotation is compared.
    for (float pitch = -90.5f; pitch <= 90.5f; pitch += 0.01f) {
        const Quaternion q = Quaternion::Euler(pitch, 95.0f, -120.0f);
        // Fatal, so that one defect does not print a message for thousands of steps.
        ASSERT_LT(AxisError(Quaternion::Euler(q.EulerAngles()), q), 1e-5f) << pitch;
    }
}

TEST(MathQuaternionTest, LookRotationFacesForwardWithUpKept) {
    struct Case {
        Vector3 forward, up;
    };
    // Forward need not have unit length, and up need be neither unit nor perpendicular. Some rows
    // make up parallel to forward or zero, and a valid rotation facing forward is still expected.
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}},  {{1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}},
        {{3, 4, 5}, {0, 1, 0}},  {{0, 0, 1}, {1, 0, 0}}, {{0, 1, 0}, {0, 1, 0}},
        {{0, -2, 0}, {0, 1, 0}}, {{1, 1, 0}, {0, 0, 0}}, {{0, 0, 2}, {0, 5, 1}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        const Vector3 f = q * Vector3::forward();
        const Vector3 u = q * Vector3::up();
        ExpectNear(f, c.forward.normalized(), 1e-5f);
        EXPECT_NEAR(Vector3::Dot(f, u), 0.0f, 1e-5f);
        // The up axis lies in the plane of `up` and `forward`, on the side of `up`.
        const Vector3 side = Vector3::Cross(c.forward, c.up);
        // When up is parallel to forward or zero, the cross product vanishes and up says nothing
        // about the roll, so only the facing and the right angle are checked.
        if (side.sqrMagnitude() > 1e-6f) {
            EXPECT_NEAR(Vector3::Dot(u, side.normalized()), 0.0f, 1e-5f);
            EXPECT_GT(Vector3::Dot(u, c.up), 0.0f);
        }
    }
    EXPECT_LT(AxisError(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)),
              1e-5f);
    // A zero forward has no direction to face, so the result is the identity, without NaN.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(MathQuaternionTest, FromToRotationTurnsOneDirectionOntoTheOther) {
    struct Case {
        Vector3 from, to;
    };
    // Lengths do not matter, only directions. For opposite vectors the cross product is zero and
    // gives no turning axis, so some perpendicular axis must be chosen; the check accepts
    // whichever it is.
    const Case cases[] = {{{1, 0, 0}, {0, 1, 0}},
                          {{0, 0, 1}, {0, 0, 1}},
                          {{0, 0, 1}, {0, 0, -3}},
                          {{1, 0, 0}, {-1, 0, 0}},
                          {{1, 2, 3}, {-3, 1, 0.5f}}};
    for (const Case& c : cases) {
        ExpectNear(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(),
                   c.to.normalized(), 1e-5f);
    }
}

TEST(MathQuaternionTest, SlerpAndRotateTowardsTakeTheShortArc) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 350, 0);
    // The two yaws are 20 degrees apart through 0, so the middle is 0. Going the long way round
    // would give 180.
    EXPECT_LT(AxisError(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity()), 1e-5f);
    EXPECT_LT(AxisError(Quaternion::Slerp(a, b, 2.0f), b), 1e-5f);  // t clamped
    EXPECT_NEAR(Quaternion::Angle(a, b), 20.0f, 1e-2f);
    // Five degrees from 10 towards 350 through 0 gives 5; the step of 90 below exceeds the 20
    // available and stops at b.
    EXPECT_LT(AxisError(Quaternion::RotateTowards(a, b, 5.0f), Quaternion::Euler(0, 5, 0)), 1e-5f);
    EXPECT_LT(AxisError(Quaternion::RotateTowards(a, b, 90.0f), b), 1e-5f);
}

}  // namespace
}  // namespace engine
