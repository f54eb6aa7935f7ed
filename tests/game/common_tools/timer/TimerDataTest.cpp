// The timer as scene data configures it: fields by name, the clock by member name, and its
// operations bound to other timers' events.

#include <gtest/gtest.h>

#include "game/common_tools/timer/Timer.h"
#include "tests/support/WorldTest.h"

namespace Brenvale::CommonTools::Timer {
namespace {

// Builds scenes from JSON and looks their timers up by object name, so the tests see the fields as
// the loader set them.
class CommonToolsTimerDataTest : public engine::testing::WorldTest {
protected:
    // The object must exist and carry a Timer, because both lookups are dereferenced.
    Timer& Named(engine::Scene scene, const char* name) {
        engine::GameObject* object = FindInScene(scene, name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<Timer>();
    }
};

TEST_F(CommonToolsTimerDataTest, FieldsAndClockReadFromData) {
    const engine::Scene scene = BuildScene(R"({"objects": [
      {"name": "a", "components": [{"type": "Timer", "fields": {
        "time": 2.5, "timeScale": "FixedUnscaled", "startOnEnabled": true, "delay": 0.75}}]},
      {"name": "b", "components": [{"type": "Timer", "fields": {"timeScale": 4}}]},
      {"name": "c", "components": [{"type": "Timer"}]}]})");

    const Timer& a = Named(scene, "a");
    EXPECT_EQ(a.time, 2.5f);
    EXPECT_EQ(a.timeScale, Timer::TimeScale::FixedUnscaled);
    EXPECT_TRUE(a.startOnEnabled);
    EXPECT_EQ(a.delay, 0.75f);
    // A clock can also be given as a number: 4 is Smooth, so reordering the enum would change the
    // meaning of such data.
    EXPECT_EQ(Named(scene, "b").timeScale, Timer::TimeScale::Smooth);
    // No fields in the data, so these are the component's defaults.
    const Timer& c = Named(scene, "c");
    EXPECT_EQ(c.time, 5.0f);
    EXPECT_EQ(c.timeScale, Timer::TimeScale::Scaled);
    EXPECT_FALSE(c.startOnEnabled);
    EXPECT_EQ(c.delay, 0.0f);
}

TEST_F(CommonToolsTimerDataTest, OperationsBindToEvents) {
    // a ends after one frame; its Over sets b's duration and delay, then relaunches b and
    // launches c; c's Launched pauses it again at once.
    const engine::Scene scene = BuildScene(R"({"objects": [
      {"id": "a", "name": "a", "components": [{"type": "Timer", "fields": {
        "time": 0.25,
        "Over": {"calls": [
          {"target": {"object": "b", "component": "Timer"}, "method": "Time", "arg": 2},
          {"target": {"object": "b", "component": "Timer"}, "method": "Delay", "arg": 1.5},
          {"target": {"object": "b", "component": "Timer"}, "method": "Relaunch"},
          {"target": {"object": "c", "component": "Timer"}, "method": "Launch"}]}}}]},
      {"id": "b", "name": "b", "components": [{"type": "Timer"}]},
      {"id": "c", "name": "c", "components": [{"type": "Timer", "fields": {
        "Launched": {"calls": [
          {"target": {"object": "c", "component": "Timer"}, "method": "Pause"}]}}}]}]})");
    Timer& a = Named(scene, "a");
    Timer& b = Named(scene, "b");
    Timer& c = Named(scene, "c");

    a.Launch();
    // One frame of 0.25 s is a's whole duration, so Over is raised here and its calls run within
    // this step.
    StepFrames(1, 0.25f);
    EXPECT_EQ(b.Time(), 2.0f);
    // The delay is just stored: Relaunch does not wait for it, as b has begun to count 0.5 s later
    // despite a delay of 1.5.
    EXPECT_EQ(b.delay, 1.5f);
    StepFrames(2, 0.25f);
    EXPECT_LT(b.TimeLeft(), 2.0f) << "b runs";
    // Pause keeps the count, which was still 0, so the whole default duration of 5 s is left.
    EXPECT_EQ(c.TimeLeft(), 5.0f) << "c was paused as it launched";
}

TEST_F(CommonToolsTimerDataTest, UnknownClockNameIsADataError) {
    // The errors are collected here, and the first one must name the field at fault.
    engine::DataErrors errors;
    BuildScene(R"({"objects": [{"name": "a", "components": [{"type": "Timer", "fields": {
        "timeScale": "Realtime"}}]}]})",
               &errors);
    // Has to stop the test, as there is no front() to read in an empty list.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().Format().find("timeScale"), std::string::npos)
        << errors.front().Format();
}

}  // namespace
}  // namespace Brenvale::CommonTools::Timer
