/*
 * Creates operations and delivers their completion callbacks; the state is shared, so completing
 * one copy of a handle completes them all.
 */
#include "engine/core/AsyncOperation.h"

#include <exception>
#include <string>

#include "engine/base/Debug.h"

namespace engine {

AsyncOperation AsyncOperation::Create() {
    AsyncOperation op;
    op.state_ = std::make_shared<State>();
    return op;
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation)> fn) {
    if (!state_ || !fn) return;
    if (state_->done) {
        fn(*this);
        return;
    }
    state_->completed.push_back(std::move(fn));
}

void AsyncOperation::Complete() {
    if (!state_ || state_->done) return;
    state_->progress = 1.0f;
    state_->done = true;
    // The list is moved out and done is already set, so a callback that registers another has it
    // called at once and the loop's list never changes.
    auto callbacks = std::move(state_->completed);
    state_->completed.clear();
    for (auto& fn : callbacks) {
        try {
            fn(*this);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in AsyncOperation completed callback: ") + e.what());
        } catch (...) {
            Debug::LogError("Exception in AsyncOperation completed callback");
        }
    }
}

} // namespace engine
