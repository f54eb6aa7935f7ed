#pragma once
// Owns the running routines of one world and resumes them when their waits are over.

#include <cstdint>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class World;

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world);
    ~RoutineScheduler();

    Coroutine Start(Routine routine, Component* owner);
    void Stop(uint64_t id);
    void StopAll(const Component* owner);
    bool IsRunning(uint64_t id) const;
    std::size_t runningCount() const;

    // The routine phase after Update; FixedUpdate waits resume from ResumeAfterFixedStep.
    void ResumeFrame();
    void ResumeAfterFixedStep();

    // Engine internals for the awaiters.
    void BeginWait(Routine::Handle handle, WaitKind kind, double seconds);
    uint64_t StartNested(Routine&& nested, Routine::Handle parent);

private:
    struct Entry {
        Routine::Handle handle;
        Component* owner = nullptr;
        uint64_t id = 0;
        bool running = false;
        bool stopRequested = false;
    };

    bool Ready(const Entry& entry) const;
    // Resumes one routine and handles its end, error or a stop requested while it ran.
    void Resume(std::size_t index);
    void Finish(std::size_t index);
    void Compact();
    Entry* FindByHandle(Routine::Handle handle);

    World& world_;
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
