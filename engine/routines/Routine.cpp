/*
 * Implements ownership of a coroutine frame and the links from awaiters to the current World's
 * scheduler. Awaiting a Routine starts it through StartNested, and the parent suspends only if the
 * nested one is still running.
 */
#include "engine/routines/Routine.h"

#include "engine/core/World.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held so far is destroyed first, or it would leak; the self-assignment test
        // keeps a routine from destroying its own frame.
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    return NestedAwaiter{std::move(nested)};
}

bool Routine::promise_type::NestedAwaiter::await_suspend(Routine::Handle parent) {
    const uint64_t id = detail::StartNested(std::move(nested), parent);
    if (id == 0) {
        return false;  // finished at once: carry on without suspending
    }
    detail::BeginWait(parent, WaitKind::Routine);
    // The id must be written after BeginWait, which resets the whole WaitState and would clear it.
    parent.promise().wait.routineId = id;
    return true;
}

namespace detail {

void BeginWait(Routine::Handle handle, WaitKind kind, double seconds) {
    World* world = World::Current();
    if (world == nullptr) {
        throw EngineError("A routine waited outside a running World.");
    }
    world->routines().BeginWait(handle, kind, seconds);
}

uint64_t StartNested(Routine&& nested, Routine::Handle parent) {
    World* world = World::Current();
    if (world == nullptr) {
        throw EngineError("A routine started another outside a running World.");
    }
    return world->routines().StartNested(std::move(nested), parent);
}

}  // namespace detail
}  // namespace engine
