/*
 * Ties guide types to their names and opens the guide panel. One table feeds both the name lookup
 * and the enum registration, so the two use the same spelling. Whether a guide is running is read
 * from the behaviour trees' global state, not stored here.
 */
#include "player/GuideManager.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/bt/BehaviorTree.h"
#include "framework/ui/UIManager.h"

namespace {

constexpr std::pair<std::string_view, GuideType> kNames[] = {
    {"None", GuideType::None},
    {"AttackMonster", GuideType::AttackMonster},
    {"LineUpgrade", GuideType::LineUpgrade},
    {"CastleUpgrade", GuideType::CastleUpgrade},
    {"UnlockLine", GuideType::UnlockLine},
    {"PlayerUpgrade", GuideType::PlayerUpgrade},
    {"UnlockTurnTable", GuideType::UnlockTurnTable},
    {"Reborn", GuideType::Reborn},
    {"Dollar", GuideType::Dollar},
    {"Hero", GuideType::Hero},
    {"MonsterDrop", GuideType::MonsterDrop},
    {"CastleDead", GuideType::CastleDead},
    {"Skill", GuideType::Skill},
    {"Boss", GuideType::Boss},
    {"Chest", GuideType::Chest},
    {"UnlockChest", GuideType::UnlockChest},
    {"Dungeon", GuideType::Dungeon},
};

}  // namespace

std::string_view GuideTypeName(GuideType type) {
    // Only an exact match counts: 3, AttackMonster plus LineUpgrade, equals no entry and gives an
    // empty name. The returned view points to a string literal and stays valid.
    for (const auto& [name, t] : kNames)
        if (t == type && t != GuideType::None) return name;
    return {};
}

void RegisterGuideTypeNames() {
    static bool done = false;
    if (done) return;
    done = true;
    // Entries are passed by index, so a type added to kNames must be added here too.
    engine::TypeRegistry::RegisterEnum<GuideType>({kNames[0], kNames[1], kNames[2], kNames[3], kNames[4], kNames[5],
                                                   kNames[6], kNames[7], kNames[8], kNames[9], kNames[10], kNames[11],
                                                   kNames[12], kNames[13], kNames[14], kNames[15], kNames[16]});
}

void GuideManager::CheckGuide() { UIManager::Instance().Show("GuidePanel", 10, false, true, false); }

bool GuideManager::Running() { return bt::GlobalBool(kRunning); }
