#pragma once
// CallbackList<Args...>: the engine's event field. Persistent calls (bound in data) run first, in
// their order, then code listeners in the order added. Each invocation walks a snapshot taken
// when it starts: a listener added or removed meanwhile acts from the next invocation. Invoking an
// unchanged list allocates nothing. Exceptions thrown by a call reach the caller of Invoke.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A call configured in data: the data layer builds these from scene and template files.
template <typename... Args>
class PersistentCall {
public:
    virtual ~PersistentCall() = default;
    // False when the call's target was destroyed: the call is skipped.
    virtual bool TargetAlive() const = 0;
    virtual void Invoke(Args... args) = 0;
    // Human-readable "Target.Method", for logs and tests.
    virtual std::string Describe() const = 0;
};

using ListenerHandle = uint64_t;

template <typename... Args>
class CallbackList {
public:
    CallbackList() = default;
    // A copy carries the persistent calls' configuration only through the data layer, which
    // rebuilds them; code listeners are never copied.
    CallbackList(const CallbackList&) : CallbackList() {}
    CallbackList& operator=(const CallbackList&) { return *this; }

    // Adds a member-function listener. An owner derived from Object is tracked: once it is
    // destroyed its listeners are skipped and dropped.
    template <typename Owner>
    void AddListener(Owner* owner, void (Owner::*method)(Args...)) {
        Listener listener;
        listener.owner = owner;
        if constexpr (std::is_base_of_v<Object, Owner>) {
            listener.tracked = Ref<Object>(static_cast<Object*>(owner));
            listener.isTracked = true;
        }
        static_assert(sizeof(method) <= sizeof(listener.method));
        std::memcpy(listener.method, &method, sizeof(method));
        listener.thunk = [](void* o, const unsigned char* m, Args... args) {
            void (Owner::*fn)(Args...);
            std::memcpy(&fn, m, sizeof(fn));
            (static_cast<Owner*>(o)->*fn)(std::forward<Args>(args)...);
        };
        Mutate([&](std::vector<Listener>& list) { list.push_back(std::move(listener)); });
    }

    // Adds a plain function; the returned handle removes it.
    ListenerHandle AddListener(std::function<void(Args...)> function) {
        Listener listener;
        listener.handle = ++nextHandle_;
        listener.function = std::make_shared<std::function<void(Args...)>>(std::move(function));
        const ListenerHandle handle = listener.handle;
        Mutate([&](std::vector<Listener>& list) { list.push_back(std::move(listener)); });
        return handle;
    }

    template <typename Owner>
    void RemoveListener(Owner* owner, void (Owner::*method)(Args...)) {
        unsigned char bytes[sizeof(Listener::method)] = {};
        std::memcpy(bytes, &method, sizeof(method));
        Mutate([&](std::vector<Listener>& list) {
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->owner == owner && it->thunk != nullptr &&
                    std::memcmp(it->method, bytes, sizeof(bytes)) == 0) {
                    list.erase(it);
                    return;
                }
            }
        });
    }

    void RemoveListener(ListenerHandle handle) {
        Mutate([&](std::vector<Listener>& list) {
            std::erase_if(list, [handle](const Listener& l) { return l.handle == handle; });
        });
    }

    // Removes the code listeners; persistent calls stay.
    void RemoveAllListeners() {
        if (listeners_ && !listeners_->empty()) {
            listeners_ = std::make_shared<std::vector<Listener>>();
        }
    }

    void AddPersistentCall(std::unique_ptr<PersistentCall<Args...>> call) {
        auto next = persistent_
                        ? std::make_shared<std::vector<std::shared_ptr<PersistentCall<Args...>>>>(
                              *persistent_)
                        : std::make_shared<std::vector<std::shared_ptr<PersistentCall<Args...>>>>();
        next->push_back(std::shared_ptr<PersistentCall<Args...>>(std::move(call)));
        persistent_ = std::move(next);
    }
    void ClearPersistentCalls() { persistent_.reset(); }
    std::size_t GetPersistentEventCount() const { return persistent_ ? persistent_->size() : 0; }
    const PersistentCall<Args...>* GetPersistentCall(std::size_t i) const {
        return (*persistent_)[i].get();
    }
    std::size_t GetListenerCount() const { return listeners_ ? listeners_->size() : 0; }

    void Invoke(Args... args) {
        // Holding the current vectors keeps this invocation's snapshot alive even when a call
        // replaces them.
        const auto persistent = persistent_;
        const auto listeners = listeners_;
        bool sawDeadOwner = false;
        if (persistent) {
            for (const auto& call : *persistent) {
                if (call->TargetAlive()) {
                    call->Invoke(args...);
                }
            }
        }
        if (listeners) {
            for (const Listener& listener : *listeners) {
                if (listener.isTracked && !listener.tracked) {
                    sawDeadOwner = true;
                    continue;
                }
                if (listener.function) {
                    (*listener.function)(args...);
                } else {
                    listener.thunk(listener.owner, listener.method, args...);
                }
            }
        }
        if (sawDeadOwner) {
            Mutate([](std::vector<Listener>& list) {
                std::erase_if(list, [](const Listener& l) { return l.isTracked && !l.tracked; });
            });
        }
    }

private:
    struct Listener {
        void* owner = nullptr;
        alignas(std::max_align_t) unsigned char method[2 * sizeof(void*)] = {};
        void (*thunk)(void*, const unsigned char*, Args...) = nullptr;
        std::shared_ptr<std::function<void(Args...)>> function;
        ListenerHandle handle = 0;
        Ref<Object> tracked;
        bool isTracked = false;
    };

    // Copy on write: invocations in flight keep the vector they started with.
    template <typename F>
    void Mutate(F&& change) {
        auto next = listeners_ ? std::make_shared<std::vector<Listener>>(*listeners_)
                               : std::make_shared<std::vector<Listener>>();
        change(*next);
        listeners_ = std::move(next);
    }

    std::shared_ptr<const std::vector<std::shared_ptr<PersistentCall<Args...>>>> persistent_;
    std::shared_ptr<std::vector<Listener>> listeners_;
    ListenerHandle nextHandle_ = 0;
};

}  // namespace engine
