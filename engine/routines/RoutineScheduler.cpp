/*
 * Runs routines by resuming their coroutine handles whenever the wait stored in their promise is
 * over. Start adds an entry and runs it to its first wait; from then on ResumeFrame polls the
 * waits once per call, and ResumeAfterFixedStep handles those for a fixed step. Finish destroys a
 * frame but leaves its emptied entry in the list, because callers further up may still hold
 * indices. resumeDepth_ counts the resumes and passes under way, and Compact removes the emptied
 * entries only when it is back at 0.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

namespace {
// Elapsed times are summed frame by frame; a hair of tolerance keeps a 0.5 s wait at 60 frames
// per second from slipping a frame to rounding.
constexpr double kWaitTolerance = 1e-6;
}  // namespace

RoutineScheduler::RoutineScheduler(World& world) : world_(world) {
    entries_.reserve(64);
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries_) {
        if (entry.handle) {
            entry.handle.destroy();
        }
    }
}

// Takes the frame over from the Routine, so the scheduler must destroy it from here on. The
// routine may already have ended when this returns; its id is then still non-zero, but IsRunning
// reports false. An empty Routine gives id 0, which no entry ever has.
Coroutine RoutineScheduler::Start(Routine routine, Component* owner) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    const uint64_t id = nextId_++;
    entries_.push_back(Entry{handle, owner, id, false, false});
    Resume(entries_.size() - 1);
    return Coroutine{id};
}

uint64_t RoutineScheduler::StartNested(Routine&& nested, Routine::Handle parent) {
    Component* owner = nullptr;
    if (Entry* entry = FindByHandle(parent)) {
        // The owner is copied out before Start, whose push_back may move the entries and leave the
        // pointer dangling.
        owner = entry->owner;
    }
    const Coroutine started = Start(std::move(nested), owner);
    return IsRunning(started.id) ? started.id : 0;
}

void RoutineScheduler::BeginWait(Routine::Handle handle, WaitKind kind, double seconds) {
    WaitState& wait = handle.promise().wait;
    const TimeState& t = world_.time();
    // Starting from a blank state drops the predicate, operation or routine id of the previous
    // wait; awaiters that need one set it after this call.
    wait = WaitState{};
    wait.kind = kind;
    wait.seconds = seconds;
    switch (kind) {
        case WaitKind::ScaledSeconds:
            wait.start = t.time;
            wait.startFrame = t.frameCount;
            break;
        case WaitKind::RealtimeSeconds:
            wait.start = t.unscaledTime;
            wait.startFrame = t.frameCount;
            break;
        case WaitKind::FixedUpdate:
            // Inside a fixed step the wait ends after this step's physics; elsewhere after the
            // next step's.
            wait.startFrame = t.inFixedStep ? t.fixedStepCount : t.fixedStepCount + 1;
            break;
        default:
            wait.startFrame = t.frameCount;
            break;
    }
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    for (const Entry& entry : entries_) {
        if (entry.id == id) {
            // A routine asked to stop counts as ended at once, even while it is still running
            // towards its next wait.
            return static_cast<bool>(entry.handle) && !entry.stopRequested;
        }
    }
    return false;
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const Entry& e) { return e.handle && !e.stopRequested; }));
}

RoutineScheduler::Entry* RoutineScheduler::FindByHandle(Routine::Handle handle) {
    for (Entry& entry : entries_) {
        if (entry.handle == handle) {
            return &entry;
        }
    }
    return nullptr;
}

bool RoutineScheduler::Ready(const Entry& entry) const {
    const WaitState& wait = entry.handle.promise().wait;
    const TimeState& t = world_.time();
    switch (wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            // A frame count above the recorded one means the wait lasts into a later frame, even
            // for a duration of 0.
            return t.frameCount > wait.startFrame;
        case WaitKind::ScaledSeconds:
            // With a start of 10.0 and a wait of 0.5, a time of 10.4999995 already passes, as the
            // tolerance lifts 0.4999995 above 0.5.
            return t.frameCount > wait.startFrame &&
                   t.time - wait.start + kWaitTolerance >= wait.seconds;
        case WaitKind::RealtimeSeconds:
            return t.frameCount > wait.startFrame &&
                   t.unscaledTime - wait.start + kWaitTolerance >= wait.seconds;
        case WaitKind::FixedUpdate:
            // ResumeAfterFixedStep ends these waits, so the frame pass must leave them alone.
            return false;
        case WaitKind::Until:
            return t.frameCount > wait.startFrame && wait.predicate != nullptr &&
                   (*wait.predicate)();
        case WaitKind::Operation:
            return t.frameCount > wait.startFrame && wait.operation != nullptr &&
                   wait.operation->isDone();
        case WaitKind::Routine:
            // There is no frame test here, so a waiter can resume in the same pass if the routine
            // it waits for ended earlier in that pass. An unknown id counts as ended.
            return !IsRunning(wait.routineId);
    }
    return false;
}

// Works with an index and a copied handle, not a reference to the entry, because the routine may
// start others and make the vector reallocate. The raised depth keeps StopAll from compacting
// meanwhile, which would shift the index.
void RoutineScheduler::Resume(std::size_t index) {
    ++resumeDepth_;
    Routine::Handle handle = entries_[index].handle;
    entries_[index].running = true;
    handle.resume();
    // The resume may have appended entries (and so moved the vector), never removed any.
    entries_[index].running = false;
    if (handle.done() || entries_[index].stopRequested) {
        Finish(index);
    }
    --resumeDepth_;
}

void RoutineScheduler::Finish(std::size_t index) {
    Entry& entry = entries_[index];
    Routine::Handle handle = entry.handle;
    // An exception that escaped the routine was stored in its promise; it is reported here, before
    // the frame holding it is destroyed.
    if (handle.promise().error) {
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const std::exception& e) {
            world_.ReportException(
                entry.owner != nullptr && entry.owner->IsAlive() ? entry.owner : nullptr,
                "a routine", e);
        } catch (...) {
            Log::Error("Unknown exception in a routine");
        }
    }
    // The entry is emptied before the frame is destroyed: destructors of the routine's locals run
    // in destroy() and may call back into the scheduler, which then no longer finds this handle.
    entry.handle = {};
    entry.stopRequested = false;
    needsCompact_ = true;
    handle.destroy();
}

void RoutineScheduler::Stop(uint64_t id) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (entry.id == id && entry.handle) {
            // A frame may only be destroyed while suspended, so a running routine is just marked,
            // and Resume finishes it once control comes back. This also covers a routine that
            // stops itself.
            if (entry.running) {
                entry.stopRequested = true;
            } else {
                Finish(i);
            }
            return;
        }
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (entry.owner == owner && entry.handle) {
            if (entry.running) {
                entry.stopRequested = true;
            } else {
                Finish(i);
            }
        }
    }
    if (resumeDepth_ == 0) {
        Compact();
    }
}

void RoutineScheduler::ResumeFrame() {
    ++resumeDepth_;
    // The count is fixed before the loop, so routines started during the pass, which Start has
    // already run to their first wait, are not polled until the next pass.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = entries_[i];
        if (!entry.handle || entry.running || entry.stopRequested) {
            continue;
        }
        bool ready = false;
        // A predicate that throws ends its own routine, and the pass goes on with the others.
        try {
            ready = Ready(entry);
        } catch (const std::exception& e) {
            world_.ReportException(entry.owner, "a routine's wait condition", e);
            Finish(i);
            continue;
        }
        if (ready) {
            Resume(i);
        }
    }
    --resumeDepth_;
    if (resumeDepth_ == 0) {
        Compact();
    }
}

void RoutineScheduler::ResumeAfterFixedStep() {
    ++resumeDepth_;
    const int64_t step = world_.time().fixedStepCount;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = entries_[i];
        if (!entry.handle || entry.running || entry.stopRequested) {
            continue;
        }
        const WaitState& wait = entry.handle.promise().wait;
        // A wait begun outside a fixed step at count 10 stores 11 and resumes once the count
        // reaches 11. Frames play no part, so several steps within one frame can each resume the
        // routine.
        if (wait.kind == WaitKind::FixedUpdate && step >= wait.startFrame) {
            Resume(i);
        }
    }
    --resumeDepth_;
    if (resumeDepth_ == 0) {
        Compact();
    }
}

void RoutineScheduler::Compact() {
    if (!needsCompact_) {
        return;
    }
    // Erasing keeps the remaining entries in order, so routines are still visited in the order
    // they were started.
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
    needsCompact_ = false;
}

}  // namespace engine
