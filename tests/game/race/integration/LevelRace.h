#pragma once
// LevelRace: one shipped level scene raced in a world of its own, as the player runs it: the
// content folder of the source tree, frames of 1/60 s, nothing but the level (and the result
// screens it opens) and a few listeners that note the race's shared events, standing in for the
// main scene. Every LevelRace is a fresh run (its own world,
// random generator, physics and shared assets), so two of them are two runs of the game.
//
// It does not depend on the test framework: the benchmarks race levels with it too.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameModule.h"
#include "game/race/hazards/FinishLine.h"
#include "game/race/hazards/Life.h"
#include "game/race/participants/PlayersSpawner.h"
#include "game/race/road/RoadGenerator.h"
#include "game/race/runner/PathFollower.h"

namespace race_integration {

// Notes the events that scene data tells it about, with the frame each one came in.
class RaceEventRecorder : public engine::Component {
public:
    struct Note {
        std::string event;
        long frame;
    };

    std::vector<Note> notes;
    long frame = 0;

    void Heard(std::string event) { notes.push_back({std::move(event), frame}); }

    static void Reflect(engine::TypeBuilder<RaceEventRecorder>& type) {
        type.Method("Heard", &RaceEventRecorder::Heard);
    }
};

class LevelRace {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The shared events of a race, in the order a race raises them, and those of the result
    // screens that the level opens (the main scene answers them in the game).
    static constexpr const char* kEvents[] = {"RoadRequested",     "PathGenerated", "RaceStarted",
                                              "FinishLineCrossed", "PlayerWon",     "PlayerLost",
                                              "PlayerEliminated",  "LevelContinue", "LevelRetry"};

    // Runs between a level's load and its first frame (the runners are not there yet): a
    // benchmark sets the size of the field there.
    using BeforeFirstFrame = std::function<void(engine::World&)>;

    explicit LevelRace(std::string sceneName, BeforeFirstFrame beforeFirstFrame = {})
        : scene_(std::move(sceneName)) {
        engine::RegisterEngineTypes(registry_);
        game::RegisterGameModule(registry_);
        registry_.Register<RaceEventRecorder>("RaceEventRecorder");
        engine::WorldSettings settings;
        settings.logToStderr = false;
        world_ = std::make_unique<engine::World>(settings);
        world_->logger().AddSink([this](const engine::LogEntry& entry) {
            if (entry.level >= engine::LogLevel::Warning) {
                problems_.push_back(entry);
            }
        });
        engine::AssetDatabase& assets = engine::AssetDatabase::Attach(
            *world_, registry_, engine::AssetDatabase::DefaultContentRoot());
        BuildObservers(assets);
        if (beforeFirstFrame) {
            world_->scenes().sceneLoaded.AddListener(
                [this, hook = std::move(beforeFirstFrame)](engine::Scene loaded,
                                                           engine::LoadSceneMode) {
                    if (loaded.name() == scene_) {
                        hook(*world_);
                    }
                });
        }
        // Next to the observers, as the game loads its levels next to the main scene.
        load_ = world_->scenes().LoadSceneAsync(scene_, engine::LoadSceneMode::Additive);
    }
    ~LevelRace() { world_.reset(); }
    LevelRace(const LevelRace&) = delete;
    LevelRace& operator=(const LevelRace&) = delete;

    engine::World& world() { return *world_; }
    engine::AssetDatabase& assets() { return *engine::AssetDatabase::Of(*world_); }
    bool loadFailed() const { return load_.failed(); }

    void Step(long frames = 1) {
        for (long i = 0; i < frames; ++i) {
            ++frame_;
            recorder_->frame = frame_;
            world_->Step(kFrame);
        }
    }
    void StepSeconds(float seconds) { Step(static_cast<long>(seconds / kFrame + 0.5f)); }
    float seconds() const { return static_cast<float>(frame_) * kFrame; }
    long frame() const { return frame_; }

    // Steps until `done` holds or `limit` seconds have run in all; whether it held.
    bool StepUntil(const std::function<bool()>& done, float limit) {
        while (!done()) {
            if (seconds() >= limit || load_.failed()) {
                return false;
            }
            Step();
            TrackFinishers();
        }
        return true;
    }
    // Steps `seconds` more, running `beforeFrame` (the player's input) ahead of every frame.
    void StepFor(float seconds, const std::function<void()>& beforeFrame) {
        const float limit = this->seconds() + seconds;
        while (this->seconds() + kFrame * 0.5f < limit) {
            beforeFrame();
            Step();
            TrackFinishers();
        }
    }
    bool RunUntilFinish(float limit) {
        return StepUntil([this] { return Heard("FinishLineCrossed") > 0; }, limit);
    }

