/*
 * Declares the pooled record behind each started routine and the static scheduler that starts,
 * resumes and stops them. A Coroutine names a record by pointer plus generation, so a handle left
 * over from an earlier use of the record can be told apart. Resuming has two entry points, one for
 * frame and time waits after Update and one for end-of-frame waits.
 */
#pragma once
// Engine-internal: runs the routines started on behaviours.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

namespace detail {
struct RoutineRecord {
    Behaviour* owner = nullptr;
    // Owns the coroutine frame; `current` is a plain handle that destroys nothing.
    Routine root;
    Routine::Handle current;  // innermost running routine
    WaitKind wait = WaitKind::None;
    int suspendFrame = 0;
    int resumeFrame = 0;
    double until = 0.0;
    std::function<bool()> predicate;
    RoutineRecord* target = nullptr;  // WaitKind::Routine
    uint32_t targetGeneration = 0;
    std::vector<RoutineRecord*> waiters;
    // Starts at 1, so it differs from the 0 in a default Coroutine.
    uint32_t generation = 1;
    bool live = false;
    bool running = false;
    bool stopRequested = false;
};
}  // namespace detail

class RoutineScheduler {
public:
    static Coroutine Start(Behaviour* owner, Routine routine);
    static void Stop(const Coroutine& c);
    static void StopAll(Behaviour* owner);
    static bool IsRunning(const detail::RoutineRecord* r, uint32_t generation);
    // Frame and time waits (after Update).
    static void ResumeWaiting();
    // WaitForEndOfFrame.
    static void ResumeEndOfFrame();
    static void Clear();
    static size_t activeCount();
    static bool inEndOfFrame() { return inEndOfFrame_; }

private:
    static void Resume(detail::RoutineRecord* r);
    static void Finish(detail::RoutineRecord* r);
    static detail::RoutineRecord* Allocate();
    static void Compact();

    // Held by unique_ptr so that a record's address stays fixed when the vector grows; Coroutine
    // handles and the lists below keep raw pointers.
    static inline std::vector<std::unique_ptr<detail::RoutineRecord>> pool_;
    static inline std::vector<detail::RoutineRecord*> free_;
    static inline std::vector<detail::RoutineRecord*> retired_;
    static inline std::vector<detail::RoutineRecord*> readyNow_;  // their awaited routine ended
    static inline bool inEndOfFrame_ = false;
    static inline std::vector<detail::RoutineRecord*> active_;
    static inline bool needsCompact_ = false;
};

} // namespace engine
