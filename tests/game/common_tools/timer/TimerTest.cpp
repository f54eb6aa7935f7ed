// The countdown timer: its clocks, its events in order, and every change of state.

#include "game/common_tools/timer/Timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/support/WorldTest.h"

namespace Brenvale::CommonTools::Timer {
namespace {

using Clock = Timer::TimeScale;

// One event as a listener received it. The two numbers stay 0 for events that carry none, which
// lets whole sequences be compared.
struct Event {
    std::string kind;  // "launched", "updated", "over"
    float normalized = 0.0f;
    float left = 0.0f;
    int64_t frame = 0;

    // The frame is left out, because expected events are built without one; tests that care about
    // frames compare them separately.
    bool operator==(const Event& other) const {
        return kind == other.kind && normalized == other.normalized && left == other.left;
    }
};

std::ostream& operator<<(std::ostream& out, const Event& e) {
    out << e.kind;
    if (e.kind == "updated") {
        out << "(" << e.normalized << ", " << e.left << ")";
    }
    return out << "@" << e.frame;
}

Event L() {
    return {"launched"};
}
// The floats are compared exactly. That works because the steps behind them, 0.25 and 0.375, and
// their sums have exact binary values.
Event U(float normalized, float left) {
    return {"updated", normalized, left};
}
Event O() {
    return {"over"};
}

// Keeps one host object and one event list per test. Timers are added to the host through
// AddTimer, which records what they raise, and tests that call it in a loop destroy each timer so
// that it cannot add events to the next case.
class CommonToolsTimerTest : public engine::testing::WorldTest {
protected:
    engine::GameObject& object = Make("timer");
    std::vector<Event> events;

