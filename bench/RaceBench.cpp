// The race as the player runs it, from the shipped scene files: a whole race of Level01 from the
// first frame to the finish line ("sim_s_per_s": simulated seconds per wall-clock second), and
// the cost of one frame in the middle of the race with fields of 7, 30 and 100 runners ("allocs"
// per frame must read 0 once the race is under way).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/support/AllocationCounter.h"
#include "game/race/participants/PlayersSpawner.h"
#include "tests/game/race/integration/LevelRace.h"

namespace {

using race_integration::LevelRace;

void BM_RaceLevel01WholeRace(benchmark::State& state) {
    double simulated = 0.0;
    double wall = 0.0;
    bool finished = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto race = std::make_unique<LevelRace>("Level01");
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        // Frames alone, as the player steps them: nothing of the harness runs in between.
        while (race->Heard("FinishLineCrossed") == 0 && race->seconds() < 120.0f) {
            race->Step();
        }
        finished = race->Heard("FinishLineCrossed") > 0 && finished;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += race->seconds();
        state.PauseTiming();
        race.reset();
        state.ResumeTiming();
    }
    state.counters["race_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["sim_s_per_s"] = wall > 0.0 ? simulated / wall : 0.0;
    if (!finished) {
        state.SkipWithError("Level01 did not finish within 120 simulated seconds");
    }
}

void BM_RaceLevel01Frame(benchmark::State& state) {
    const int runners = static_cast<int>(state.range(0));
    LevelRace race("Level01", [runners](engine::World& world) {
        PlayersSpawner* spawner = world.FindObjectOfType<PlayersSpawner>();
        spawner->playerCount = runners;
        if (runners > 7) {
            // Runners pass through each other, so a large field may stand close together.
            spawner->spawnRadius = 5.0f;
            spawner->minDistanceBetweenPlayers = 0.4f;
            spawner->maxTryCount = 40;
        }
    });
    // Under way: started, running, every list settled.
    race.StepUntil([&] { return race.Heard("RaceStarted") > 0; }, 5.0f);
    race.StepSeconds(2.0f);
    bench::AllocationScope allocations;
    for (auto _ : state) {
        race.Step();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.Count()),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["runners"] = static_cast<double>(race.Runners().size());
}

}  // namespace

BENCHMARK(BM_RaceLevel01WholeRace)->Unit(benchmark::kMillisecond)->Iterations(3);
// 600 frames: ten seconds of the race, all of it before the finish line.
BENCHMARK(BM_RaceLevel01Frame)
    ->Arg(7)
    ->Arg(30)
    ->Arg(100)
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);
