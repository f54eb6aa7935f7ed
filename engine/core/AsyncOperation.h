#pragma once
// AsyncOperation: the progress of work that finishes in a later frame (scene loads and unloads).

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    AsyncOperation() : state_(std::make_shared<State>()) {}

    bool isDone() const { return state_->done; }
    float progress() const { return state_->done ? 1.0f : 0.0f; }
    // True when the work failed (for example a scene file with errors); isDone is then true too.
    bool failed() const { return state_->failed; }
    const std::string& error() const { return state_->error; }
    // Runs when the operation completes; at once when it already has.
    void OnCompleted(std::function<void()> callback);

    // Engine internals.
    void Complete(bool failed = false, std::string error = {});

private:
    struct State {
        bool done = false;
        bool failed = false;
        std::string error;
        std::vector<std::function<void()>> callbacks;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
