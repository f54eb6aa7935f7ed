// Hot paths of the shared assets: an event raise and a bound reference read must allocate
// nothing ("allocs" reads 0).

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "game/shared_assets/game_events/FloatGameEvent.h"
#include "game/shared_assets/game_events/FloatGameEventListener.h"
#include "game/shared_assets/game_events/GameEvent.h"
#include "game/shared_assets/game_events/GameEventListener.h"
#include "game/shared_assets/references/IntReference.h"
#include "game/shared_assets/variables/IntVariable.h"

namespace Brenvale::SharedAssets {

// Scene data would set the listener's event; the benchmark reaches it the way tests do.
struct TestAccess {
    // The overload is chosen by the listener's type, which lets AddListeners wire both kinds with
    // the same call.
    static void Listen(GameEvents::GameEventListener<>& listener,
                       const engine::Ref<GameEvents::GameEvent<>>& event) {
        listener.gameEvent = event;
    }
    static void Listen(GameEvents::FloatGameEventListener& listener,
                       const engine::Ref<GameEvents::FloatGameEvent>& event) {
        listener.gameEvent = event;
    }
};

}  // namespace Brenvale::SharedAssets

namespace {

using namespace Brenvale::SharedAssets;

// Logging to stderr is off so that its output cannot disturb the timings.
engine::WorldSettings QuietWorld() {
    engine::WorldSettings settings;
    settings.logToStderr = false;
    return settings;
}

// Count() is read when this is called, so call it straight after the measured loop: anything
// allocated in between would be charged to the iterations.
void ReportAllocations(benchmark::State& state, const bench::AllocationScope& allocations) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.Count()),
                                                  benchmark::Counter::kAvgIterations);
}

// Creates one game object per listener, all bound to the same event and adding to the same
// counter. The callbacks hold heard by reference, so it must still exist whenever the event is
// raised.
template <typename Listener, typename Event>
void AddListeners(engine::World& world, Event& event, int count, int& heard) {
    for (int i = 0; i < count; ++i) {
        // One batch per listener: it closes at the end of the pass, after both the event and the
        // response are set.
        engine::ActivationBatch batch(world);
        auto& listener = engine::GameObject::Create("listener").AddComponent<Listener>();
        TestAccess::Listen(listener, engine::Ref<Event>(&event));
        // The two responses take different callback signatures, none or a float, so only the
        // matching branch may be compiled for each listener type.
        if constexpr (std::is_same_v<Listener, GameEvents::GameEventListener<>>) {
            listener.response.AddListener([&heard] { ++heard; });
        } else {
            listener.response.AddListener([&heard](float) { ++heard; });
        }
    }
}

void BM_GameEventRaise(benchmark::State& state) {
    engine::World world(QuietWorld());
    GameEvents::GameEvent<> event;
    int heard = 0;
    AddListeners<GameEvents::GameEventListener<>>(world, event, static_cast<int>(state.range(0)),
                                                  heard);
    event.Raise();  // the first invocation settles the lists
    bench::AllocationScope allocations;
    for (auto _ : state) {
        event.Raise();
    }
    ReportAllocations(state, allocations);
    // Makes the count observable, so the compiler cannot drop the callbacks' work as unused.
    benchmark::DoNotOptimize(heard);
}

void BM_FloatGameEventRaise(benchmark::State& state) {
    engine::World world(QuietWorld());
    GameEvents::FloatGameEvent event;
    int heard = 0;
    AddListeners<GameEvents::FloatGameEventListener>(world, event, static_cast<int>(state.range(0)),
                                                     heard);
    // Raised once outside the scope, so that first-time work is not counted.
    event.Raise(0.5f);
    bench::AllocationScope allocations;
    for (auto _ : state) {
        event.Raise(0.5f);
    }
    ReportAllocations(state, allocations);
    benchmark::DoNotOptimize(heard);
}

void BM_BoundIntReferenceRead(benchmark::State& state) {
    Variables::IntVariable variable;
    variable.SetValue(3);
    // Bound to a variable rather than holding a constant, so each read has to go through the
    // variable.
    const References::IntReference reference{engine::Ref<Variables::IntVariable>(&variable)};
    int sum = 0;
    bench::AllocationScope allocations;
    for (auto _ : state) {
        sum += reference.Value();
        // Inside the loop on purpose: it forces the sum to be produced on each pass, where the
        // compiler could otherwise fold the repeated reads into one.
        benchmark::DoNotOptimize(sum);
    }
    ReportAllocations(state, allocations);
}

void BM_IntVariableWrite(benchmark::State& state) {
    Variables::IntVariable variable;
    int heard = 0;
    variable.ValueChanged.AddListener([&heard] { ++heard; });
    // A first write before the scope opens, so that start-up work of the notification is left out.
    variable.SetValue(0);
    bench::AllocationScope allocations;
    int i = 0;
    for (auto _ : state) {
        // Incremented before the write, so the values run 1, 2, 3 after the initial 0 and no write
        // repeats the value before it. Each one is therefore a real change.
        variable.SetValue(++i);
    }
    ReportAllocations(state, allocations);
    benchmark::DoNotOptimize(heard);
}

}  // namespace

// Eight listeners, so one measured iteration stands for eight callbacks.
BENCHMARK(BM_GameEventRaise)->Arg(8);
BENCHMARK(BM_FloatGameEventRaise)->Arg(8);
BENCHMARK(BM_BoundIntReferenceRead);
BENCHMARK(BM_IntVariableWrite);
