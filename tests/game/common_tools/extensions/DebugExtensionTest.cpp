// Debug crosses: three lines through the centre, up, right and forward, into the debug log.

#include "game/common_tools/extensions/DebugExtension.h"

#include <gtest/gtest.h>

#include "tests/support/WorldTest.h"

namespace Brenvale::CommonTools::Extensions {
namespace {

// Checks debug crosses by reading the log, where each line drawn leaves one entry with its ends,
// colour and duration.
class CommonToolsDebugExtensionTest : public engine::testing::WorldTest {};

TEST_F(CommonToolsDebugExtensionTest, CrossIsThreeArmsOfHalfLengthSizeInAxisOrder) {
    // The size reaches out on both sides of the centre: with y at 2 and size 2, the upward arm
    // runs from 0 to 4.
    DebugExtension::DrawCross(engine::Vector3(1.0f, 2.0f, 3.0f), 2.0f, engine::Color::red(), 1.5f);

    ASSERT_EQ(logs().size(), 3u);
    EXPECT_EQ(logs()[0].message, "Debug line (1, 0, 3) to (1, 4, 3), colour (1, 0, 0, 1), 1.5 s");
    EXPECT_EQ(logs()[1].message, "Debug line (-1, 2, 3) to (3, 2, 3), colour (1, 0, 0, 1), 1.5 s");
    EXPECT_EQ(logs()[2].message, "Debug line (1, 2, 1) to (1, 2, 5), colour (1, 0, 0, 1), 1.5 s");
    for (const engine::LogEntry& entry : logs()) {
        EXPECT_EQ(entry.level, engine::LogLevel::Debug);
    }
}

TEST_F(CommonToolsDebugExtensionTest, ShortFormsUseWhiteAndOneFrame) {
    DebugExtension::DrawCross(engine::Vector3::zero(), 1.0f);
    DebugExtension::DrawCross(engine::Vector3::zero(), 1.0f, engine::Color::blue());

    ASSERT_EQ(logs().size(), 6u);
    EXPECT_EQ(logs()[0].message, "Debug line (0, -1, 0) to (0, 1, 0), colour (1, 1, 1, 1), 0 s");
    // Each cross writes three entries, so index 3 is the first arm of the second cross. A duration
    // of 0 stands for a single frame.
    EXPECT_EQ(logs()[3].message, "Debug line (0, -1, 0) to (0, 1, 0), colour (0, 0, 1, 1), 0 s");
}

TEST_F(CommonToolsDebugExtensionTest, NothingBelowTheLogLevel) {
    // The lines are logged at debug level, so raising the threshold to info drops them all.
    world().logger().SetLevel(engine::LogLevel::Info);
    DebugExtension::DrawCross(engine::Vector3::zero(), 1.0f);
    EXPECT_TRUE(logs().empty());
}

}  // namespace
}  // namespace Brenvale::CommonTools::Extensions
