// minekeep: reads the command line, sets up the engine, runs the start scene.
#include <chrono>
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
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/InputScript.h"

namespace fs = std::filesystem;

namespace {

// The packed assets beside the executable (build/<preset>/assets), else the build's default.
fs::path FindAssetRoot(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    for (const fs::path& candidate : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"})
        if (fs::is_directory(candidate, ec)) return candidate;
    return engine::Resources::DefaultRoot();
}

int CountObjects() {
    int n = 0;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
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

int main(int argc, char** argv) {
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
    uint32_t seed = o.seed ? *o.seed
                           : (o.headless ? 1u
                                         : static_cast<uint32_t>(
                                               std::chrono::system_clock::now().time_since_epoch().count()));
    engine::Random::Global().InitState(seed);
    engine::Application::SetHeadless(o.headless);

    // Input, UI and drawing join the frame loop; the back-end (window or none) comes later.
    engine::Screen::SetSize(o.width, o.height);
    engine::InstallModules();

    minekeep::RegisterGame(o);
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
        int shotFrame = o.screenshotFrame.value_or(0);
        if (!o.screenshotFrame && o.headless)
            shotFrame = o.frames ? *o.frames : engine::Application::FramesFor(*o.seconds).value_or(0);
        engine::Renderer::RequestScreenshot(o.screenshot, shotFrame);
    }
    auto finish = [&](int rc) {
        if (!o.screenshot.empty() && !engine::Renderer::screenshotWritten()) {
            std::fprintf(stderr, "minekeep: no screenshot was written to '%s'\n", o.screenshot.c_str());
            if (rc == 0) rc = 1;
        }
        engine::Application::Shutdown();
        engine::Fonts::Shutdown();
        return rc;
    };

    if (!o.headless) return finish(minekeep::RunWindow(o));

    auto wallStart = std::chrono::steady_clock::now();
    int frames = o.frames ? engine::Application::RunFrames(*o.frames) : engine::Application::RunSeconds(*o.seconds);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("minekeep: headless, %d frames, %.2f s game time in %.2f s, scene %s, %d objects, seed %u\n", frames,
                static_cast<double>(engine::Time::time()), wall,
                engine::SceneManager::GetActiveScene().name().c_str(), CountObjects(), seed);
    std::fflush(stdout);
    return finish(0);
}
