/*
 * Runs coroutines on behalf of behaviours. Start fills a record and runs the routine to its first
 * wait; an await stores in the record what to wait for, and ResumeWaiting or ResumeEndOfFrame
 * calls Resume once that has come. Nested routines share one record, whose current names the
 * innermost frame to resume. Finish retires a record and raises its generation, which makes old
 * handles stale; Compact, at the end of a pass, makes it reusable.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <vector>
#include <exception>
#include <string>

#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectSystem.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/base/Time.h"
#include "engine/core/ScratchVector.h"
#include "engine/core/SlabHeap.h"

namespace engine {

using detail::RoutineRecord;
using detail::WaitKind;

// ---------------------------------------------------------------------------------------------
// Frame pool

namespace {

// Free frames by size class (64-byte steps up to 4 KiB; larger ones go to the heap). Frames are
// made and freed on the thread that runs routines; a pool per thread keeps that safe anyway.
constexpr std::size_t kFrameStep = 64;
// Sizes above 4032 bytes give class 64 or more, past the last list, so the largest pooled block is
// class 63.
constexpr std::size_t kFrameClasses = 64;

struct FramePool {
    std::vector<void*> free[kFrameClasses];
};

FramePool& Frames() {
    thread_local auto* pool = new FramePool();  // frames may be freed during static destruction
    return *pool;
}


// Rounds up to whole steps: 200 bytes gives (200 + 63) / 64 = 4, a block of 256. New and delete
// must agree on this, or a block would land in a list of another size.
std::size_t FrameClass(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    std::size_t c = FrameClass(size);
    if (c >= kFrameClasses) return ::operator new(size);
    auto& list = Frames().free[c];
    // Allocates the full class size, as the block may later serve a larger frame of the same
    // class.
    if (list.empty()) return ::operator new(c * kFrameStep);
    void* p = list.back();
    list.pop_back();
    UnpoisonMemory(p, c * kFrameStep);  // poisoned while free: a use after the end is seen
    return p;
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    if (!p) return;
    std::size_t c = FrameClass(size);
    if (c >= kFrameClasses) {
        ::operator delete(p);
        return;
    }
    auto& list = Frames().free[c];
    try {
        list.push_back(p);
        // Poisoned only after push_back has succeeded, so the fallback below frees a block that is
        // still unpoisoned.
        PoisonMemory(p, c * kFrameStep);
    } catch (...) {
        ::operator delete(p);
    }
}

// ---------------------------------------------------------------------------------------------
// Promise and awaiting

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        // Back into the routine that awaited this one.
        if (p.record) p.record->current = p.parent;
        return p.parent;
    }
    // A root routine has nobody to continue: the no-op handle returns control to Resume, which
    // sees the root done and calls Finish.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    // A nested routine keeps its exception for await_resume to rethrow in the parent. A root has
    // no parent to catch it, so it is logged below and the routine ends.
    if (parent) {
        error = std::current_exception();
        return;
    }
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    ObjectSystem::ReportException(record ? record->owner : nullptr, "routine", what.c_str());
}

void Routine::promise_type::Wait(WaitKind kind, double amount) {
    RoutineRecord* r = record;
    if (!r) {
        Debug::LogError("Routine awaited outside StartCoroutine; it will not be resumed");
        return;
    }
    r->wait = kind;
    // ResumeWaiting passes over a record until the frame number exceeds this one, so even a wait
    // of 0 seconds made in frame 10 goes on in frame 11 at the earliest.
    r->suspendFrame = Time::frameCount();
    switch (kind) {
        case WaitKind::Frame: r->resumeFrame = Time::frameCount() + static_cast<int>(amount); break;
        case WaitKind::Seconds: r->until = Time::timeAsDouble() + amount; break;
        case WaitKind::Realtime: r->until = Time::realtimeSinceStartupAsDouble() + amount; break;
        case WaitKind::EndOfFrame:
            // Awaited during the end-of-frame phase itself: the next frame's end.
            r->resumeFrame = Time::frameCount() + (RoutineScheduler::inEndOfFrame() ? 1 : 0);
            break;
        default: break;
    }
}

void Routine::promise_type::WaitFor(std::function<bool()> predicate) {
    RoutineRecord* r = record;
    if (!r) {
        Debug::LogError("Routine awaited outside StartCoroutine; it will not be resumed");
        return;
    }
    r->wait = WaitKind::Predicate;
    r->suspendFrame = Time::frameCount();
    r->predicate = std::move(predicate);
}

void Routine::promise_type::WaitForRoutine(RoutineRecord* target, uint32_t generation) {
    RoutineRecord* r = record;
    if (!r) {
        Debug::LogError("Routine awaited outside StartCoroutine; it will not be resumed");
        return;
    }
    r->wait = WaitKind::Routine;
    r->suspendFrame = Time::frameCount();
    r->target = target;
    r->targetGeneration = generation;
    // A target that has already ended gets no entry; ResumeWaiting finds it not running on a later
    // frame.
    if (RoutineScheduler::IsRunning(target, generation)) target->waiters.push_back(r);
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    promise_type& child = h_.promise();
    // The child takes the parent's record before it runs, since its waits are written there.
    // Returning h_ starts it at once, without going back through the scheduler.
    child.parent = parent;
    child.record = parent.promise().record;
    if (child.record) child.record->current = h_;
    return h_;
}

void Routine::await_resume() {
    if (h_ && h_.promise().error) {
        auto e = h_.promise().error;
        h_.promise().error = nullptr;
        std::rethrow_exception(e);
    }
}

bool Coroutine::isRunning() const { return RoutineScheduler::IsRunning(record_, generation_); }

// ---------------------------------------------------------------------------------------------
// Scheduler

RoutineRecord* RoutineScheduler::Allocate() {
    if (!free_.empty()) {
        RoutineRecord* r = free_.back();
        free_.pop_back();
        return r;
    }
    pool_.push_back(std::make_unique<RoutineRecord>());
    return pool_.back().get();
}

bool RoutineScheduler::IsRunning(const RoutineRecord* r, uint32_t generation) {
    // Records are reused, so live alone does not prove that the handle's own routine is meant; the
    // generation does. A routine asked to stop counts as ended even while it is still on the
    // stack.
    return r && r->live && r->generation == generation && !r->stopRequested;
}

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid() || routine.done()) return {};
    if (!owner || owner->IsDestroying() || !owner->gameObject().activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (owner ? owner->name() : std::string("?")) + "' is inactive or destroyed");
        return {};
    }
    RoutineRecord* r = Allocate();
    r->owner = owner;
    r->root = std::move(routine);
    r->current = r->root.h_;
    r->root.h_.promise().record = r;
    r->wait = WaitKind::None;
    r->predicate = nullptr;
    r->live = true;
    r->stopRequested = false;
    r->running = false;
    uint32_t gen = r->generation;
    // Both lists must hold the record before the first Resume: the routine may end in that very
    // run, and Finish then takes it out of the owner's list and raises the generation, so the
    // returned handle reports not running.
    active_.push_back(r);
    owner->routines_.push_back(r);
    Coroutine handle(r, gen);
    Resume(r);
    return handle;
}

void RoutineScheduler::Resume(RoutineRecord* r) {
    ObjectSystem::Dispatch guard;
    r->wait = WaitKind::None;
    r->predicate = nullptr;
    r->running = true;
    r->current.resume();
    // Cleared before the check, or Finish would only set stopRequested again and leave the record
    // live.
    r->running = false;
    if (r->stopRequested || r->root.done()) Finish(r);
}

void RoutineScheduler::Finish(RoutineRecord* r) {
    if (!r->live) return;
    if (r->running) {
        // Stopped from inside itself: finish once it has suspended.
        r->stopRequested = true;
        return;
    }
    r->live = false;
    if (Behaviour* o = r->owner) {
        auto& v = o->routines_;
        auto it = std::find(v.begin(), v.end(), r);
        if (it != v.end()) {
            *it = v.back();
            v.pop_back();
        }
    }
    r->owner = nullptr;
    r->predicate = nullptr;
    r->current = {};
    r->target = nullptr;
    // An entry may be left over from a routine that was stopped since, its record perhaps serving
    // another, so only those still waiting on r are queued.
    for (RoutineRecord* w : r->waiters)
        if (w->live && w->wait == WaitKind::Routine && w->target == r) readyNow_.push_back(w);
    r->waiters.clear();
    Routine dead = std::move(r->root);  // destroying the frame may run destructors; do it last
    if (++r->generation == 0) r->generation = 1;
    // Reusable only once it has left the active list, or it could be resumed twice in a pass.
    needsCompact_ = true;
    retired_.push_back(r);
}

void RoutineScheduler::Stop(const Coroutine& c) {
    if (!IsRunning(c.record_, c.generation_)) return;
    Finish(c.record_);
}

void RoutineScheduler::StopAll(Behaviour* owner) {
    if (owner->routines_.empty()) return;
    detail::ScratchVector<RoutineRecord*> list;  // Finish changes the owner's list
    list->assign(owner->routines_.begin(), owner->routines_.end());
    for (RoutineRecord* r : *list) Finish(r);
}

void RoutineScheduler::ResumeWaiting() {
    const int frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double real = Time::realtimeSinceStartupAsDouble();
    // Routines started during the pass have already run to their first wait in Start and are left
    // for the next pass. Access is by index because Start may reallocate active_.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineRecord* r = active_[i];
        if (!r->live || r->running || r->stopRequested || frame <= r->suspendFrame) continue;
        if (r->owner->IsDestroying()) continue;
        bool ready = false;
        switch (r->wait) {
            case WaitKind::Frame: ready = frame >= r->resumeFrame; break;
            case WaitKind::Seconds: ready = now >= r->until; break;
            case WaitKind::Realtime: ready = real >= r->until; break;
            case WaitKind::Predicate: {
                try {
                    ready = r->predicate();
                } catch (const std::exception& e) {
                    ObjectSystem::ReportException(r->owner, "routine wait condition", e.what());
                    Finish(r);
                    continue;
                }
                break;
            }
            case WaitKind::Routine: ready = !IsRunning(r->target, r->targetGeneration); break;
            case WaitKind::None: ready = true; break;
            case WaitKind::EndOfFrame: break;
        }
        if (ready) Resume(r);
    }
    // Routines whose awaited routine ended during this pass go on in this frame.
    for (size_t k = 0; k < readyNow_.size(); ++k) {
        // Resuming a waiter can end it and append its own waiters, so the loop reads the size
        // anew: if A awaits B and B awaits C, the end of C can let both finish in one pass.
        RoutineRecord* r = readyNow_[k];
        // Entries can be out of date: the loop above may have resumed the waiter already, leaving
        // it with another kind of wait.
        if (!r->live || r->running || r->stopRequested || r->wait != WaitKind::Routine || frame <= r->suspendFrame)
            continue;
        if (r->owner->IsDestroying() || IsRunning(r->target, r->targetGeneration)) continue;
        Resume(r);
    }
    // A waiter skipped here is not lost, as the main loop of a later pass finds its target no
    // longer running.
    readyNow_.clear();
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    inEndOfFrame_ = true;
    const int frame = Time::frameCount();
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineRecord* r = active_[i];
        if (!r->live || r->running || r->wait != WaitKind::EndOfFrame || frame < r->resumeFrame) continue;
        if (r->owner->IsDestroying()) continue;
        Resume(r);
    }
    inEndOfFrame_ = false;
    Compact();
}

void RoutineScheduler::Compact() {
    // Runs after the loops over active_, not inside them, since erasing shifts the entries they
    // index.
    if (!needsCompact_) return;
    needsCompact_ = false;
    active_.erase(std::remove_if(active_.begin(), active_.end(), [](RoutineRecord* r) { return !r->live; }),
                  active_.end());
    free_.insert(free_.end(), retired_.begin(), retired_.end());
    retired_.clear();
}

void RoutineScheduler::Clear() {
    auto list = active_;  // not a frame path
    for (RoutineRecord* r : list) {
        // With running cleared, Finish ends the record now instead of only setting stopRequested.
        r->running = false;
        Finish(r);
    }
    Compact();
}

// Includes ended records until the next Compact.
size_t RoutineScheduler::activeCount() { return active_.size(); }

} // namespace engine
