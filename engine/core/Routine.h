#pragma once
// Routines: C++20 coroutines resumed across frames, started on a Behaviour and ended with it
// (destroyed, or its GameObject deactivated).
//
//   Routine Blink(Behaviour& self) {
//       for (;;) {
//           co_await WaitForSeconds{0.5f};
//           ...
//       }
//   }
//   StartCoroutine(Blink(*this));
//
// A routine runs synchronously up to its first co_await when started. Every wait except
// WaitForEndOfFrame lasts at least until the next frame. Waits are resumed after Update and before
// LateUpdate, in the order the routines were started; WaitForEndOfFrame resumes after drawing.
// `co_await Other()` runs the other routine to completion in place; `co_await StartCoroutine(...)`
// waits for an independently started one. An exception out of a routine is logged and ends it
// (a nested routine's exception propagates to the routine awaiting it).
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Behaviour;

namespace detail {
struct RoutineRecord;
enum class WaitKind : uint8_t { None, Frame, Seconds, Realtime, Predicate, EndOfFrame, Routine };
}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineRecord* record = nullptr;
        Handle parent;
        std::exception_ptr error;

        // Frames come from a pool of size classes: starting a routine allocates nothing once warm.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        // Used by the awaitables.
        void Wait(detail::WaitKind kind, double amount);
        void WaitFor(std::function<bool()> predicate);
        void WaitForRoutine(detail::RoutineRecord* target, uint32_t generation);
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }

    // Awaiting a routine runs it to completion inside the awaiting one.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume();

private:
    friend class RoutineScheduler;
    void Reset() {
        if (h_) {
            h_.destroy();
            h_ = {};
        }
    }
    Handle h_;
};

// The awaitables.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().Wait(detail::WaitKind::Frame, 1.0); }
    void await_resume() const noexcept {}
};

// Waits `frames` frames (at least one).
struct WaitForFrames {
    int frames = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().Wait(detail::WaitKind::Frame, frames < 1 ? 1 : frames); }
    void await_resume() const noexcept {}
};

// Scaled game time.
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().Wait(detail::WaitKind::Seconds, seconds); }
    void await_resume() const noexcept {}
};

// Unscaled (real, or simulated in headless runs) time.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().Wait(detail::WaitKind::Realtime, seconds); }
    void await_resume() const noexcept {}
};

// Checked once per frame in the routine phase, from the next frame on.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().WaitFor(predicate); }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto p = predicate;
        h.promise().WaitFor([p] { return !p(); });
    }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().Wait(detail::WaitKind::EndOfFrame, 0.0); }
    void await_resume() const noexcept {}
};

// Handle to a started routine (what StartCoroutine returns). Awaitable: waits until it ends.
class Coroutine {
public:
    Coroutine() = default;
    bool valid() const { return record_ != nullptr; }
    // False once the routine finished or was stopped.
    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }

    bool await_ready() const noexcept { return !isRunning(); }
    // The awaiting routine resumes in the same frame the awaited one ends.
    void await_suspend(Routine::Handle h) const { h.promise().WaitForRoutine(record_, generation_); }
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    Coroutine(detail::RoutineRecord* r, uint32_t generation) : record_(r), generation_(generation) {}
    detail::RoutineRecord* record_ = nullptr;  // pooled, never freed while the scheduler lives
    uint32_t generation_ = 0;
};

} // namespace engine
