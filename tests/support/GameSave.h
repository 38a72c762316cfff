#pragma once
// Save helpers for whole-game runs: a test that is not about the intro starts from a save that has
// seen it (the story played, every guide finished, the feature buttons unlocked), so the home
// screen answers at once.
#include <filesystem>
#include <string>

#include "GameRun.h"
#include "engine/io/SaveStore.h"
#include "player/PlayerData.h"

namespace mktest {

inline engine::SaveStore ReadSave(const GameRun& run) {
    return engine::SaveStore(engine::SaveSettings(PlayerData::kSaveFileName, run.dataDir()));
}

// Ids of the home screen's feature buttons that unlock with progress.
inline constexpr int kFeatureButtons = 5;

// The same for a data folder of the caller's own.
inline void MarkIntroSeen(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    engine::SaveStore save(engine::SaveSettings(PlayerData::kSaveFileName, dataDir));
    save.Save<std::int32_t>(PlayerData::key_story, 1);
    save.Save<std::int32_t>(PlayerData::key_guides, -1);
    // The home screen's feature buttons are out too: no new-feature pop-up covers a test's taps.
    for (int id = 1; id <= kFeatureButtons; ++id) save.Save<bool>(std::string(PlayerData::key_button_unlock) + std::to_string(id), true);
    save.Sync();
}

// Call before the first Run of a game that should skip the intro story and the tutorial.
inline void MarkIntroSeen(const GameRun& run) { MarkIntroSeen(run.dataDir()); }

}  // namespace mktest
