#pragma once
// Hands work from other threads (advert callbacks, the time query, analytics) to the main
// thread. The queue is process-wide, so work queued before the component wakes, or while it is
// being replaced, waits instead of being lost; the component drains it at the end of every frame.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MainTherd : public engine::Behaviour {
public:
    struct CallBack {
        std::function<void(bool)> action;
        std::function<void()> act;
        bool actionParam = false;
    };

    // The component registered when it woke; null before that or once it is gone.
    static MainTherd* Ins() { return s_ins.Get(); }

    // Callable from any thread; a missing callback is ignored. Entries run on the main thread
    // in the order they were queued, at the end of the next frame.
    static void QueueOnMainThread(std::function<void(bool)> action, bool param);
    static void QueueOnMainThread(std::function<void()> act);

    // Entries waiting for the next drain.
    static std::size_t Pending();
    // Forgets every queued entry (tests, world teardown).
    static void Clear();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Drain();

    static inline engine::Ref<MainTherd> s_ins;
    static std::mutex& Lock();
    static std::vector<CallBack>& Queue();

    std::vector<CallBack> curCallBacks;
    bool drainQueued_ = false;
};
