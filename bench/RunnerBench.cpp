// Frame cost of the field of runners on a straight road: every runner probes for ground and is
// pushed toward its follower's target, the player publishes its progress and every opponent
// paces itself against it. A steady frame must allocate nothing ("allocs" reads 0).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/assets/CurveAsset.h"
#include "engine/core/World.h"
#include "engine/path/VertexPath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/race/participants/OpponentSpeedAdjustment.h"
#include "game/race/path/VertexPathVariable.h"
#include "game/race/runner/NormalizedPathPositionRegisterer.h"
#include "game/race/runner/PathFollower.h"
#include "game/race/runner/PlayerController.h"
#include "game/shared_assets/variables/FloatVariable.h"

namespace {

using engine::Vector3;

// A layer index, not a mask: the ground takes 2 itself, while the runners' ground mask needs the
// bit 1 << 2 = 4. Both must come from this constant or the probes miss the road.
constexpr int kRoadLayer = 2;
constexpr float kStep = 0.02f;

// The assets that all runners of one benchmark are wired to. Progress is a single variable, so
// what the player publishes is what each opponent paces itself against.
struct Field {
    engine::CurveAsset speed;
    engine::CurveAsset pacing;
    VertexPathVariable road;
    Brenvale::SharedAssets::Variables::FloatVariable progress;
};

// Builds the runner inactive, so that its components come alive only when curves, path and
// progress variable are in place.
engine::GameObject& Runner(Field& field, int index, bool player) {
    engine::GameObject& runner = engine::GameObject::Create(player ? "Player" : "Opponent");
    runner.SetActive(false);
    // Rows of eight, one unit apart across the road from x = -3.5 to 3.5, with 2 units between
    // rows. Index 10 lands at x = -1.5, z = 2.
    runner.transform().SetPosition(
        Vector3(-3.5f + static_cast<float>(index % 8), 0.0f, 2.0f * static_cast<float>(index / 8)));
    // Keeps the capsule from tipping over while leaving it free to turn about Y.
    runner.AddComponent<engine::Rigidbody>().SetConstraints(
        engine::RigidbodyConstraints::FreezeRotationX |
        engine::RigidbodyConstraints::FreezeRotationZ);
    runner.AddComponent<engine::CapsuleCollider>().SetCenter(Vector3(0.0f, 1.0f, 0.0f));
    PlayerController& controller = runner.AddComponent<PlayerController>();
    controller.velocityToTargetDistance = field.speed;
    controller.groundMask = 1 << kRoadLayer;
    PathFollower& follower = runner.AddComponent<PathFollower>();
    follower.pathReference = VertexPathReference(engine::Ref<VertexPathVariable>(field.road));
    if (player) {
        runner.AddComponent<NormalizedPathPositionRegisterer>().normalizedPathPositionVariable =
            field.progress;
    } else {
        OpponentSpeedAdjustment& pacing = runner.AddComponent<OpponentSpeedAdjustment>();
        pacing.mainPlayerNormalizedPosition = Brenvale::SharedAssets::References::FloatReference(
            engine::Ref<Brenvale::SharedAssets::Variables::FloatVariable>(field.progress));
        pacing.speedAdjustmentPatterns = {field.pacing};
    }
    runner.SetActive(true);
    // Following starts after activation, when the follower is live and already has its path.
    follower.FollowPath();
    return runner;
}

void BM_RunnersFrame(benchmark::State& state) {
    engine::WorldSettings settings;
    settings.logToStderr = false;
    engine::World world(settings);
    Field field;
    // Maps an input of 0 to 0 and 0.5 to 1, so 0.25 gives 0.5.
    field.speed.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f);
    // Falls from 1.2 at -1 to 0.8 at 1 and passes through 1.0 at 0, where the pacing factor
    // changes nothing.
    field.pacing.curve = engine::AnimationCurve::Linear(-1.0f, 1.2f, 1.0f, 0.8f);
    field.road.value = std::make_shared<engine::VertexPath>(
        engine::VertexPath::FromPoints({Vector3(0, 0, 0), Vector3(0, 0, 2000)}));

    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.SetLayer(kRoadLayer);
    // Half the box's height below zero puts its top face at y = 0, where the runners are placed.
    // Along z it reaches from -50 to 2050, so it extends past both ends of the 2000-unit road.
    ground.transform().SetPosition(Vector3(0.0f, -0.5f, 1000.0f));
    ground.AddComponent<engine::BoxCollider>().SetSize(Vector3(40.0f, 1.0f, 2100.0f));

    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        // The first runner is the player, so a count of 1 measures the player alone and 32 means
        // 31 opponents.
        Runner(field, i, i == 0);
    }
    // Let the runners land and the lists settle before measuring.
    for (int i = 0; i < 100; ++i) {
        // A hundred steps of 0.02 make two simulated seconds.
        world.Step(kStep);
    }
    // Opened only now, so that building the scene and settling it stay out of the count.
    bench::AllocationScope allocations;
    for (auto _ : state) {
        world.Step(kStep);
    }
    // The total is divided by the number of iterations, so even a single allocation in 1000 frames
    // shows as 0.001 instead of 0.
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.Count()),
                                                  benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_RunnersFrame)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);
