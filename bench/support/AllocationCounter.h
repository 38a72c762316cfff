#pragma once
// Counts heap allocations (operator new is replaced for every benchmark program), so that a
// benchmark can show what a warm call allocates.
#include <benchmark/benchmark.h>

namespace benchsupport {

long Allocations();

// Sets the "allocs_per_iter" counter from a count taken before the loop.
void ReportAllocationsPerIteration(benchmark::State& state, long before);

// To find where a loop allocates: prints a raw backtrace of each of the next n allocations to
// stderr ("==ALLOC <bytes> <frame>", then the return addresses; addr2line -f -C names them),
// with 0 it stops. Off unless a benchmark calls it; the frame is whatever the benchmark last set.
void TraceAllocations(int n);
void SetTraceFrame(long frame);

}  // namespace benchsupport
