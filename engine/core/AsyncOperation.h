#pragma once
// Progress of work spread over frames (scene loads and unloads). A value handle: copies share the
// same operation. Awaitable from a Routine: resumes once isDone.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class AsyncOperation {
public:
    AsyncOperation() = default;
    // False for the empty handle a refused request returns.
    bool valid() const { return static_cast<bool>(state_); }
    bool isDone() const { return state_ && state_->done; }
    // 0..1; a scene load holds at 0.9 while allowSceneActivation is false.
    float progress() const { return state_ ? state_->progress : 0.0f; }
    bool allowSceneActivation() const { return state_ && state_->allowActivation; }
    void SetAllowSceneActivation(bool allow) {
        if (state_) state_->allowActivation = allow;
    }
    int priority() const { return state_ ? state_->priority : 0; }
    void SetPriority(int p) {
        if (state_) state_->priority = p;
    }
    // Called once when done (at once if it already is).
    void OnCompleted(std::function<void(AsyncOperation)> fn);

    bool await_ready() const noexcept { return !state_ || state_->done; }
    void await_suspend(Routine::Handle h) const {
        auto s = state_;
        h.promise().WaitFor([s] { return s->done; });
    }
    void await_resume() const noexcept {}

    // For the code that runs the operation.
    static AsyncOperation Create();
    void SetProgress(float p) {
        if (state_) state_->progress = p;
    }
    void Complete();

    bool operator==(const AsyncOperation& o) const { return state_ == o.state_; }

private:
    struct State {
        float progress = 0.0f;
        bool done = false;
        bool allowActivation = true;
        int priority = 0;
        std::vector<std::function<void(AsyncOperation)>> completed;
    };
    std::shared_ptr<State> state_;
};

} // namespace engine
