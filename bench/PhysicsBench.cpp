// Cost of one physics step in a race-sized scene: 8 runner capsules probing for ground and pushed
// by velocity-tracking forces over a 10-tile merged road mesh, and 20 box obstacles driven back and
// forth by forces. A steady step must allocate nothing.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/assets/PrimitiveMeshes.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Vector3;

// A layer number, not a mask: SetLayer takes 8 as it is, while the cast in Drive needs 1 << 8,
// which is 256.
constexpr int kRoadLayer = 8;
constexpr int kTiles = 10;
constexpr float kTileLength = 10.0f;
constexpr float kStep = 0.02f;

// Owns the two meshes but only points at the bodies, which belong to their game objects in the
// world.
struct RaceScene {
    std::unique_ptr<engine::Mesh> tile;
    std::unique_ptr<engine::Mesh> road;
    std::vector<engine::Rigidbody*> runners;
    std::vector<engine::Rigidbody*> obstacles;
};

void Build(RaceScene& scene) {
    scene.tile = engine::PrimitiveMeshes::CreatePlane(8.0f, kTileLength, 8, 10);
    std::vector<engine::CombineInstance> tiles;
    for (int i = 0; i < kTiles; ++i) {
        engine::CombineInstance entry;
        // Borrowed from the scene, so the tile must stay alive until CombineMeshes has read it.
        entry.mesh = scene.tile.get();
        entry.transform =
            engine::Matrix4x4::TRS(Vector3(0.0f, 0.0f, kTileLength * static_cast<float>(i)),
                                   engine::Quaternion::identity(), Vector3::one());
        tiles.push_back(entry);
    }
    scene.road = std::make_unique<engine::Mesh>("Road");
    // Merges the tiles into one mesh, so the road is a single collider and not ten.
    scene.road->CombineMeshes(tiles);
    engine::GameObject& road = engine::GameObject::Create("Road");
    road.SetLayer(kRoadLayer);
    road.AddComponent<engine::MeshCollider>().SetSharedMesh(scene.road.get());

    for (int i = 0; i < 8; ++i) {
        engine::GameObject& runner = engine::GameObject::Create("Runner");
        // Places the eight runners side by side, one unit apart, from x = -3.5 to 3.5.
        runner.transform().SetPosition(Vector3(-3.5f + static_cast<float>(i), 1.0f, 5.0f));
        engine::CapsuleCollider& capsule = runner.AddComponent<engine::CapsuleCollider>();
        capsule.SetCenter(Vector3(0.0f, 1.0f, 0.0f));
        engine::Rigidbody& body = runner.AddComponent<engine::Rigidbody>();
        // Rotation about x and z is frozen to keep runners upright; they can still turn about y.
        body.SetConstraints(engine::RigidbodyConstraints::FreezeRotationX |
                            engine::RigidbodyConstraints::FreezeRotationZ);
        scene.runners.push_back(&body);
    }
    for (int i = 0; i < 20; ++i) {
        engine::GameObject& box = engine::GameObject::Create("Obstacle");
        // Five rows of four: box 6 is in column 2 of row 1, which puts it at x = 1, z = 35.
        box.transform().SetPosition(Vector3(-3.0f + static_cast<float>(i % 4) * 2.0f, 0.5f,
                                            20.0f + static_cast<float>(i / 4) * 15.0f));
        box.AddComponent<engine::BoxCollider>();
        engine::Rigidbody& body = box.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        // With gravity off and everything but x frozen, a box can only slide sideways across the
        // road.
        body.SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                            engine::RigidbodyConstraints::FreezePositionZ |
                            engine::RigidbodyConstraints::FreezeRotation);
        scene.obstacles.push_back(&body);
    }
}

// What the game's components do in FixedUpdate, in a simplified form.
void Drive(RaceScene& scene, int step) {
    // Simulated time in seconds: step 100 is at 2 s.
    const float phase = static_cast<float>(step) * kStep;
    for (engine::Rigidbody* runner : scene.runners) {
        engine::RaycastHit hit;
        const Vector3 feet = runner->position();
        // The sphere starts with its lowest point 0.05 above the feet and travels 0.75 down, so it
        // finds road up to 0.7 below them. The mask keeps runners and boxes from counting as
        // ground.
        const bool grounded = engine::Physics::SphereCast(
            feet + Vector3(0.0f, 0.55f, 0.0f), 0.5f, Vector3::down(), hit, 0.75f, 1 << kRoadLayer);
        // The wanted speed swings between 5 and -5 along z, so runners go back and forth instead
        // of leaving the road in a long run.
        const Vector3 desired(0.0f, 0.0f, 5.0f * std::sin(phase * 0.3f));
        // The force that would correct the whole velocity error in one step. For mass 1 and an
        // error of 5 it is 5 / 0.02 = 250. Scaling y by 0 leaves falling to gravity.
        Vector3 force = Vector3::Scale(desired - runner->velocity(), Vector3(1.0f, 0.0f, 1.0f)) /
                        kStep * runner->mass();
        // Limits sudden corrections: at mass 1 the cap takes effect above a velocity error of 10.
        force = Vector3::ClampMagnitude(force, 500.0f);
        runner->AddForce(force);
        if (grounded) {
            runner->AddForceAtPosition(Vector3(0.0f, -250.0f, 0.0f), feet);
        }
    }
    for (std::size_t i = 0; i < scene.obstacles.size(); ++i) {
        // Adding the index shifts each box by one radian, so the boxes do not all move in step.
        const float target = 3.0f * std::sin(phase + static_cast<float>(i));
        engine::Rigidbody* box = scene.obstacles[i];
        const float error = target - box->position().x;
        // A damped spring: 20 per unit of error pulls towards the target and 4 per unit of speed
        // brakes. Multiplying by mass makes the acceleration independent of it. The relative force
        // acts along world x because the boxes cannot rotate.
        box->AddRelativeForce(Vector3(error * 20.0f - box->velocity().x * 4.0f, 0.0f, 0.0f) *
                              box->mass());
    }
}

void BM_PhysicsStepRaceScene(benchmark::State& state) {
    engine::WorldSettings settings;
    settings.logToStderr = false;
    engine::World world(settings);
    RaceScene scene;
    Build(scene);
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Get(world);
    int step = 0;
    // Let contacts and caches settle before measuring.
    for (; step < 100; ++step) {
        Drive(scene, step);
        physics.Simulate(kStep);
    }
    bench::AllocationScope allocations;
    for (auto _ : state) {
        // `step` goes on from 100 after the warm-up, so the targets do not jump when measuring
        // starts. Driving the bodies is part of the time measured.
        Drive(scene, step++);
        // Steps the physics directly and not through World::Step, which keeps the rest of the
        // frame out of the figure.
        physics.Simulate(kStep);
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.Count()),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["vertices"] = static_cast<double>(scene.road->vertexCount());
}

}  // namespace

BENCHMARK(BM_PhysicsStepRaceScene)->Unit(benchmark::kMicrosecond);
