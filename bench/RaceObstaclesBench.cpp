// Cost of a frame of obstacles: 12 moving and 12 rotating blocks following two controls whose
// values sweep back and forth, as the player's knobs would, one physics step per frame. A steady
// frame must allocate nothing.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/race/controls/Control.h"
#include "game/race/obstacles/MovingBlock.h"
#include "game/race/obstacles/RotatingBlock.h"

namespace {

using engine::Vector3;

// Used both as the step of the physics and as the clock of the sweep, so the controls move in
// simulated time at 50 frames per second.
constexpr float kStep = 0.02f;

// Returns the block still inactive: the caller adds the obstacle component and fills in its fields
// first. Gravity is off because the scene has no floor to hold the blocks up.
engine::Rigidbody& Body(const Vector3& position) {
    engine::GameObject& object = engine::GameObject::Create("Block");
    object.SetActive(false);
    object.transform().SetPosition(position);
    object.AddComponent<engine::BoxCollider>();
    engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    return body;
}

void BM_RaceObstaclesFrame(benchmark::State& state) {
    engine::WorldSettings settings;
    settings.logToStderr = false;
    engine::World world(settings);
    Control slider;
    Control spinner;
    std::vector<engine::GameObject*> blocks;
    for (int i = 0; i < 12; ++i) {
        engine::Rigidbody& body = Body(Vector3(0.0f, 0.0f, 4.0f * static_cast<float>(i)));
        MovingBlock& block = body.gameObject().AddComponent<MovingBlock>();
        block.control = &slider;
        block.root = &body;
        block.axis = engine::Axis::X;
        block.limits = engine::Vector2(-2.0f, 2.0f);
        block.pidController.Initialize(25.0f, 0.0f, 10.0f, true, engine::Vector2(-40.0f, 40.0f));
        blocks.push_back(&body.gameObject());
    }
    for (int i = 0; i < 12; ++i) {
        // Both rows stand at z = 0, 4, up to 44; x = 10 keeps this one apart from the moving
        // blocks, whose limits are -2 to 2 on X.
        engine::Rigidbody& body = Body(Vector3(10.0f, 0.0f, 4.0f * static_cast<float>(i)));
        RotatingBlock& block = body.gameObject().AddComponent<RotatingBlock>();
        block.control = &spinner;
        block.root = &body;
        block.axis = engine::Axis::Y;
        // Even blocks are limited and odd ones are not, six of each, so the measured frame covers
        // both settings.
        block.limitAngles = i % 2 == 0;
        block.angleLimits = engine::Vector2(-90.0f, 90.0f);
        block.pidController.Initialize(0.2f, 0.0f, 0.05f, false, engine::Vector2());
        blocks.push_back(&body.gameObject());
    }
    // Activation waits until every block has its control, root and limits.
    for (engine::GameObject* block : blocks) {
        block->SetActive(true);
    }
    int frame = 0;
    // The frame counter carries on from the settling loop into the measured one, so the controls
    // never jump. Both values stay within 0 to 1: at frame 25 the phase is 0.5, which gives the
    // slider about 0.74 and the spinner about 0.67.
    const auto sweep = [&] {
        const float phase = static_cast<float>(frame++) * kStep;
        slider.value = 0.5f + 0.5f * std::sin(phase);
        spinner.value = 0.5f + 0.5f * std::sin(phase * 0.7f);
    };
    // Let the first frames' start-up work and the physics caches settle before measuring.
    for (int i = 0; i < 100; ++i) {
        sweep();
        world.Step(kStep);
    }
    bench::AllocationScope allocations;
    for (auto _ : state) {
        sweep();
        world.Step(kStep);
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.Count()),
                                                  benchmark::Counter::kAvgIterations);
    // Tells a run whose blocks were never linked to their controls from one that is simply fast.
    state.counters["linked"] = slider.LinkedObstacleCount() + spinner.LinkedObstacleCount();
}

}  // namespace

BENCHMARK(BM_RaceObstaclesFrame)->Unit(benchmark::kMicrosecond);
