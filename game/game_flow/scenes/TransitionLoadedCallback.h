#pragma once
// TransitionLoadedCallback: what a launch runs just before its scene's load begins. Either a
// member function of an engine object (skipped once that object is destroyed) or a plain
// function. Two callbacks are equal when they name the same object and member function, or are
// copies of the same plain function, so queued entries compare by value as delegates do.

#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace Brenvale::SceneManager::Transitions {

class TransitionLoadedCallback {
public:
    TransitionLoadedCallback() = default;
    TransitionLoadedCallback(std::nullptr_t) {}
    explicit TransitionLoadedCallback(std::function<void()> function)
        : function_(function ? std::make_shared<std::function<void()>>(std::move(function))
                             : nullptr) {}

    // A callback on `owner`'s member function `Method`, which may be private to Owner.
    template <typename Owner, void (Owner::*Method)()>
    static TransitionLoadedCallback Of(Owner* owner) {
        TransitionLoadedCallback callback;
        callback.owner_ = engine::Ref<engine::Object>(static_cast<engine::Object*>(owner));
        callback.thunk_ = &Call<Owner, Method>;
        return callback;
    }

    bool IsEmpty() const { return thunk_ == nullptr && function_ == nullptr; }

    void operator()() const {
        if (thunk_ != nullptr) {
            if (engine::Object* owner = owner_.get()) {
                thunk_(*owner);
            }
        } else if (function_) {
            (*function_)();
        }
    }

    bool operator==(const TransitionLoadedCallback& other) const {
        return owner_.get() == other.owner_.get() && thunk_ == other.thunk_ &&
               function_ == other.function_;
    }

private:
    using Thunk = void (*)(engine::Object&);

    template <typename Owner, void (Owner::*Method)()>
    static void Call(engine::Object& owner) {
        (static_cast<Owner&>(owner).*Method)();
    }

    engine::Ref<engine::Object> owner_;
    Thunk thunk_ = nullptr;
    std::shared_ptr<std::function<void()>> function_;
};

}  // namespace Brenvale::SceneManager::Transitions
