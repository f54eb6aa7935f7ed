// Timed routines: when each wait resumes, and when routines stop.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/routines/Routine.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Small routines record their progress through pointers to the tests' local variables, while a
// Host component starts them and StepFrames moves the world on. Starting a routine runs it to its
// first wait within the call; after that it moves only when frames are stepped. The counters must
// therefore outlive any routine that may still resume, so a routine that has not ended is stopped
// before its counter goes out of scope and further frames run.
class Host : public Component {};

Routine WaitThenMark(float seconds, int* marks, bool realtime) {
    if (realtime) {
        co_await WaitForSecondsRealtime{seconds};
    } else {
        co_await WaitForSeconds{seconds};
    }
    // Reached only after the wait has resumed, so a count of 0 means that the routine is still
    // waiting.
    ++*marks;
}

Routine CountFrames(int* frames) {
    // Has no end of its own. The count is 1 from the start call plus 1 for each frame in which the
    // routine was resumed.
    for (;;) {
        ++*frames;
        co_await NextFrame{};
    }
}

class RoutineTest : public testing::WorldTest {
protected:
    // Initialised after the WorldTest base is constructed, so the world that Make needs already
    // exists.
    Host& host = Make("host").AddComponent<Host>();
};

struct WaitCase {
    const char* name;
    float seconds;
    bool realtime;
    float timeScale;
    int framesToStep;
    int expectedMarks;
};

TEST_F(RoutineTest, WaitsResumeByTheirClock) {
    // At 60 frames per second 0.5 s is 30 frames. At half speed each frame adds only 1/120 s of
    // scaled time, so the wait takes 60 frames and must still be pending at 59. At scale 0 even
    // 600 frames add nothing to the scaled clock, while the realtime wait is done after its 30.
    const WaitCase cases[] = {
        {"scaled 0.5 s at 60 fps resumes on frame 30", 0.5f, false, 1.0f, 30, 1},
        {"scaled 0.5 s not before frame 30", 0.5f, false, 1.0f, 29, 0},
        {"scaled wait at half speed takes twice as long", 0.5f, false, 0.5f, 59, 0},
        {"scaled wait at half speed", 0.5f, false, 0.5f, 60, 1},
        {"scaled wait stands still at time scale 0", 0.5f, false, 0.0f, 600, 0},
        {"realtime wait runs on at time scale 0", 0.5f, true, 0.0f, 30, 1},
        {"zero-second wait still waits a frame", 0.0f, false, 1.0f, 1, 1},
    };
    for (const WaitCase& c : cases) {
        Time::SetTimeScale(c.timeScale);
        int marks = 0;
        host.StartCoroutine(WaitThenMark(c.seconds, &marks, c.realtime));
        EXPECT_EQ(marks, 0) << c.name << ": never inside the start call";
        StepFrames(c.framesToStep);
        EXPECT_EQ(marks, c.expectedMarks) << c.name;
        // The cases that expect 0 leave a routine waiting. It has to go before the next case steps
        // frames, or it could resume and write to a marks variable that no longer exists.
        host.StopAllCoroutines();
    }
}

TEST_F(RoutineTest, RunsToFirstWaitAtStartThenOncePerFrameAfterUpdate) {
    int frames = 0;
    host.StartCoroutine(CountFrames(&frames));
    EXPECT_EQ(frames, 1);
    StepFrames(3);
    EXPECT_EQ(frames, 4);
}