    // --- what the race did --------------------------------------------------------------------
    const std::vector<RaceEventRecorder::Note>& events() const { return recorder_->notes; }
    int Heard(const std::string& event) const {
        return static_cast<int>(
            std::count_if(events().begin(), events().end(),
                          [&](const auto& note) { return note.event == event; }));
    }
    // The frame the event was first heard in, or -1.
    long FirstHeard(const std::string& event) const {
        for (const auto& note : events()) {
            if (note.event == event) {
                return note.frame;
            }
        }
        return -1;
    }
    // Warnings and errors logged so far.
    const std::vector<engine::LogEntry>& problems() const { return problems_; }

    RoadGenerator* Road() const { return world_->FindObjectOfType<RoadGenerator>(); }
    PlayersSpawner* Spawner() const { return world_->FindObjectOfType<PlayersSpawner>(); }
    FinishLine* Finish() const { return world_->FindObjectOfType<FinishLine>(); }

    // The spawned runners, the player's first.
    std::vector<engine::GameObject*> Runners() const {
        std::vector<engine::GameObject*> runners;
        if (PlayersSpawner* spawner = Spawner()) {
            for (const auto& t : spawner->spawnedPlayers()) {
                if (t) {
                    runners.push_back(&t->gameObject());
                }
            }
        }
        return runners;
    }
    static bool InRace(const engine::GameObject& runner) {
        const Life* life = runner.GetComponent<Life>();
        return life != nullptr && !life->isDead && runner.GetComponent<PathFollower>()->Following();
    }
    bool Finished(const engine::GameObject& runner) const {
        return std::find(finishers_.begin(), finishers_.end(),
                         runner.name() + "#" + std::to_string(IndexOf(runner))) != finishers_.end();
    }
    // Runners by the order they passed the finish line ("Player#0", "Opponent#3", ...).
    const std::vector<std::string>& finishingOrder() const { return finishers_; }

private:
    void BuildObservers(engine::AssetDatabase& assets) {
        std::string objects;
        for (const char* event : kEvents) {
            objects += std::string(objects.empty() ? "" : ",") + R"({"name": "Hears)" + event +
                       R"(", "components": [{"type": "GameEventListener", "fields": {
                   "gameEvent": {"asset": "events/)" +
                       event + R"("}, "response": {"calls": [{"target": {"object": "recorder",
                   "component": "RaceEventRecorder"}, "method": "Heard", "arg": ")" +
                       event + R"("}]}}}]})";
        }
        const std::string text =
            R"({"objects": [{"id": "recorder", "name": "Recorder", "components": [
                {"type": "RaceEventRecorder"}]},)" +
            objects + "]}";
        engine::Scene scene = world_->scenes().CreateScene("RaceObservers");
        {
            engine::ActivationBatch batch(*world_);
            assets.BuildSceneFromText(text, "race observers", scene);
        }
        recorder_ = engine::Ref<RaceEventRecorder>(world_->FindObjectOfType<RaceEventRecorder>());
    }

    int IndexOf(const engine::GameObject& runner) const {
        const auto field = Runners();
        const auto at = std::find(field.begin(), field.end(), &runner);
        return static_cast<int>(at - field.begin());
    }

    void TrackFinishers() {
        const FinishLine* finish = Finish();
        if (finish == nullptr) {
            return;
        }
        const float line = finish->transform().position().z;
        const auto field = Runners();
        for (std::size_t i = 0; i < field.size(); ++i) {
            const std::string id = field[i]->name() + "#" + std::to_string(i);
            if (field[i]->transform().position().z >= line &&
                std::find(finishers_.begin(), finishers_.end(), id) == finishers_.end()) {
                finishers_.push_back(id);
            }
        }
    }

    std::string scene_;
    engine::TypeRegistry registry_;
    std::unique_ptr<engine::World> world_;
    engine::Ref<RaceEventRecorder> recorder_;
    engine::AsyncOperation load_;
    long frame_ = 0;
    std::vector<engine::LogEntry> problems_;
    std::vector<std::string> finishers_;
};

}  // namespace race_integration
