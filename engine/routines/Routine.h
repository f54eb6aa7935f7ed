#pragma once
// Timed routines on C++20 coroutines. A routine returns engine::Routine and is started by
// Component::StartCoroutine, which runs it at once up to its first wait. Waits resume in the
// routine phase after Update (WaitForFixedUpdate after the physics step). A routine takes its
// arguments by value and captures nothing by reference.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Component;

enum class WaitKind : uint8_t {
    None,
    NextFrame,
    ScaledSeconds,
    RealtimeSeconds,
    FixedUpdate,
    Until,
    Operation,
    Routine,
};

struct WaitState {
    WaitKind kind = WaitKind::None;
    int64_t startFrame = 0;
    double start = 0.0;
    double seconds = 0.0;
    const std::function<bool()>* predicate = nullptr;  // lives in the awaiting frame
    const AsyncOperation* operation = nullptr;         // idem
    uint64_t routineId = 0;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        // A routine awaited from another routine is started with the same owner.
        template <typename A>
        A&& await_transform(A&& awaitable) noexcept {
            return std::forward<A>(awaitable);
        }
        struct NestedAwaiter;
        NestedAwaiter await_transform(Routine&& nested);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

// A started routine, to stop it or wait for it.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
// Called by the awaiters: records what the routine waits for.
void BeginWait(Routine::Handle handle, WaitKind kind, double seconds = 0.0);
uint64_t StartNested(Routine&& nested, Routine::Handle parent);
}  // namespace detail

struct Routine::promise_type::NestedAwaiter {
    Routine nested;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};

// Resumes in the first frame whose scaled time since the wait began is at least `seconds`;
// always waits at least one frame, and never ends while the time scale stays 0 (for s > 0).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, WaitKind::ScaledSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, WaitKind::RealtimeSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h, WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};

// Resumes after the next fixed step's physics and contact messages.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h, WaitKind::FixedUpdate); }
    void await_resume() const noexcept {}
};

// Checked once per frame in the routine phase, from the next frame on.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, WaitKind::Until);
        h.promise().wait.predicate = &predicate;
    }
    void await_resume() const noexcept {}
};

struct WaitForOperation {
    AsyncOperation operation;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, WaitKind::Operation);
        h.promise().wait.operation = &operation;
    }
    void await_resume() const noexcept {}
};

// Waits for a routine started with StartCoroutine to end.
struct WaitForRoutine {
    Coroutine routine;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, WaitKind::Routine);
        h.promise().wait.routineId = routine.id;
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
