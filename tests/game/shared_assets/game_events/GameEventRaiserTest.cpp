// Event raisers: the schedule on the scaled and unscaled clocks, thresholds, once, delays.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "engine/core/Time.h"
#include "game/shared_assets/game_events/GameEvent.h"
#include "game/shared_assets/game_events/GameEventListener.h"
#include "game/shared_assets/game_events/GameEventRaiser.h"
#include "game/shared_assets/game_events/IntGameEvent.h"
#include "game/shared_assets/game_events/IntGameEventListener.h"
#include "game/shared_assets/game_events/raisers/GameEventRaiser.h"
#include "tests/game/shared_assets/TestAccess.h"
#include "tests/support/WorldTest.h"

namespace Brenvale::SharedAssets::GameEvents {
namespace {

using Raiser = Scripts::GameEvents::Raisers::GameEventRaiser;
using testing::AddConfigured;
using testing::OwnedAsset;

// Settings of a raiser, all off by default, so that a case names just what it uses. The cases fill
// it with designated initializers, which must follow the order of the fields here; a field moved
// to another place breaks the cases that use it.
struct Schedule {
    bool onAwake = false;
    bool onStart = false;
    bool onInterval = false;
    float interval = 0.0f;
    bool autoStart = false;
    bool delay = false;
    float delaySeconds = 0.0f;
    bool threshold = false;
    int thresholdValue = 0;
    bool scaled = false;
    bool once = false;
};

// Copies every setting into the raiser through the member pointers of TestAccess, wrapping
// interval, delay, threshold and clock choice as constant references. It has to run inside the
// AddConfigured callback: a raise at creation is decided as the raiser wakes, so settings written
// later would miss it.
void Apply(AbstractGameEventRaiser& raiser, const Schedule& s) {
    raiser.*TestAccess::raiseOnAwake = s.onAwake;
    raiser.*TestAccess::raiseOnStart = s.onStart;
    raiser.*TestAccess::raiseOnInterval = s.onInterval;
    raiser.*TestAccess::raiseInterval = References::FloatReference(s.interval);
    raiser.*TestAccess::autoStartInterval = s.autoStart;
    raiser.*TestAccess::delayRaising = s.delay;
    raiser.*TestAccess::raiseDelay = References::FloatReference(s.delaySeconds);
    raiser.*TestAccess::raiseAfterThreshold = s.threshold;
    raiser.*TestAccess::counterRaiseThreshold = References::IntReference(s.thresholdValue);
    raiser.*TestAccess::scaledTime = References::BoolReference(s.scaled);
    raiser.*TestAccess::raiseOnce = s.once;
}

// One row of the schedule table. The raiser is created at unscaled time 0 and frame k then runs at
// k * frameLength, while an action placed before frame k still sees the reading of frame k - 1.
// With frames of 0.25, an action before frame 3 that raises at once is recorded at 0.5.
struct ScheduleCase {
    const char* name;
    Schedule schedule;
    // In force from before the raiser is created. It slows or stops only the scaled clock;
    // frameLength is real time, so the expected readings keep advancing even at scale 0.
    float timeScale;
    float frameLength;
    int frames;
    // Runs before frame k (1-based) is stepped.
    std::function<void(AbstractGameEventRaiser&, int k)> beforeFrame;
    // Unscaled clock readings at each raise; 0 is the raiser's creation.
    std::vector<float> expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const ScheduleCase& c, std::ostream* os) {
    *os << c.name;
}

// Builds a beforeFrame callback from pairs of frame number and action. Frames without a pair do
// nothing, and several pairs for one frame run in list order. The returned lambda holds its own
// copy of the pairs, because the parameter is gone by the time the test calls it.
std::function<void(AbstractGameEventRaiser&, int)> At(
    std::vector<std::pair<int, std::function<void(AbstractGameEventRaiser&)>>> actions) {
    return [actions](AbstractGameEventRaiser& raiser, int k) {
        for (const auto& [frame, action] : actions) {
            if (frame == k) {
                action(raiser);
            }
        }
    };
}
// Counts once; in threshold mode the raise happens inside this call if the count suffices, so it
// carries the reading of the frame before.
const auto kIncrement = [](AbstractGameEventRaiser& r) { r.IncrementCounter(); };
const auto kStartInterval = [](AbstractGameEventRaiser& r) { r.StartInterval(); };
const auto kStopInterval = [](AbstractGameEventRaiser& r) { r.StopInterval(); };
const auto kDisable = [](AbstractGameEventRaiser& r) { r.SetEnabled(false); };
const auto kEnable = [](AbstractGameEventRaiser& r) { r.SetEnabled(true); };
// Calls the event directly, past the conditions of the schedule, the way a scene binding would.
const auto kRaiseNow = [](AbstractGameEventRaiser& r) { r.RaiseEvent(); };
// Changes the global clock and ignores the raiser, which is there only to fit the action type.
const auto kTimeScaleOne = [](AbstractGameEventRaiser&) { engine::Time::SetTimeScale(1.0f); };

// Joins a raiser and a recording listener through one event, so that a test can compare the list
// of raise times with what the schedule should give.
class SharedAssetsGameEventRaiserTest : public engine::testing::WorldTest {
protected:
    // The listener is set up here, before a test can make a raiser, because a raiser may raise
    // during its own creation and that raise would otherwise go unheard. The event and the list of
    // times are members, so both exist before this body runs.
    SharedAssetsGameEventRaiserTest() {
        auto& listener = AddConfigured<GameEventListener<>>(
            Make("listener"), [&](auto& l) { l.*TestAccess::listenerEvent = event.ref(); });
        // Takes the unscaled reading so that times stay comparable between time scales and still
        // differ when the scaled clock stands still.
        listener.response.AddListener(
            [this] { raiseTimes.push_back(engine::Time::unscaledTime()); });
    }