    // Adds a timer whose events are recorded; set-up runs before it is enabled.
    template <typename Configure>
    Timer& AddTimer(Configure configure) {
        // While the object is inactive the new timer is not enabled, so its settings and listeners
        // are in place before a start on enabling can happen.
        object.SetActive(false);
        Timer& timer = object.AddComponent<Timer>();
        configure(timer);
        // The recorder listens first, so an event is in the list before a listener added by the
        // test reacts to it.
        timer.Launched.AddListener([this] { Record({"launched"}); });
        timer.Updated.AddListener([this](float n, float l) { Record({"updated", n, l}); });
        timer.Over.AddListener([this] { Record({"over"}); });
        object.SetActive(true);
        return timer;
    }
    Timer& AddTimer(float duration, Clock clock = Clock::Scaled) {
        return AddTimer([&](Timer& t) {
            t.time = duration;
            t.timeScale = clock;
        });
    }
    void Record(Event e) {
        e.frame = engine::Time::frameCount();
        events.push_back(e);
    }
    int Count(const std::string& kind) const {
        int n = 0;
        for (const Event& e : events) {
            n += e.kind == kind ? 1 : 0;
        }
        return n;
    }
};

// Elapsed time and number of updates are checked apart, since a clock can stand still and still
// report: at time scale 0 the scaled clock advances 0 s in 10 updates, while the fixed clocks get
// no physics step and report nothing.
TEST_F(CommonToolsTimerTest, EachClockAdvancesInItsLoopByItsStep) {
    struct Case {
        const char* name;
        Clock clock;
        float timeScale;
        std::vector<float> frames;
        float elapsed;
        int updates;
    };
    const std::vector<float> tenFrames(10, 0.1f);  // 1 s of real time, 5 physics steps a frame
    // Ten frames of 0.1 s at half speed make 0.5 s of scaled time, which is 25 physics steps of
    // 0.02 s. The fixed clock counts 25 * 0.02 = 0.5 s, the fixed unscaled one 25 * 0.04 = 1 s.
    // The smoothed clock with frames of 0.1 and 0.3 counts 0.1 + 0.14 = 0.24 s.
    const Case cases[] = {
        {"scaled", Clock::Scaled, 1.0f, tenFrames, 1.0f, 10},
        {"scaled at half speed", Clock::Scaled, 0.5f, tenFrames, 0.5f, 10},
        {"scaled stands still at 0 but still reports", Clock::Scaled, 0.0f, tenFrames, 0.0f, 10},
        {"unscaled", Clock::Unscaled, 1.0f, tenFrames, 1.0f, 10},
        {"unscaled at half speed", Clock::Unscaled, 0.5f, tenFrames, 1.0f, 10},
        {"unscaled runs on at 0", Clock::Unscaled, 0.0f, tenFrames, 1.0f, 10},
        {"fixed, every physics step", Clock::Fixed, 1.0f, tenFrames, 1.0f, 50},
        {"fixed at half speed", Clock::Fixed, 0.5f, tenFrames, 0.5f, 25},
        {"fixed has no steps at 0", Clock::Fixed, 0.0f, tenFrames, 0.0f, 0},
        {"fixed unscaled", Clock::FixedUnscaled, 1.0f, tenFrames, 1.0f, 50},
        {"fixed unscaled at half speed", Clock::FixedUnscaled, 0.5f, tenFrames, 1.0f, 25},
        {"fixed unscaled has no steps at 0", Clock::FixedUnscaled, 0.0f, tenFrames, 0.0f, 0},
        {"fixed ignores the frame rate", Clock::Fixed, 1.0f, std::vector<float>(10, 0.01f), 0.1f,
         5},
        {"smooth", Clock::Smooth, 1.0f, tenFrames, 1.0f, 10},
        {"smooth at half speed", Clock::Smooth, 0.5f, tenFrames, 0.5f, 10},
        {"smooth at 0", Clock::Smooth, 0.0f, tenFrames, 0.0f, 10},
        // The smoothed step lags a change of frame length: 0.1, then 0.8 * 0.1 + 0.2 * 0.3.
        {"smooth lags a longer frame", Clock::Smooth, 1.0f, {0.1f, 0.3f}, 0.24f, 2},
        {"scaled follows a longer frame", Clock::Scaled, 1.0f, {0.1f, 0.3f}, 0.4f, 2},
        {"unknown clock counts as scaled", static_cast<Clock>(7), 0.5f, tenFrames, 0.5f, 10},
    };
    for (const Case& c : cases) {
        // Each case on a world of its own: the smoothed step carries the history of frames.
        engine::World fresh;
        fresh.logger().SetStderrEnabled(false);
        engine::GameObject& host = engine::GameObject::Create("host");
        Timer& timer = host.AddComponent<Timer>();
        // Far longer than the 1 s that the cases count at most, so the timer does not end and go
        // back to 0.
        timer.time = 100.0f;
        timer.timeScale = c.clock;
        int updates = 0;
        timer.Updated.AddListener([&updates](float, float) { ++updates; });
        engine::Time::SetTimeScale(c.timeScale);
        timer.Launch();
        for (float dt : c.frames) {
            fresh.Step(dt);
        }
        // The difference is the count so far; the tolerance covers the rounding of up to 50 added
        // steps.
        EXPECT_NEAR(timer.time - timer.TimeLeft(), c.elapsed, 1e-4f) << c.name;
        EXPECT_EQ(updates, c.updates) << c.name;
    }
}

TEST_F(CommonToolsTimerTest, FinalUpdateThenOverInTheSameStep) {
    struct Case {
        const char* name;
        float step;
        std::vector<Event> expected;
    };
    // A step of 0.375 brings a 1 s timer to 1.125 on the third frame, and the last update reports
    // that with -0.125 left.
    const Case cases[] = {
        {"steps that land on the end",
         0.25f,
         {L(), U(0.25f, 0.75f), U(0.5f, 0.5f), U(0.75f, 0.25f), U(1.0f, 0.0f), O()}},
        {"a last step past the end is not clamped",
         0.375f,
         {L(), U(0.375f, 0.625f), U(0.75f, 0.25f), U(1.125f, -0.125f), O()}},
    };
    for (const Case& c : cases) {
        events.clear();
        Timer& timer = AddTimer(1.0f);
        timer.Launch();
        // Six frames are more than either case needs, so an event after Over would show up.
        StepFrames(6, c.step);
        EXPECT_EQ(events, c.expected) << c.name;
        ASSERT_GE(events.size(), 2u);
        // The comparison above ignores frames, so it is checked here that the last update and Over
        // share one; the size check before it keeps the index in range.
        EXPECT_EQ(events.back().frame, events[events.size() - 2].frame) << c.name;
        EXPECT_EQ(timer.TimeLeft(), 1.0f) << c.name << ": a finished timer stands at zero";
        engine::Object::DestroyImmediate(&timer);
    }
}

TEST_F(CommonToolsTimerTest, OverListenerSeesTheTimerAlreadyResetAndMayRelaunch) {
    Timer& timer = AddTimer(0.5f);
    float leftSeenByOver = -1.0f;
    timer.Over.AddListener([&] {
        leftSeenByOver = timer.TimeLeft();
        // Relaunches once; without the condition the timer would start over at each end.
        if (Count("over") == 1) {
            timer.Relaunch();
        }
    });
    timer.Launch();
    StepFrames(6, 0.25f);
    EXPECT_EQ(leftSeenByOver, 0.5f);
    // The relaunch inside Over raises Launched at once, after Over itself, and counting starts
    // with the next frame.
    EXPECT_EQ(events, (std::vector<Event>{L(), U(0.5f, 0.25f), U(1.0f, 0.0f), O(), L(),
                                          U(0.5f, 0.25f), U(1.0f, 0.0f), O()}));
}

TEST_F(CommonToolsTimerTest, PauseKeepsTheCountAndLaunchResumesIt) {
    Timer& timer = AddTimer(1.0f);
    timer.Launch();
    StepFrames(2, 0.25f);
    timer.Pause();
    StepFrames(3, 0.25f);
    EXPECT_EQ(timer.TimeLeft(), 0.5f);
    // Two frames brought the count to 0.5 and the three paused ones raised nothing, so the resumed
    // count goes on to 0.75.
    timer.Launch();
    StepFrames(1, 0.25f);
    EXPECT_EQ(events,
              (std::vector<Event>{L(), U(0.25f, 0.75f), U(0.5f, 0.5f), L(), U(0.75f, 0.25f)}));
}

TEST_F(CommonToolsTimerTest, LaunchingTwiceRaisesLaunchedTwiceAndKeepsCounting) {
    Timer& timer = AddTimer(1.0f);
    timer.Launch();
    StepFrames(1, 0.25f);
    // The second Launch raises its event but leaves the count at 0.25, so the next update is at
    // 0.5; Relaunch would start from 0.
    timer.Launch();
    StepFrames(1, 0.25f);
    EXPECT_EQ(events, (std::vector<Event>{L(), U(0.25f, 0.75f), L(), U(0.5f, 0.5f)}));
}

TEST_F(CommonToolsTimerTest, OperationsWhileRunning) {
    struct Case {
        const char* name;
        void (*act)(Timer&);
        std::vector<Event> afterAct;  // events from the act and the next step
    };
    const Case cases[] = {
        {"relaunch restarts from zero with an event",
         [](Timer& t) { t.Relaunch(); },
         {L(), U(0.25f, 0.75f)}},
        {"reset restarts from zero silently", [](Timer& t) { t.Reset(); }, {U(0.25f, 0.75f)}},
        {"stop goes idle silently", [](Timer& t) { t.Stop(); }, {}},
        {"pause goes quiet", [](Timer& t) { t.Pause(); }, {}},
        {"disable goes idle silently", [](Timer& t) { t.SetEnabled(false); }, {}},
        {"deactivating the object goes idle silently",
         [](Timer& t) { t.gameObject().SetActive(false); },
         {}},
    };
    for (const Case& c : cases) {
        object.SetActive(true);
        Timer& timer = AddTimer(1.0f);
        timer.Launch();
        StepFrames(2, 0.25f);
        // Drops the launch and the two updates, so what remains comes from the act and the frame
        // after it. The count stands at 0.5 here: an update at 0.25 means a restart, one at 0.75
        // would mean that it went on.
        events.clear();
        c.act(timer);
        StepFrames(1, 0.25f);
        EXPECT_EQ(events, c.afterAct) << c.name;
        engine::Object::DestroyImmediate(&timer);
    }
}

TEST_F(CommonToolsTimerTest, StopAndDisableGoBackToZeroButPauseDoesNot) {
    struct Case {
        const char* name;
        void (*act)(Timer&);
        // Half of the 1 s is used up when the act runs, so 1.0 means back to zero and 0.5 means
        // the count was kept.
        float timeLeft;
    };
    const Case cases[] = {
        {"stop", [](Timer& t) { t.Stop(); }, 1.0f},
        {"disable", [](Timer& t) { t.SetEnabled(false); }, 1.0f},
        {"pause", [](Timer& t) { t.Pause(); }, 0.5f},
        {"reset", [](Timer& t) { t.Reset(); }, 1.0f},
    };
    for (const Case& c : cases) {
        Timer& timer = AddTimer(1.0f);
        timer.Launch();
        StepFrames(2, 0.25f);
        c.act(timer);
        EXPECT_EQ(timer.TimeLeft(), c.timeLeft) << c.name;
        engine::Object::DestroyImmediate(&timer);
    }
}

TEST_F(CommonToolsTimerTest, StartsByItselfAfterTheDelayNeverInsideTheEnablingCall) {
    struct Case {
        const char* name;
        float delay;
        // Frames from enabling to Launched: 0.6 s at 0.25 s a frame is 2.4 frames, so 3.
        int launchFrame;
    };
    const Case cases[] = {
        {"no delay still waits for the first frame", 0.0f, 1},
        {"half a second at 0.25 s frames", 0.5f, 2},
        {"a delay between frames rounds up", 0.6f, 3},
    };
    for (const Case& c : cases) {
        events.clear();
        const int64_t base = engine::Time::frameCount();
        Timer& timer = AddTimer([&](Timer& t) {
            t.time = 1.0f;
            t.startOnEnabled = true;
            t.SetDelay(c.delay);
        });
        EXPECT_TRUE(events.empty()) << c.name;
        StepFrames(c.launchFrame + 1, 0.25f);
        // The start comes in the routine phase after Update, so the count begins next frame.
        EXPECT_EQ(events, (std::vector<Event>{L(), U(0.25f, 0.75f)})) << c.name;
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].frame - base, c.launchFrame) << c.name;
        engine::Object::DestroyImmediate(&timer);
    }
}

