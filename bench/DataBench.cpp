// The data layer's hot paths: invoking a callback list bound in data, reading through handles,
// and copying a small template. Invocation and handle reads must allocate nothing ("allocs" 0;
// the global operator new is counted by bench/support/AllocationCounter.cpp).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/callbacks/CallbackList.h"
#include "engine/core/World.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

class Sink : public engine::Component {
public:
    float total = 0.0f;
    int pings = 0;
    // Reflected so that data can set it. In the small template it points back at its own object, a
    // reference that stays inside the copied tree.
    engine::Ref<Sink> peer;

    void Take(float value) { total += value; }
    void Ping() { ++pings; }
    void Scale(float factor) { total *= factor; }

    // These names are the keys that the JSON below uses for fields and methods, so a rename has to
    // be made in both places. `pings` is not listed and cannot be set from data.
    static void Reflect(engine::TypeBuilder<Sink>& type) {
        type.Field("total", &Sink::total)
            .Field("peer", &Sink::peer)
            .Method("Take", &Sink::Take)
            .Method("Ping", &Sink::Ping)
            .Method("Scale", &Sink::Scale);
    }
};

class Source : public engine::Component {
public:
    engine::CallbackList<float> fired;
    engine::Ref<Sink> sink;
    static void Reflect(engine::TypeBuilder<Source>& type) {
        type.Field("fired", &Source::fired).Field("sink", &Source::sink);
    }
};

struct DataWorld {
    DataWorld() {
        // Types are registered before any document is built, since the JSON names components by
        // type. It writes the short form, "Sink" for "Bench::Sink".
        engine::RegisterEngineTypes(registry);
        registry.Register<Sink>("Bench::Sink");
        registry.Register<Source>("Bench::Source");
        engine::WorldSettings settings;
        settings.logToStderr = false;
        world = std::make_unique<engine::World>(settings);
        assets = &engine::AssetDatabase::Attach(*world, registry);
        scene = world->scenes().CreateScene("Bench");
    }
    // Ends the world first, while the registry and the other members are still alive.
    ~DataWorld() { world.reset(); }

    engine::TypeRegistry registry;
    std::unique_ptr<engine::World> world;
    // Not owned here; it refers to the database attached to the world.
    engine::AssetDatabase* assets = nullptr;
    engine::Scene scene;
};

void BM_InvokeDataBoundList(benchmark::State& state) {
    DataWorld data;
    // Take receives the value passed to Invoke, while Scale is bound with its own argument 0.5.
    // Halving the total on each call also keeps it bounded however many iterations run.
    data.assets->BuildSceneFromText(R"({"objects": [
      {"id": "sink", "name": "Sink", "components": [{"type": "Sink"}]},
      {"name": "Source", "components": [{"type": "Source", "fields": {"fired": {"calls": [
        {"target": {"object": "sink", "component": "Sink"}, "method": "Take"},
        {"target": {"object": "sink", "component": "Sink"}, "method": "Scale", "arg": 0.5}
      ]}}}]}]})",
                                    "bench", data.scene);
    std::vector<engine::GameObject*> roots;
    data.scene.GetRootGameObjects(roots);
    // Relies on the roots coming back in document order, Sink first and Source second.
    Sink* sink = roots[0]->GetComponent<Sink>();
    Source* source = roots[1]->GetComponent<Source>();
    // Four listeners: two bound in data, two added in code.
    source->fired.AddListener(sink, &Sink::Take);
    float seen = 0.0f;
    source->fired.AddListener([&seen](float value) { seen += value; });
    // One call before counting starts, so that work done only on a first call is left out of the
    // figure.
    source->fired.Invoke(1.0f);

    bench::AllocationScope allocations;
    for (auto _ : state) {
        source->fired.Invoke(1.0f);
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.Count()),
                                                  benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(sink->total);
    benchmark::DoNotOptimize(seen);
}

void BM_ReadThroughRefs(benchmark::State& state) {
    DataWorld data;
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::Ref<Sink>> refs;
    refs.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Sink& sink = engine::GameObject::Create("sink").AddComponent<Sink>();
        sink.total = static_cast<float>(i);
        refs.emplace_back(&sink);
    }
    bench::AllocationScope allocations;
    for (auto _ : state) {
        float sum = 0.0f;
        for (const engine::Ref<Sink>& ref : refs) {
            // The validity test is part of the measured cost, as careful callers make it before
            // each read.
            if (ref) {
                sum += ref->total;
            }
        }
        // With 1000 sinks holding 0 to 999 the sum is 499500 on each pass; this keeps the reads
        // from being dropped as unused.
        benchmark::DoNotOptimize(sum);
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.Count()),
                                                  benchmark::Counter::kAvgIterations);
    // Counts single handle reads, so the rate reported is per read and not per pass over the list.
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_InstantiateSmallTemplate(benchmark::State& state) {
    DataWorld data;
    // Supplies the template as text under its content path. LoadTemplate then names it without the
    // "templates/" folder and the ".json" ending.
    data.assets->AddDocument("templates/bench/Small.json", R"({
      "id": "root", "name": "Small",
      "components": [{"type": "Source", "fields": {
        "sink": {"object": "child", "component": "Sink"},
        "fired": {"calls": [{"target": {"object": "child", "component": "Sink"},
                             "method": "Take"}]}}}],
      "children": [{"id": "child", "name": "Child", "transform": {"position": [0, 1, 0]},
                    "components": [{"type": "Sink", "fields": {
                       "peer": {"object": "child", "component": "Sink"}}}]}]})");
    engine::GameObject* prototype = data.assets->LoadTemplate("bench/Small");
    for (auto _ : state) {
        engine::GameObject& copy = engine::Instantiate(*prototype);
        // Destroyed at once so that copies do not pile up in the world. The time reported
        // therefore covers one copy and one destruction, and no allocation figure is given because
        // a copy creates new objects.
        engine::Object::DestroyImmediate(&copy);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_InvokeDataBoundList);
BENCHMARK(BM_ReadThroughRefs)->Arg(1000);
BENCHMARK(BM_InstantiateSmallTemplate);
