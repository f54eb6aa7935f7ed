/*
 * Finishes an operation once, for all copies sharing its state, and runs callbacks in order.
 */
#include "engine/core/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (state_->done) {
        callback();
    } else {
        state_->callbacks.push_back(std::move(callback));
    }
}

void AsyncOperation::Complete(bool failed, std::string error) {
    if (state_->done) {
        return;
    }
    state_->done = true;
    state_->failed = failed;
    state_->error = std::move(error);
    // done is already set, so callbacks added during this loop run at once.
    auto callbacks = std::move(state_->callbacks);
    for (auto& callback : callbacks) {
        callback();
    }
}

}  // namespace engine
