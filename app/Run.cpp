// minekeep's run: reads the command line, sets up the engine, runs the start scene.
#include "Run.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "Frontend.h"
#include "GameHooks.h"
#include "Options.h"
#include "engine/Modules.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/io/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/InputScript.h"

namespace fs = std::filesystem;

namespace {

// The packed assets beside the executable (build/<preset>/assets), else the build's default.
fs::path FindAssetRoot(const char* argv0) {
    std::error_code ec;
    // On Linux this link names the running binary whatever the working directory is. Where it
    // cannot be read, argv0 is resolved against the working directory instead.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    // For build/x/bin/minekeep this tries build/x/bin/assets, then build/x/assets.
    for (const fs::path& candidate : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"})
        if (fs::is_directory(candidate, ec)) return candidate;
    return engine::Resources::DefaultRoot();
}

int CountObjects() {
    int n = 0;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        // Walks the tree with its own stack instead of recursion. An object is counted when it is
        // popped, and its children are pushed then.
        std::vector<engine::GameObject*> stack = engine::SceneManager::GetSceneAt(i).GetRootGameObjects();
        while (!stack.empty()) {
            engine::GameObject* g = stack.back();
            stack.pop_back();
            ++n;
            for (engine::Transform* c : g->transform().children()) stack.push_back(&c->gameObject());
        }
    }
    return n;
}

}  // namespace

namespace minekeep {

// Returns 2 for unusable input (options, asset folder, input script), 1 for an unregistered start
// scene or a screenshot that was not written, and otherwise 0 or the result of RunWindow.
int Run(int argc, char** argv, const BeforeStart& beforeStart) {
    // Taken before anything else, so that the start-up time printed at the end includes parsing
    // and engine set-up.
    const auto runStart = std::chrono::steady_clock::now();
    // Skips the program name, so argc must be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    minekeep::ParseResult parsed = minekeep::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "minekeep: %s\n%s", parsed.error.c_str(), minekeep::Usage());
        return 2;
    }
    const minekeep::Options& o = parsed.options;
    if (o.help) {
        std::fputs(minekeep::Usage(), stdout);
        return 0;
    }
    if (o.version) {
        std::puts("minekeep " MK_VERSION);
        return 0;
    }

    std::error_code ec;
    if (!o.assets.empty() && !fs::is_directory(o.assets, ec)) {
        std::fprintf(stderr, "minekeep: asset folder '%s' does not exist\n", o.assets.c_str());
        return 2;
    }
    engine::Resources::SetRoot(o.assets.empty() ? FindAssetRoot(argv[0]) : fs::path(o.assets));
    if (!o.dataDir.empty()) engine::DataFolder::Set(o.dataDir);
    // A given seed wins. Without one a headless run uses 1 and so repeats the same random
    // sequence, while a window run takes the low 32 bits of the clock's tick count.
    uint32_t seed = o.seed ? *o.seed
                           : (o.headless ? 1u
                                         : static_cast<uint32_t>(
                                               std::chrono::system_clock::now().time_since_epoch().count()));
    // Done before the game is registered and the scene loads, so that random numbers drawn there
    // follow the seed too.
    engine::Random::Global().InitState(seed);
    engine::Application::SetHeadless(o.headless);

    // A headless run plays hours in seconds: its device clock (wall time and the stopwatches)
    // moves with game frames, so midnight and offline time come when the game time says.
    static engine::FakeClock simulatedClock;
    if (o.headless) {
        const engine::Clock& machine = engine::SystemClock::Instance();
        int64_t startMs = o.startTimeMs.value_or(machine.UtcNowMs());
        simulatedClock.SetUtcMs(startMs);
        // The offset is looked up for the start moment, since a zone's offset can change with the
        // date.
        simulatedClock.SetOffsetSeconds(machine.LocalOffsetSeconds(startMs));
        engine::Device::SetClock(&simulatedClock);
        engine::Application::AddHook(engine::FramePhase::EndOfFrame, [] {
            // Seconds to whole nanoseconds: a frame of 1/30 s adds about 33.3 million. Rounding
            // avoids the steady loss that cutting off the fraction would add up over many frames.
            simulatedClock.AdvanceNs(static_cast<int64_t>(std::llround(engine::Time::unscaledDeltaTime() * 1e9)));
        });
    }

    // Input, UI and drawing join the frame loop; the back-end (window or none) comes later.
    engine::Screen::SetSize(o.width, o.height);
    engine::InstallModules();

