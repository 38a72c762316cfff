#include "BenchWorld.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <system_error>
#include <unistd.h>

#include "AllocationCounter.h"
#include "engine/Modules.h"
#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace benchsupport {

namespace fs = std::filesystem;

const fs::path& TempFolder(std::string_view name) {
    static const fs::path dir = [name] {
        fs::path d = fs::temp_directory_path() / ("minekeep_" + std::string(name) + "_" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    // Registered once dir is built, so that it runs while dir still lives.
    static const bool removed = [] {
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(dir, ec);
        });
        return true;
    }();
    (void)removed;
    return dir;
}

void FreshHeadless() {
    engine::Application::Shutdown();
    engine::Screen::SetSize(540, 960);
    // The modules' component types too: templates name colliders, skeletons and sprites, and a
    // world without them would build lighter objects than the game does.
    engine::InstallModules();
    engine::Renderer::SetBackend(nullptr);
}

double StepFrames(benchmark::State& state) {
    // HEROBENCH_TRACE=N: backtraces of the first N allocations in the timed frames.
    const char* trace = std::getenv("HEROBENCH_TRACE");
    long frame = 0;
    if (trace) {
        SetTraceFrame(frame);
        TraceAllocations(std::atoi(trace));
    }
    const long before = Allocations();
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        engine::Application::Step(1.0f / 30.0f);
        if (trace) SetTraceFrame(++frame);
    }
    auto t1 = std::chrono::steady_clock::now();
    TraceAllocations(0);
    ReportAllocationsPerIteration(state, before);
    const double perFrameUs =
        std::chrono::duration<double, std::micro>(t1 - t0).count() / static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = perFrameUs;
    return perFrameUs;
}

}  // namespace benchsupport
