// Frame cost of the engine core: idle components must cost nothing per frame, and a steady
// frame allocates nothing.

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"

namespace {

// Overrides nothing, so the frame time that comes with more of these is the engine's own cost for
// having them.
class IdleComponent : public engine::Component {};

class Ticking : public engine::Component {
    ENGINE_COMPONENT(Ticking)
public:
    float accumulated = 0.0f;

protected:
    void Update() override { accumulated += engine::Time::deltaTime(); }
};

// Both benchmarks share this body and differ only in the component type, so their setup and
// warm-up are the same.
template <typename T>
void FrameWith(benchmark::State& state) {
    engine::WorldSettings settings;
    settings.logToStderr = false;
    engine::World world(settings);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject::Create("object").AddComponent<T>();
    }
    for (int i = 0; i < 3; ++i) {
        world.Step(1.0f / 60.0f);  // Starts run and lists settle
    }
    // Starts after the objects exist and the warm-up is done, so only steady frames are counted.
    bench::AllocationScope allocations;
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.Count()),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_IdleFrame(benchmark::State& state) {
    FrameWith<IdleComponent>(state);
}
void BM_UpdateFrame(benchmark::State& state) {
    FrameWith<Ticking>(state);
}

}  // namespace

BENCHMARK(BM_IdleFrame)->Arg(10000);
BENCHMARK(BM_UpdateFrame)->Arg(1000);
// Defines main for the benchmark program, so only one source file linked into it may contain this
// line.
BENCHMARK_MAIN();
