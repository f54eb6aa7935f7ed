// The global generator: repeatable sequences and the bounds of each draw.

#include <gtest/gtest.h>

#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Checks the static Random functions, which draw from the generator of the current world:
// reseeding repeats a sequence, draws stay within their bounds, and a second world neither shares
// nor disturbs the first one's state.
class RandomTest : public testing::WorldTest {};

// The draws after reseeding come in the same order as before, float then integer, because each
// draw moves the generator on.
TEST_F(RandomTest, SameSeedSameSequence) {
    Random::InitState(42);
    const float a = Random::value();
    const int b = Random::Range(0, 1000);
    Random::InitState(42);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::Range(0, 1000), b);
    Random::InitState(43);
    EXPECT_NE(Random::value(), a);
}

TEST_F(RandomTest, RangeBounds) {
    struct Case {
        int min;
        int max;
    };
    // {0, 1} can only give 0, {3, 3} gives 3, and {5, -5} gives -4 to 5. The last pair spans more
    // values than a signed 32-bit int can count, so a width computed as int would overflow.
    const Case cases[] = {{0, 1}, {0, 2}, {-5, 5}, {3, 3}, {5, -5}, {INT32_MIN, INT32_MAX}};
    Random::InitState(7);
    for (const Case& c : cases) {
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.max);
            if (c.min == c.max) {
                ASSERT_EQ(v, c.min);
            } else if (c.min < c.max) {
                ASSERT_GE(v, c.min);
                ASSERT_LT(v, c.max) << "max is exclusive";
            } else {
                ASSERT_LE(v, c.min);
                ASSERT_GT(v, c.max) << "a reversed range draws from (max, min]";
            }
        }
    }
    for (int i = 0; i < 2000; ++i) {
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        // The float version may return its upper bound, unlike the integer version.
        ASSERT_LE(f, 1.0f);
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
    }
}

TEST_F(RandomTest, EachWorldHasItsOwnGenerator) {
    Random::InitState(1);
    const float first = Random::value();
    {
        WorldSettings quiet;
        quiet.logToStderr = false;
        // Creating this world makes it the current one until the block ends, so the static calls
        // inside use its generator.
        World other(quiet);
        Random::InitState(1);
        EXPECT_EQ(Random::value(), first);
    }
    Random::InitState(1);
    EXPECT_EQ(Random::value(), first) << "the outer world is current again";
}

}  // namespace
}  // namespace engine