    // Sets schedule and event in one callback, before the raiser wakes, so that a raise at time 0
    // already has an event to go to. Changes made to the returned raiser count only for later
    // requests.
    Raiser& MakeRaiser(const Schedule& schedule) {
        return AddConfigured<Raiser>(Make("raiser"), [&](Raiser& r) {
            Apply(r, schedule);
            r.*TestAccess::raiserEvent = event.ref();
        });
    }

    OwnedAsset<GameEvent<>> event{"Tick"};
    std::vector<float> raiseTimes;
};

class SharedAssetsRaiserScheduleTest : public SharedAssetsGameEventRaiserTest,
                                       public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(SharedAssetsRaiserScheduleTest, RaisesAtTheExpectedTimes) {
    const ScheduleCase& c = GetParam();
    // Has to come before MakeRaiser: a delay requested at creation is divided by the scale in
    // force at that moment.
    engine::Time::SetTimeScale(c.timeScale);
    Raiser& raiser = MakeRaiser(c.schedule);
    for (int k = 1; k <= c.frames; ++k) {
        // Cases that pass {} hold an empty std::function, and calling one throws
        // std::bad_function_call.
        if (c.beforeFrame) {
            c.beforeFrame(raiser, k);
        }
        StepFrames(1, c.frameLength);
    }
    // Exact comparison works because the frame lengths used, 0.25, 0.5 and 0.75, and their sums
    // have exact float values. Comparing whole lists also catches a raise too many.
    EXPECT_EQ(raiseTimes, c.expected);
}

// An auto-started period begins on the first frame, not at creation. With frames of 0.75 and a
// period of 1, the tick starts at 0.75; at 1.5 only 0.75 has passed, at 2.25 it is 1.5, so the
// raise comes there and the tick moves to 2.25, giving 3.75 next. A delay runs on scaled time in
// either clock mode; the scaled mode only lengthens it by the division, which at scale 0 gives
// infinity and stays so after the scale returns to 1. The names become test name suffixes, so they
// must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Schedules, SharedAssetsRaiserScheduleTest,
    ::testing::Values(
        ScheduleCase{"AtCreation", {.onAwake = true}, 1.0f, 0.25f, 4, {}, {0.0f}},
        ScheduleCase{"AtCreationAndFirstFrame",
                     {.onAwake = true, .onStart = true},
                     1.0f,
                     0.25f,
                     4,
                     {},
                     {0.0f, 0.25f}},
        ScheduleCase{"OnceKeepsOnlyTheCreationRaise",
                     {.onAwake = true, .onStart = true, .once = true},
                     1.0f,
                     0.25f,
                     4,
                     {},
                     {0.0f}},
        // The next period counts from the frame that raised, not from when it fell due.
        ScheduleCase{"PeriodCountsFromTheRaisingFrame",
                     {.onInterval = true, .interval = 1.0f, .autoStart = true},
                     1.0f,
                     0.75f,
                     7,
                     {},
                     {2.25f, 3.75f, 5.25f}},
        ScheduleCase{"PeriodWaitsForStartInterval",
                     {.onInterval = true, .interval = 1.0f},
                     1.0f,
                     0.25f,
                     21,
                     At({{4, kStartInterval}, {12, kStopInterval}, {17, kStartInterval}}),
                     {1.75f, 2.75f, 5.0f}},
        ScheduleCase{"StartIntervalWithoutPeriodicRaisingRaisesNothing",
                     {.interval = 1.0f},
                     1.0f,
                     0.25f,
                     12,
                     At({{2, kStartInterval}}),
                     {}},
        ScheduleCase{"ZeroPeriodRaisesEveryFrame",
                     {.onInterval = true, .interval = 0.0f, .autoStart = true},
                     1.0f,
                     0.25f,
                     3,
                     {},
                     {0.25f, 0.5f, 0.75f}},
        ScheduleCase{"DisabledRaiserResumesAgainstTheOldTick",
                     {.onInterval = true, .interval = 1.0f, .autoStart = true},
                     1.0f,
                     0.25f,
                     14,
                     At({{2, kDisable}, {10, kEnable}}),
                     {2.5f, 3.5f}},
        ScheduleCase{"ThresholdRaisesFromTheThirdCountOn",
                     {.threshold = true, .thresholdValue = 3},
                     1.0f,
                     0.25f,
                     4,
                     At({{1, kIncrement}, {2, kIncrement}, {3, kIncrement}, {4, kIncrement}}),
                     {0.5f, 0.75f}},
        ScheduleCase{"ThresholdOnce",
                     {.threshold = true, .thresholdValue = 3, .once = true},
                     1.0f,
                     0.25f,
                     4,
                     At({{1, kIncrement}, {2, kIncrement}, {3, kIncrement}, {4, kIncrement}}),
                     {0.5f}},
        ScheduleCase{"CreationRequestRefusedBelowThreshold",
                     {.onAwake = true, .threshold = true, .thresholdValue = 1},
                     1.0f,
                     0.25f,
                     4,
                     At({{3, kIncrement}}),
                     {0.5f}},
        // Once the period elapsed every frame requests and is refused; the count that reaches
        // the threshold raises at once and restarts the period.
        ScheduleCase{"ThresholdWithARunningPeriod",
                     {.onInterval = true,
                      .interval = 0.5f,
                      .autoStart = true,
                      .threshold = true,
                      .thresholdValue = 2},
                     1.0f,
                     0.25f,
                     8,
                     At({{6, kIncrement}, {7, kIncrement}}),
                     {1.5f, 2.0f}},
        ScheduleCase{
            "DelayedOnceRefusesRequestsDuringTheWait",
            {.onAwake = true, .onStart = true, .delay = true, .delaySeconds = 1.0f, .once = true},
            1.0f,
            0.25f,
            12,
            {},
            {1.0f}},
        ScheduleCase{"EachDelayedRequestWaitsOnItsOwn",
                     {.onInterval = true,
                      .interval = 1.0f,
                      .autoStart = true,
                      .delay = true,
                      .delaySeconds = 3.0f},
                     1.0f,
                     0.5f,
                     14,
                     {},
                     {4.5f, 5.5f, 6.5f}},
        ScheduleCase{"ZeroDelayStillWaitsAFrame",
                     {.onAwake = true, .delay = true, .delaySeconds = 0.0f},
                     1.0f,
                     0.25f,
                     3,
                     {},
                     {0.25f}},
        // On the scaled clock the delay is divided by the scale and then waited in scaled time:
        // 1 / 0.5 = 2 scaled seconds, 4 real ones.
        ScheduleCase{"ScaledDelayAtHalfSpeed",
                     {.onAwake = true, .delay = true, .delaySeconds = 1.0f, .scaled = true},
                     0.5f,
                     0.25f,
                     20,
                     {},
                     {4.0f}},
        ScheduleCase{"UnscaledDelayAtHalfSpeed",
                     {.onAwake = true, .delay = true, .delaySeconds = 1.0f},
                     0.5f,
                     0.25f,
                     20,
                     {},
                     {2.0f}},
        ScheduleCase{"ScaledDelayAtZeroScaleNeverEnds",
                     {.onAwake = true, .delay = true, .delaySeconds = 1.0f, .scaled = true},
                     0.0f,
                     0.25f,
                     40,
                     At({{5, kTimeScaleOne}}),
                     {}},
        ScheduleCase{"UnscaledDelayWaitsForScaledTimeToAdvance",
                     {.onAwake = true, .delay = true, .delaySeconds = 1.0f},
                     0.0f,
                     0.25f,
                     12,
                     At({{5, kTimeScaleOne}}),
                     {2.0f}},
        ScheduleCase{"ScaledPeriodStandsStillAtZeroScale",
                     {.onInterval = true, .interval = 1.0f, .autoStart = true, .scaled = true},
                     0.0f,
                     0.25f,
                     20,
                     {},
                     {}},
        ScheduleCase{"UnscaledPeriodRunsAtZeroScale",
                     {.onInterval = true, .interval = 1.0f, .autoStart = true},
                     0.0f,
                     0.25f,
                     10,
                     {},
                     {1.25f, 2.25f}},
        ScheduleCase{"BoundRaiseEventBypassesOnce",
                     {.onAwake = true, .onStart = true, .once = true},
                     1.0f,
                     0.25f,
                     4,
                     At({{3, kRaiseNow}}),
                     {0.0f, 0.5f}}),
    [](const ::testing::TestParamInfo<ScheduleCase>& c) { return c.param.name; });

TEST_F(SharedAssetsGameEventRaiserTest, RaiseEventLeavesTheScheduleStateAlone) {
    Raiser& raiser = MakeRaiser({.onInterval = true, .interval = 10.0f, .autoStart = true});
    // Two frames let the interval start and take its tick. The period of 10 is far longer than the
    // 0.5 stepped, so the single raise counted below can only be the direct one.
    StepFrames(2, 0.25f);
    const float tick = raiser.*TestAccess::lastIntervalTick;
    raiser.RaiseEvent();
    EXPECT_EQ(raiseTimes.size(), 1u);
    // The direct raise neither uses up "once" nor moves the tick nor stops the interval. That is
    // why the case BoundRaiseEventBypassesOnce above sees raises at both 0 and 0.5.
    EXPECT_FALSE(raiser.*TestAccess::raised);
    EXPECT_EQ(raiser.*TestAccess::lastIntervalTick, tick);
    EXPECT_TRUE(raiser.*TestAccess::intervalStarted);
}

TEST_F(SharedAssetsGameEventRaiserTest, CounterCountsOutsideThresholdMode) {
    // With every setting off nothing can raise, yet the counter has to advance, here to 2.
    Raiser& raiser = MakeRaiser({});
    raiser.IncrementCounter();
    raiser.IncrementCounter();
    EXPECT_EQ(raiser.*TestAccess::counter, 2);
    EXPECT_TRUE(raiseTimes.empty());
}

TEST_F(SharedAssetsGameEventRaiserTest, ThresholdFollowsABoundVariable) {
    OwnedAsset<Variables::IntVariable> threshold;
    threshold->SetValue(5);
    Raiser& raiser = MakeRaiser({.threshold = true});
    // Replaces the constant 0 that MakeRaiser wrote, before the first count; against that 0 the
    // first increment would already raise.
    raiser.*TestAccess::counterRaiseThreshold = References::IntReference(threshold.ref());
    raiser.IncrementCounter();
    EXPECT_TRUE(raiseTimes.empty());
    // The variable is read again at each count rather than remembered: count 1 fell short of 5,
    // and count 2 meets the lowered threshold of 2.
    threshold->SetValue(2);
    raiser.IncrementCounter();
    EXPECT_EQ(raiseTimes.size(), 1u);
}

TEST_F(SharedAssetsGameEventRaiserTest, RaiserWithoutEventDoesNothing) {
    // Bypasses MakeRaiser, which would set the event. The raise at creation then finds none and
    // has to stay silent; unlike a listener without an event, the raiser logs no error.
    AddConfigured<Raiser>(Make("raiser"), [](Raiser& r) { Apply(r, {.onAwake = true}); });
    EXPECT_TRUE(logs().empty());
}

TEST_F(SharedAssetsGameEventRaiserTest, DestroyingTheRaiserDropsPendingDelayedRaises) {
    Raiser& raiser = MakeRaiser({.onAwake = true, .delay = true, .delaySeconds = 1.0f});
    // Half of the one-second delay has passed here, so the raise is still pending when the object
    // is destroyed.
    StepFrames(2, 0.25f);
    engine::Object::Destroy(&raiser.gameObject());
    // Runs the clock on to 2.5, well past the 1.0 at which the pending raise would have come.
    StepFrames(8, 0.25f);
    EXPECT_TRUE(raiseTimes.empty());
}

// Closes the typed raiser for int so that a test can create it as a component.
class CountRaiser : public GameEventRaiser<int> {
public:
    // Sets the event together with the value that goes out with each raise. Call it while the
    // raiser is being configured, because a raise at creation would otherwise find neither.
    void Use(const engine::Ref<IntGameEvent>& e, int value) {
        gameEvent = e;
        this->*TestAccess::typedRaiserParam<int> = value;
    }
};

TEST_F(SharedAssetsGameEventRaiserTest, TypedRaiserRaisesWithItsParameter) {
    OwnedAsset<IntGameEvent> scored{"Scored"};
    std::vector<int> received;
    auto& listener = AddConfigured<IntGameEventListener>(Make("l"), [&](auto& l) {
        l.*TestAccess::typedListenerEvent<IntGameEventListener> = scored.ref();
    });
    listener.response.AddListener([&](int v) { received.push_back(v); });
    AddConfigured<CountRaiser>(Make("raiser"), [&](CountRaiser& r) {
        // onStart waits for the first frame, unlike onAwake, so the list is still empty right
        // after creation and holds a single 7 after one step.
        Apply(r, {.onStart = true});
        r.Use(scored.ref(), 7);
    });
    EXPECT_TRUE(received.empty());
    StepFrames(1);
    EXPECT_EQ(received, (std::vector<int>{7}));
}

}  // namespace
}  // namespace Brenvale::SharedAssets::GameEvents
