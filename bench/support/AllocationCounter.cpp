/*
 * Replaces the global operator new and delete so that heap use in a benchmark program can be
 * counted and, on request, traced. Each call to the replaced new raises one process-wide counter,
 * passes through Trace and then takes its memory from malloc. A benchmark reads the counter before
 * its loop and hands that value to the report afterwards, so allocations by other threads in
 * between are included.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <new>
#include <unistd.h>

namespace {
std::atomic<long> g_allocations{0};
std::atomic<int> g_traceLeft{0};
std::atomic<long> g_traceFrame{0};
thread_local bool t_tracing = false;  // backtrace() itself may allocate

// No allocation and no stdio: this runs inside operator new.
void Trace(std::size_t n) {
    // Concurrent callers can take the budget below zero, so the test is for zero or less.
    if (t_tracing || g_traceLeft.load(std::memory_order_relaxed) <= 0) return;
    g_traceLeft.fetch_sub(1, std::memory_order_relaxed);
    t_tracing = true;
    char line[64];
    const int len = std::snprintf(line, sizeof line, "==ALLOC %zu %ld\n", n, g_traceFrame.load(std::memory_order_relaxed));
    if (len > 0) (void)!::write(2, line, static_cast<std::size_t>(len));
    void* frames[40];
    backtrace_symbols_fd(frames, backtrace(frames, 40), 2);
    t_tracing = false;
}
}  // namespace

// GCC sees malloc/free pairs through the replaced operators as mismatched; they are not.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    Trace(n);
    // malloc(0) may return null, which would be mistaken for exhausted memory, so one byte is
    // requested instead.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace benchsupport {

long Allocations() { return g_allocations.load(std::memory_order_relaxed); }

void ReportAllocationsPerIteration(benchmark::State& state, long before) {
    state.counters["allocs_per_iter"] =
        static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
}

void TraceAllocations(int n) { g_traceLeft.store(n, std::memory_order_relaxed); }
void SetTraceFrame(long frame) { g_traceFrame.store(frame, std::memory_order_relaxed); }

}  // namespace benchsupport