TEST_F(CommonToolsTimerTest, DelayRunsOnScaledTimeWhateverTheClock) {
    struct Case {
        const char* name;
        Clock clock;
    };
    const Case cases[] = {{"scaled", Clock::Scaled}, {"unscaled", Clock::Unscaled}};
    for (const Case& c : cases) {
        events.clear();
        // Stopped before the timer is enabled, so none of the delay has run. The 20 frames then
        // pass 5 s of real time, ten times the delay, without a start, for the unscaled clock too.
        engine::Time::SetTimeScale(0.0f);
        Timer& timer = AddTimer([&](Timer& t) {
            t.timeScale = c.clock;
            t.startOnEnabled = true;
            t.delay = 0.5f;
        });
        StepFrames(20, 0.25f);
        EXPECT_TRUE(events.empty()) << c.name << ": the start waits while time stands still";
        engine::Time::SetTimeScale(1.0f);
        StepFrames(2, 0.25f);
        EXPECT_EQ(Count("launched"), 1) << c.name;
        engine::Object::DestroyImmediate(&timer);
    }
}

TEST_F(CommonToolsTimerTest, PendingDelayedStart) {
    struct Case {
        const char* name;
        void (*act)(Timer&);
        std::vector<Event> expected;  // over 4 frames of 0.25 s with a 0.5 s delay
    };
    const Case cases[] = {
        {"stop cancels it", [](Timer& t) { t.Stop(); }, {}},
        {"disable cancels it", [](Timer& t) { t.SetEnabled(false); }, {}},
        // Launched at once, counting for two frames, then the delayed start restarts the count.
        {"launch starts at once and the delay restarts it later",
         [](Timer& t) { t.Launch(); },
         {L(), U(0.25f, 0.75f), U(0.5f, 0.5f), L(), U(0.25f, 0.75f), U(0.5f, 0.5f)}},
    };
    for (const Case& c : cases) {
        events.clear();
        Timer& timer = AddTimer([&](Timer& t) {
            t.time = 1.0f;
            t.startOnEnabled = true;
            t.delay = 0.5f;
        });
        c.act(timer);
        // 1 s in total, twice the delay, so a start that was not cancelled would appear.
        StepFrames(4, 0.25f);
        EXPECT_EQ(events, c.expected) << c.name;
        engine::Object::DestroyImmediate(&timer);
    }
}