    minekeep::RegisterGame(o);
    // Runs after registration and before the start scene is looked up and loaded. The default is
    // an empty std::function, which would throw if called.
    if (beforeStart) beforeStart(o);
    std::string start = minekeep::StartScene();
    if (!engine::SceneManager::IsRegistered(start)) {
        std::fprintf(stderr, "minekeep: start scene '%s' is not registered\n", start.c_str());
        return 1;
    }
    engine::SceneManager::LoadScene(start);
    if (!o.script.empty() && !engine::InputScript::LoadFile(o.script)) {
        std::fprintf(stderr, "minekeep: cannot use the input script '%s' (see the log)\n", o.script.c_str());
        return 2;
    }
    if (!o.screenshot.empty()) {
        // Without --screenshot-frame a headless run asks for its last frame: 300 for "--frames
        // 300", or the count FramesFor gives for the seconds. A window run passes 0, as its length
        // may be open.
        int shotFrame = o.screenshotFrame.value_or(0);
        if (!o.screenshotFrame && o.headless)
            shotFrame = o.frames ? *o.frames : engine::Application::FramesFor(*o.seconds).value_or(0);
        engine::Renderer::RequestScreenshot(o.screenshot, shotFrame);
    }
    // Window and headless runs both end here. A missing screenshot turns success into 1 but leaves
    // an earlier failure code as it is.
    auto finish = [&](int rc) {
        if (!o.screenshot.empty() && !engine::Renderer::screenshotWritten()) {
            std::fprintf(stderr, "minekeep: no screenshot was written to '%s'\n", o.screenshot.c_str());
            if (rc == 0) rc = 1;
        }
        engine::Application::Shutdown();
        engine::Fonts::Shutdown();
        // Comes after the shutdowns, so that code they run still sees the clock of this run.
        engine::Device::SetClock(nullptr);
        return rc;
    };

    if (!o.headless) return finish(minekeep::RunWindow(o));

    // Start-up cost as a player would feel it: from here to the end of the first frame.
    static double firstFrameMs = -1.0;
    // Static, like firstFrameMs, because the hook below captures nothing.
    static std::chrono::steady_clock::time_point started;
    started = runStart;
    engine::Application::AddHook(engine::FramePhase::EndOfFrame, [] {
        // The negative start value means "not measured yet", so later frames leave the figure
        // alone.
        if (firstFrameMs < 0)
            firstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    });
    auto wallStart = std::chrono::steady_clock::now();
    int frames = o.frames ? engine::Application::RunFrames(*o.frames) : engine::Application::RunSeconds(*o.seconds);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    int64_t clockS = simulatedClock.UtcNowMs() / 1000;
    // Division in C++ cuts towards zero, so times before 1970 need this form to round down: second
    // -1 gives day -1 and second 86399 of that day.
    int64_t days = clockS >= 0 ? clockS / 86400 : (clockS - 86399) / 86400;
    int64_t sod = clockS - days * 86400;
    // Civil date of a day count (proleptic Gregorian), for the summary line.
    int64_t z = days + 719468, era = (z >= 0 ? z : z - 146096) / 146097, doe = z - era * 146097;
    // Years run from 1 March here, which puts a leap day at the very end of its year. For
    // 2028-02-29, day 21243, era is 5 and doe 10226, which gives yoe 27 and doy 365.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365, doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March as 0, and five months from March or from August have 153 days.
    // With doy 365, mp is 1827 / 153 = 11, d is 365 - 337 + 1 = 29 and m is 11 - 9 = 2.
    int64_t mp = (5 * doy + 2) / 153, d = doy - (153 * mp + 2) / 5 + 1, m = mp < 10 ? mp + 3 : mp - 9;
    // January and February still belong to the March-based year before, hence the 1: 27 + 2000 + 1
    // = 2028.
    int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    // Printed before finish, while the scene and its objects still exist. The seed is shown even
    // when it was not given, so the run can be repeated with --seed.
    std::printf("minekeep: headless, %d frames, %.2f s game time in %.2f s, scene %s, %d objects, seed %u, "
                "clock %04lld-%02lld-%02lldT%02lld:%02lld:%02lld UTC\n",
                frames, static_cast<double>(engine::Time::time()), wall,
                engine::SceneManager::GetActiveScene().name().c_str(), CountObjects(), seed, static_cast<long long>(y),
                static_cast<long long>(m), static_cast<long long>(d), static_cast<long long>(sod / 3600),
                static_cast<long long>(sod / 60 % 60), static_cast<long long>(sod % 60));
    std::printf("minekeep: start-up, first frame done %.1f ms after start (wall)\n", firstFrameMs);
    std::fflush(stdout);
    return finish(0);
}

}  // namespace minekeep
