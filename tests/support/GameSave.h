#pragma once
// Save helpers for whole-game runs: a test that is not about the intro starts from a save that has
// seen it (the story played and every guide finished), so the home screen answers at once.
#include "GameRun.h"
#include "engine/io/SaveStore.h"
#include "player/PlayerData.h"

namespace mktest {

inline engine::SaveStore ReadSave(const GameRun& run) {
    return engine::SaveStore(engine::SaveSettings(PlayerData::kSaveFileName, run.dataDir()));
}

// Call before the first Run of a game that should skip the intro story and the tutorial.
inline void MarkIntroSeen(const GameRun& run) {
    engine::SaveStore save = ReadSave(run);
    save.Save<std::int32_t>(PlayerData::key_story, 1);
    save.Save<std::int32_t>(PlayerData::key_guides, -1);
    save.Sync();
}

}  // namespace mktest
