/*
 * Accumulates steady-clock time in one static watch that BeginWatch starts and EndWatch stops,
 * reads and zeroes.
 */
#include "framework/time/Stopwatch.h"

#include <chrono>

namespace DezureduzE {

namespace {
struct Watch {
    bool running = false;
    std::chrono::steady_clock::time_point started;
    std::chrono::steady_clock::duration elapsed{};
};
Watch& Shared() {
    static Watch w;
    return w;
}
} // namespace

void Stopwatch::BeginWatch() {
    Watch& w = Shared();
    if (w.running) return;
    w.running = true;
    w.started = std::chrono::steady_clock::now();
}

double Stopwatch::EndWatch() {
    Watch& w = Shared();
    if (w.running) {
        w.elapsed += std::chrono::steady_clock::now() - w.started;
        w.running = false;
    }
    // When the watch was not running nothing was added, so this gives 0: the previous stop left
    // elapsed at zero.
    const double ms = std::chrono::duration<double, std::milli>(w.elapsed).count();
    w.elapsed = {};
    return ms;
}

} // namespace DezureduzE
