/*
 * Thin look-ups over the config, player and sound singletons; nothing is kept here, so each call
 * reads the current value.
 */
#include "modes/ModesKit.h"

#include "data/ConfigMgr.h"
#include "data/ConfigRecords.h"
#include "framework/text/TextFormat.h"
#include "player/PlayerData.h"
#include "skills/SoundManager.h"

namespace ModesKit {

const DezureduzE::ItemConfig* Item(std::int32_t id) {
    return DezureduzE::ConfigMgr::Instance().GetConfig<DezureduzE::ItemConfig>(id);
}

int ItemTypeOf(std::int32_t id) {
    const auto* cfg = Item(id);
    return cfg ? cfg->type() : 0;
}

float RewardFactor() { return PlayerData::Instance().GetSusbDungeonAward() + 1.0f; }

std::string MinutesSeconds(int seconds) {
    // A timer already past its end shows 00:00; minutes do not wrap at an hour, so 3600 gives
    // 60:00.
    if (seconds < 0) seconds = 0;
    return TextFormat::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

void Sound(std::string_view path) { SoundManager::Instance().PlayEffectOneShot(path); }

}  // namespace ModesKit
