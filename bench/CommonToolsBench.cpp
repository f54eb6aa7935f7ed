// Per-step cost of the common tools that gameplay calls every frame or physics step: a running
// timer with listeners, range remapping and layer tests. Each must allocate nothing.

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "game/common_tools/extensions/EngineExtensions.h"
#include "game/common_tools/timer/Timer.h"

namespace {

using Brenvale::CommonTools::Extensions::EngineExtensions;
using Brenvale::CommonTools::Timer::Timer;

// The listener does no more than store a value, so the time measured is that of the timers and
// their callbacks.
class Gauge : public engine::Component {
public:
    float shown = 0.0f;
    void OnTimerUpdated(float normalized, float) { shown = normalized; }
};

void BM_RunningTimersFrame(benchmark::State& state) {
    engine::WorldSettings settings;
    settings.logToStderr = false;
    engine::World world(settings);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = engine::GameObject::Create("timer");
        Timer& timer = object.AddComponent<Timer>();
        // Far longer than the benchmark simulates, so no timer runs out and each stays in its
        // running path.
        timer.time = 1e9f;
        // Alternates the two time scales: of 1000 timers, 500 are Scaled and 500 Fixed.
        timer.timeScale = i % 2 == 0 ? Timer::TimeScale::Scaled : Timer::TimeScale::Fixed;
        Gauge& gauge = object.AddComponent<Gauge>();
        timer.Updated.AddListener(&gauge, &Gauge::OnTimerUpdated);
        timer.Launch();
    }
    // Lets first-frame work finish before the allocation count starts.
    for (int i = 0; i < 3; ++i) {
        world.Step(1.0f / 60.0f);
    }
    bench::AllocationScope allocations;
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.Count()),
                                                  benchmark::Counter::kAvgIterations);
}

// Needs no world and no warm-up steps, as both helpers are static calls on plain values.
void BM_RemapAndContains(benchmark::State& state) {
    float value = 0.0f;
    int layer = 0;
    bench::AllocationScope allocations;
    for (auto _ : state) {
        // Each result feeds the next call, so the input changes and the compiler cannot move the
        // call out of the loop.
        value = EngineExtensions::Remap(value + 0.001f, 0.0f, 10.0f, -1.0f, 1.0f);
        const bool hit = EngineExtensions::Contains(engine::LayerMask(0x5555), ++layer);
        // Without these two lines the results would go unused and the calls could be optimised
        // away.
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.Count()),
                                                  benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_RunningTimersFrame)->Arg(1000);
BENCHMARK(BM_RemapAndContains);
