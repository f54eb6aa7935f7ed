// Frame cost of animators: parameters written every frame by hash and a state machine that loops
// and takes transitions must allocate nothing.

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"

namespace {

// Hashed once at start-up, so the write in each frame passes a number and no string.
const int32_t kSpeed = engine::Animator::StringToHash("Speed");

class SpeedWriter : public engine::Component {
    ENGINE_COMPONENT(SpeedWriter)
public:
    // Must be set before the first Update, which uses it unchecked.
    engine::Animator* animator = nullptr;

protected:
    void Update() override {
        // Climbs by 0.1 a frame until it passes 2, then restarts at 0. Each round takes a little
        // over twenty frames and crosses 1.0 both ways, so both transitions below keep firing.
        speed_ = speed_ > 2.0f ? 0.0f : speed_ + 0.1f;
        animator->SetFloat(kSpeed, speed_);
    }

private:
    float speed_ = 0.0f;
};

class CountingBehaviour : public engine::StateMachineBehaviour {
public:
    int entries = 0;
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        ++entries;
    }
};

void BM_AnimatorFrame(benchmark::State& state) {
    engine::WorldSettings settings;
    settings.logToStderr = false;
    engine::World world(settings);
    engine::AnimatorController controller;
    controller.AddParameter("Speed", engine::AnimatorControllerParameterType::Float);
    controller.AddState("Idle", 0.5f, true);
    controller.AddState("Run", 0.5f, true);
    controller.AddTransition("Idle", "Run")
        .conditions.push_back({engine::AnimatorConditionMode::Greater, "Speed", 1.0f});
    controller.AddTransition("Run", "Idle")
        .conditions.push_back({engine::AnimatorConditionMode::Less, "Speed", 1.0f});
    // Gives Run a behaviour, so entering that state also makes a callback inside the measured
    // frames.
    controller.AddBehaviour<CountingBehaviour>("Run");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = engine::GameObject::Create("runner");
        engine::Animator& animator = object.AddComponent<engine::Animator>();
        animator.runtimeAnimatorController = &controller;
        object.AddComponent<SpeedWriter>().animator = &animator;
    }
    // First-frame work happens in these steps, before allocations are counted.
    for (int i = 0; i < 3; ++i) {
        world.Step(1.0f / 60.0f);
    }
    bench::AllocationScope allocations;
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    // kAvgIterations divides the total by the iterations, so the figure is allocations per frame.
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.Count()),
                                                  benchmark::Counter::kAvgIterations);
}

}  // namespace

// 200 runners, all sharing one controller.
BENCHMARK(BM_AnimatorFrame)->Arg(200);