TEST_F(CommonToolsTimerTest, ReachingTheEndCancelsAPendingDelayedStart) {
    Timer& timer = AddTimer([&](Timer& t) {
        t.time = 0.25f;
        t.startOnEnabled = true;
        t.delay = 1.0f;
    });
    timer.Launch();
    // The timer ends on the first frame; the delayed start would come after 1 s, on frame 4, and 8
    // frames pass without it.
    StepFrames(8, 0.25f);
    EXPECT_EQ(events, (std::vector<Event>{L(), U(1.0f, 0.0f), O()}));
}

TEST_F(CommonToolsTimerTest, ReenablingStartsAfreshAfterTheDelay) {
    Timer& timer = AddTimer([&](Timer& t) {
        t.time = 1.0f;
        t.startOnEnabled = true;
        t.delay = 0.25f;
    });
    StepFrames(3, 0.25f);
    // By now the timer has launched on frame 1 and counted for two frames; after re-enabling it
    // waits its delay again and counts from 0.
    timer.SetEnabled(false);
    events.clear();
    timer.SetEnabled(true);
    EXPECT_TRUE(events.empty());
    StepFrames(2, 0.25f);
    EXPECT_EQ(events, (std::vector<Event>{L(), U(0.25f, 0.75f)}));
}

TEST_F(CommonToolsTimerTest, ZeroDurationEndsOnTheFirstStep) {
    struct Case {
        const char* name;
        float timeScale;
        bool nan;
    };
    const Case cases[] = {{"a step of time gives infinity", 1.0f, false},
                          {"a step of nothing gives NaN", 0.0f, true}};
    for (const Case& c : cases) {
        events.clear();
        engine::Time::SetTimeScale(c.timeScale);
        Timer& timer = AddTimer(0.0f);
        timer.Launch();
        // Even with time standing still the timer ends, since a count of 0 already reaches a
        // duration of 0.
        StepFrames(3, 0.25f);
        ASSERT_EQ(events.size(), 3u) << c.name;
        EXPECT_EQ(events[1].kind, "updated");
        // The fraction is the count divided by the duration: 0.25 / 0 is infinity, 0 / 0 is NaN.
        // The event is checked field by field because NaN equals nothing, itself included.
        EXPECT_EQ(std::isnan(events[1].normalized), c.nan) << c.name;
        EXPECT_EQ(std::isinf(events[1].normalized), !c.nan) << c.name;
        EXPECT_EQ(events[2].kind, "over");
        engine::Object::DestroyImmediate(&timer);
    }
}

TEST_F(CommonToolsTimerTest, ListenerDestroyingTheTimerEndsTheStepQuietly) {
    Timer& timer = AddTimer(0.25f);
    // The recorder has already stored the update when this runs. The duration is reached in the
    // same step, yet Over must not follow on the destroyed timer.
    timer.Updated.AddListener([&timer](float, float) { engine::Object::DestroyImmediate(&timer); });
    timer.Launch();
    StepFrames(2, 0.25f);
    EXPECT_EQ(events, (std::vector<Event>{L(), U(1.0f, 0.0f)}));
}

TEST_F(CommonToolsTimerTest, IdleTimerDoesNothing) {
    AddTimer(1.0f);
    StepFrames(10, 0.25f);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Brenvale::CommonTools::Timer
