#pragma once
// Set-up the benchmark programs share: a data folder of their own, a fresh headless
// application, the lane's wrap-around and the timed frame loop.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string_view>

#include "engine/core/Transform.h"

namespace benchsupport {

// Makes "minekeep_<name>_<pid>" under the temporary folder (removed at exit) and returns it;
// the same folder on every call. It does not become the data folder: callers set that.
const std::filesystem::path& TempFolder(std::string_view name);

// No objects left, a 540x960 screen, the renderer installed without a back-end.
void FreshHeadless();

// Sends a monster that has walked to the lane's end (at x = end) back to its start.
inline void WrapAtLaneEnd(engine::Transform& t, float start, float end) {
    const engine::Vector3 p = t.position();
    if (p.x < end + 1.0f) t.SetPosition({start, p.y, p.z});
}

// One 1/30 s application step per iteration; sets "allocs_per_iter" and "us_per_frame" and
// returns the time of a frame in microseconds.
double StepFrames(benchmark::State& state);

}  // namespace benchsupport
