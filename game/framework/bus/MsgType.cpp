/*
 * Converts bus message values to their names and back through one table indexed by the numeric
 * value of the enumerator. EnumToName indexes it directly, while EnumFromName scans it and casts
 * the matching position back. Both depend on the table following the order of the enumerators,
 * which run from 0 without gaps.
 */
#include "framework/bus/MsgType.h"

#include <array>

namespace {

// Position is the value: GoldChange is 7, so its name is the eighth entry. The compiler rejects a
// name too many, but a missing one leaves an empty view at the end and a swapped pair goes
// unnoticed.
constexpr std::array<std::string_view, kMsgTypeCount> kNames = {
    "BattlefieldUpgrade",
    "SummonerUpgrade",
    "BattlefieldSkillUpgrade",
    "ExpChange",
    "PlayerUpgrade",
    "PlayerUpgradeAwardAD",
    "PlayerUpgradeAwardGet",
    "GoldChange",
    "HpChange",
    "DeadComplete",
    "Revive",
    "ProduceRevive",
    "GameStart",
    "StoryStop",
    "CreateStoryMonster",
    "StorySkip",
    "UnlockLine",
    "ReviveLine",
    "LineBuffChange",
    "FetterDiamondChange",
    "FetterAutoCollect",
    "HandleTip",
    "MonsterDead",
    "HeroDead",
    "BattlefieldDead",
    "DiamondChange",
    "CreamChange",
    "ItemChange",
    "Reborn",
    "RebornChange",
    "GroupBegin",
    "BuffEvent",
    "KillBoss",
    "TaskComplete",
    "TaskEvent",
    "TaskCanGet",
    "NoobTaskEvent",
    "NoobTaskCompleted",
    "ChooseHero",
    "UnLoadHero",
    "UnlockHero",
    "UpHeroLevel",
    "UpHeroStar",
    "PassLevel",
    "FlyGold",
    "MagicPropertyChange",
    "PlayManualSkill",
    "MiningGameOver",
    "MiningGameItem",
    "MiniMinerGetBlock",
    "StartSecondScene",
    "LimitedDungeonStart",
    "PlotDungeonStart",
    "DungeonHeroReplace",
    "HeroAttack",
    "EndCopyScene",
    "ExitCopyScene",
    "CopyMonsterDead",
    "Unused58",
    "Unused59",
    "Unused60",
    "Unused61",
    "Unused62",
};

} // namespace

std::string_view EnumToName(MsgType type) {
    const auto i = static_cast<std::int32_t>(type);
    // The value is tested while still signed, so -1 is refused before the cast to an unsigned
    // index; 62 is the last value with a name.
    return i >= 0 && i < kMsgTypeCount ? kNames[static_cast<std::size_t>(i)] : std::string_view{};
}

bool EnumFromName(std::string_view name, MsgType& type) {
    // The match is exact and case-sensitive. On failure type keeps whatever the caller had in it.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) {
            type = static_cast<MsgType>(i);
            return true;
        }
    return false;
}
