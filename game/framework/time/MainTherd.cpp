#include "framework/time/MainTherd.h"

#include <exception>
#include <string>

#include "engine/base/Debug.h"

std::mutex& MainTherd::Lock() {
    static std::mutex lock;
    return lock;
}

std::vector<MainTherd::CallBack>& MainTherd::Queue() {
    static std::vector<CallBack> queue;
    return queue;
}

void MainTherd::QueueOnMainThread(std::function<void(bool)> action, bool param) {
    if (!action) return;
    std::lock_guard<std::mutex> guard(Lock());
    Queue().push_back(CallBack{std::move(action), {}, param});
}

void MainTherd::QueueOnMainThread(std::function<void()> act) {
    if (!act) return;
    std::lock_guard<std::mutex> guard(Lock());
    Queue().push_back(CallBack{{}, std::move(act), false});
}

std::size_t MainTherd::Pending() {
    std::lock_guard<std::mutex> guard(Lock());
    return Queue().size();
}

void MainTherd::Clear() {
    std::lock_guard<std::mutex> guard(Lock());
    Queue().clear();
}

void MainTherd::Awake() { s_ins = this; }

void MainTherd::OnDestroy() {
    if (s_ins.Get() == this || !s_ins) s_ins.Reset();
}

void MainTherd::LateUpdate() {
    // Only the registered component drains, so two of them never split one batch; when it is
    // gone another one takes over.
    if (!s_ins) s_ins = this;
    if (s_ins.Get() != this || drainQueued_) return;
    drainQueued_ = true;
    RunAtEndOfFrame([this] {
        drainQueued_ = false;
        Drain();
    });
}

void MainTherd::Drain() {
    {
        std::lock_guard<std::mutex> guard(Lock());
        if (Queue().empty()) return;
        curCallBacks.clear();
        curCallBacks.swap(Queue());
    }
    // Outside the lock, so a callback may queue more work (it runs next frame). One failing
    // entry is logged and the rest of the batch still runs.
    for (CallBack& cb : curCallBacks) {
        try {
            if (cb.action) cb.action(cb.actionParam);
            if (cb.act) cb.act();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("MainTherd: ") + e.what());
        } catch (...) {
            engine::Debug::LogError("MainTherd: unknown exception");
        }
    }
    curCallBacks.clear();
}
