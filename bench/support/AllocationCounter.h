#pragma once
// Counts heap allocations (operator new is replaced for every benchmark program), so that a
// benchmark can show what a warm call allocates.
#include <benchmark/benchmark.h>

namespace benchsupport {

long Allocations();

// Sets the "allocs_per_iter" counter from a count taken before the loop.
void ReportAllocationsPerIteration(benchmark::State& state, long before);

}  // namespace benchsupport
