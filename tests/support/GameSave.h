#pragma once
// Save helpers for whole-game runs: a test that is not about the intro starts from a save that has
// seen it (the story played and every guide finished), so the home screen answers at once.
#include <filesystem>

#include "GameRun.h"
#include "engine/io/SaveStore.h"
#include "player/PlayerData.h"

namespace mktest {

inline engine::SaveStore ReadSave(const GameRun& run) {
    return engine::SaveStore(engine::SaveSettings(PlayerData::kSaveFileName, run.dataDir()));
}

// The same for a data folder of the caller's own.
inline void MarkIntroSeen(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    engine::SaveStore save(engine::SaveSettings(PlayerData::kSaveFileName, dataDir));
    save.Save<std::int32_t>(PlayerData::key_story, 1);
    save.Save<std::int32_t>(PlayerData::key_guides, -1);
    save.Sync();
}

// Call before the first Run of a game that should skip the intro story and the tutorial.
inline void MarkIntroSeen(const GameRun& run) { MarkIntroSeen(run.dataDir()); }

}  // namespace mktest
