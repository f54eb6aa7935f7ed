// Closest-time queries on vertex paths of growing length: what every runner asks every frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/path/VertexPath.h"

namespace {

// A winding road of `vertices` points one unit apart, roughly like a generated level.
engine::VertexPath WindingRoad(int vertices) {
    std::vector<engine::Vector3> points;
    points.reserve(vertices);
    float heading = 0.0f;
    engine::Vector3 at = engine::Vector3::zero();
    for (int i = 0; i < vertices; ++i) {
        points.push_back(at);
        heading += std::sin(static_cast<float>(i) * 0.01f) * 0.05f;
        at = at + engine::Vector3(std::sin(heading), 0.0f, std::cos(heading));
    }
    return engine::VertexPath::FromPoints(std::move(points));
}

void BM_ClosestTimeOnPath(benchmark::State& state) {
    const int vertices = static_cast<int>(state.range(0));
    const engine::VertexPath path = WindingRoad(vertices);
    // Runners spread along the road, a little off its centre line.
    std::vector<engine::Vector3> queries;
    for (int i = 0; i < 64; ++i) {
        const float t = static_cast<float>(i) / 64.0f;
        queries.push_back(path.GetPointAtTime(t) + engine::Vector3(1.5f, 0.5f, -0.75f));
    }
    std::size_t q = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.GetClosestTimeOnPath(queries[q]));
        q = (q + 1) % queries.size();
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_ClosestTimeOnPath)->Arg(100)->Arg(1000)->Arg(10000);