TEST_F(RoutineTest, StopRules) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*act)(Host&);
        bool keepsRunning;
    };
    const Case cases[] = {
        {"disabling the component alone does not stop", [](Host& h) { h.SetEnabled(false); }, true},
        {"deactivating the object stops", [](Host& h) { h.gameObject().SetActive(false); }, false},
        {"StopAllCoroutines stops", [](Host& h) { h.StopAllCoroutines(); }, false},
    };
    for (const Case& c : cases) {
        GameObject& object = Make(c.name);
        Host& h = object.AddComponent<Host>();
        int frames = 0;
        h.StartCoroutine(CountFrames(&frames));
        c.act(h);
        StepFrames(2);
        // The start call has already counted 1, so only a larger number proves that the routine
        // was resumed after the action.
        EXPECT_EQ(frames > 1, c.keepsRunning) << c.name;
        Object::DestroyImmediate(&object);
    }
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
    GameObject& object = Make("owner");
    Host& h = object.AddComponent<Host>();
    int frames = 0;
    h.StartCoroutine(CountFrames(&frames));
    // Destroys only the component; its object lives on, so it is the loss of the owner itself that
    // ends the routine.
    Object::DestroyImmediate(&h);
    StepFrames(2);
    EXPECT_EQ(frames, 1);
    // The routine has left the running list, and is not merely passed over in each frame.
    EXPECT_EQ(world().routines().runningCount(), 0u);
}

TEST_F(RoutineTest, StopCoroutineStopsOnlyThatRoutine) {
    int a = 0;
    int b = 0;
    Coroutine first = host.StartCoroutine(CountFrames(&a));
    host.StartCoroutine(CountFrames(&b));
    host.StopCoroutine(first);
    StepFrames(2);
    // The stopped routine keeps the 1 from its start, while the other reaches 1 + 2 = 3.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
    GameObject& object = Make("inactive");
    Host& h = object.AddComponent<Host>();
    object.SetActive(false);
    int frames = 0;
    EXPECT_FALSE(h.StartCoroutine(CountFrames(&frames)));
    // Not even the part before the first wait has run: calling CountFrames only creates the
    // routine, and StartCoroutine refuses before it begins.
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(HasLog(LogLevel::Error, "inactive"));
}

Routine Inner(std::vector<int>* trace) {
    trace->push_back(1);
    co_await NextFrame{};
    trace->push_back(2);
}

Routine Outer(std::vector<int>* trace) {
    trace->push_back(0);
    // Inner begins within the same call, which is why the trace already holds 0 and 1 after the
    // start. Outer goes on only when Inner has run to its end, so 3 always follows 2.
    co_await Inner(trace);
    trace->push_back(3);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineWaitsForItsEnd) {
    std::vector<int> trace;
    host.StartCoroutine(Outer(&trace));
    EXPECT_EQ(trace, (std::vector<int>{0, 1}));
    StepFrames(3);
    EXPECT_EQ(trace, (std::vector<int>{0, 1, 2, 3}));
}

Routine Throws() {
    // Puts the throw into a stepped frame, not into the start call. The exception must not come
    // out of StepFrames, as that would fail the test.
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, ExceptionIsLoggedWithTheOwnerAndEndsTheRoutine) {
    host.StartCoroutine(Throws());
    StepFrames(2);
    EXPECT_TRUE(HasLog(LogLevel::Error, "routine failed"));
    EXPECT_EQ(world().routines().runningCount(), 0u);
}

Routine WaitFixed(int* marks) {
    co_await WaitForFixedUpdate{};
    ++*marks;
}

TEST_F(RoutineTest, WaitUntilAndWaitForFixedUpdate) {
    bool flag = false;
    int untilMarks = 0;
    // The pointers are passed as parameters, not captured: a coroutine keeps its parameters in its
    // own frame, whereas captures stay in the lambda object and are lost with it.
    auto until = [](const bool* f, int* marks) -> Routine {
        co_await WaitUntil{[f] { return *f; }};
        ++*marks;
    };
    host.StartCoroutine(until(&flag, &untilMarks));
    StepFrames(3);
    EXPECT_EQ(untilMarks, 0);
    // The condition is looked at again as frames pass, so one frame after the change is enough to
    // resume.
    flag = true;
    StepFrames(1);
    EXPECT_EQ(untilMarks, 1);

    int fixedMarks = 0;
    host.StartCoroutine(WaitFixed(&fixedMarks));
    StepFrames(1, 0.005f);  // no fixed step in this frame
    EXPECT_EQ(fixedMarks, 0);
    // This frame is long enough to bring a fixed step, which resumes the wait.
    StepFrames(1, 0.02f);
    EXPECT_EQ(fixedMarks, 1);
}

}  // namespace
}  // namespace engine
