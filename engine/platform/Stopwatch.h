#pragma once
// A steady stopwatch on a Clock (the system clock by default).
#include "engine/platform/Clock.h"

namespace engine {

class Stopwatch {
public:
    explicit Stopwatch(const Clock& clock = SystemClock::Instance()) : clock_(&clock), start_(clock.MonotonicNs()) {}

    void Restart() { start_ = clock_->MonotonicNs(); }
    std::int64_t ElapsedNs() const { return clock_->MonotonicNs() - start_; }
    std::int64_t ElapsedMs() const { return ElapsedNs() / 1000000; }
    double ElapsedSeconds() const { return static_cast<double>(ElapsedNs()) / 1e9; }

private:
    const Clock* clock_;
    std::int64_t start_;
};

} // namespace engine
