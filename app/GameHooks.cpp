#include "GameHooks.h"

#include <cstdio>
#include <string>

#include "engine/core/Application.h"
#include "engine/platform/Device.h"
#include "framework/log/Log.h"
#include "framework/time/GameTime.h"
#include "meta/MetaGame.h"
#include "meta/MetaGamePanels.h"
#include "meta/StorePanels.h"
#include "modes/ModesPanels.h"
#include "screens/ScreenPanels.h"
#include "screens/StoryPanels.h"
#include "skills/SpineTrack.h"
#include "startup/StartScene.h"

namespace minekeep {

namespace {

// The time service's answer from the device clock, which a headless run simulates.
std::string ClockAnswer() {
    const engine::Clock& clock = engine::Device::GetClock();
    const std::int64_t ms = clock.UtcNowMs();
    const int offset = clock.LocalOffsetSeconds(ms);
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    char zone[16];
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return "{\"unixtime\": " + std::to_string(ms / 1000) + ", \"utc_offset\": \"" + zone + "\"}";
}

}  // namespace

void RegisterGame(const Options& options) {
    // The time service from the command line wins over the one the first scene sets.
    GameTime::SetBlockingQueries(options.headless);
    if (!options.timeUrl.empty()) {
        GameTime::SetBaseUrlOverride(options.timeUrl);
    } else if (options.headless) {
        // Without a service named, a headless run keeps its time to itself.
        GameTime::SetLocalService(&ClockAnswer);
    }
    // Headless runs have no console: the game's log lines go to stderr beside the engine's.
    if (options.headless)
        Log::RegisterLogCallback([](std::string_view line, std::string_view, LogType) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        });
    MetaGame::Install(options.headless);
    SpineTrack::Register();  // cut-scene tracks of skeleton animations
    ::StartScene::Register();
    ScreenPanels::Register();
    StoryPanels::Register();
    MetaGamePanels::Register();
    ModesPanels::Register();
    StorePanels::Register();
}

std::string StartScene() { return ::StartScene::kName; }

} // namespace minekeep
