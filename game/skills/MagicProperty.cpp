/*
 * Holds modifiers in one map under offset keys and adds them up into ten static sums. Writers
 * touch only the map and the change flag; Run clears the flag and calls UpdateAtt, which rebuilds
 * the sums and sends the change message. Set and RebronModify do not raise the flag themselves, so
 * whoever calls them has to, as Begin, OnRebornChange and PayModifyProperty do.
 */
#include "skills/MagicProperty.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "data/GameDataHelp.h"
#include "engine/base/Time.h"
#include "framework/log/Log.h"
#include "player/PlayerData.h"

float MagicProperty::maxHp = 0.0f;
float MagicProperty::skillHurt = 0.0f;
float MagicProperty::atkSpeed = 0.0f;
float MagicProperty::expTurbo = 0.0f;
bool MagicProperty::change = false;
float MagicProperty::goldTurbo = 0.0f;
float MagicProperty::diamondTurbo = 0.0f;
float MagicProperty::battlefieldHeal = 0.0f;
float MagicProperty::heroHeal = 0.0f;
float MagicProperty::minerTurbo = 0.0f;
float MagicProperty::offline = 0.0f;
std::map<int, MagicProperty::Info> MagicProperty::atts;

namespace {

// Built on first use, so SetHealers works whatever order the statics of other files are
// initialised in.
MagicProperty::Healers& HealersStorage() {
    static MagicProperty::Healers healers;
    return healers;
}

// The perks that are always in force: key, property, value.
struct Perk {
    int key;
    GlobalProperty property;
    int value;
};
// Two rows with one property need different keys, or the second would replace the first: 200 and
// 211 together give 2 / 10000 = 0.0002.
constexpr Perk kPerks[] = {
    {200, GlobalProperty::SkillHurt, 1},  {201, GlobalProperty::BattlefieldHeal, 1},
    {211, GlobalProperty::SkillHurt, 1},  {212, GlobalProperty::BattlefieldHeal, 1},
    {110, GlobalProperty::ExpTurbo, 10000}, {111, GlobalProperty::GoldTurbo, 10000},
};

} // namespace

void MagicProperty::SetHealers(Healers healers) { HealersStorage() = std::move(healers); }

// Leaves the installed healers and the instance's heal clock, last, as they are.
void MagicProperty::ResetAll() {
    atts.clear();
    change = false;
    BuffTurbo = 0.0f;
    BuffDoudleGold = 0.0f;
    StopMonsterCreate = false;
    goldTurbo = diamondTurbo = battlefieldHeal = heroHeal = minerTurbo = skillHurt = expTurbo = maxHp = atkSpeed =
        offline = 0.0f;
}

void MagicProperty::Set(int key, GlobalProperty property, int value) { atts[key] = Info{property, value}; }

void MagicProperty::Begin() {
    change = true;
    for (int id : PlayerData::Instance().GetRebornBuffList({})) RebronModify(id);
    for (const Perk& p : kPerks) PayModifyProperty(p.key, p.property, p.value);
}

void MagicProperty::RebronModify(int id) {
    const auto* cfg = GameDataHelp::Instance().GetRebornConfig(id);
    if (!cfg) return;
    const int level = PlayerData::Instance().GetRebornLevel(id);
    if (level == 0) return;
    const auto& values = cfg->attribute();
    // Has to come before the clamp: with no values the upper bound would be -1, below the lower
    // one, which std::clamp does not allow.
    if (values.empty()) {
        Log::Error("重生属性没有数值:" + std::to_string(id));
        return;
    }
    // A saved level outside the row's values takes the nearest one.
    const std::size_t index = static_cast<std::size_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(level) - 1, 0,
                                                                                static_cast<std::int64_t>(values.size()) - 1));
    Set(id + kRebornKey, static_cast<GlobalProperty>(cfg->type_id()), values[index]);
}

// An id without a row keeps the bond's present modifier; the flag is raised all the same, which
// costs one recompute.
void MagicProperty::FetterLineModify(int fetterID, int id) {
    change = true;
    if (id == -1) {
        atts.erase(fetterID + kFetterKey);
        return;
    }
    const auto* cfg = GameDataHelp::Instance().GetFetterLineAttConfig(id);
    if (!cfg) return;
    Set(fetterID + kFetterKey, static_cast<GlobalProperty>(cfg->type_id()), cfg->attribute());
}

void MagicProperty::PayModifyProperty(int key, GlobalProperty property, int value) {
    Set(key + kPayKey, property, value);
    change = true;
}

void MagicProperty::CancelPay(int key) {
    atts.erase(key + kPayKey);
    change = true;
}

float MagicProperty::GetPropertyValue(GlobalProperty property) {
    switch (property) {
        case GlobalProperty::GoldTurbo: return goldTurbo;
        case GlobalProperty::MinerTurbo: return minerTurbo;
        case GlobalProperty::SkillHurt: return skillHurt;
        case GlobalProperty::BattlefieldHeal: return battlefieldHeal;
        case GlobalProperty::DiamondTurbo: return diamondTurbo;
        case GlobalProperty::MaxHp: return maxHp;
        case GlobalProperty::AtkSpeed: return atkSpeed;
        case GlobalProperty::ExpTurbo: return expTurbo;
        case GlobalProperty::Offline: return offline;
        case GlobalProperty::HeroHeal: return heroHeal;
        default: return 0.0f;
    }
}

// Starts from zero each time, so removed modifiers drop out without being subtracted.
void MagicProperty::UpdateAtt() {
    goldTurbo = diamondTurbo = battlefieldHeal = heroHeal = minerTurbo = skillHurt = expTurbo = maxHp = atkSpeed =
        offline = 0.0f;
    for (const auto& [key, info] : atts) {
        const float v = static_cast<float>(info.value) / 10000.0f;
        switch (info.property) {
            case GlobalProperty::GoldTurbo: goldTurbo += v; break;
            case GlobalProperty::MinerTurbo: minerTurbo += v; break;
            case GlobalProperty::SkillHurt: skillHurt += v; break;
            case GlobalProperty::BattlefieldHeal: battlefieldHeal += v; break;
            case GlobalProperty::DiamondTurbo: diamondTurbo += v; break;
            case GlobalProperty::MaxHp: maxHp += v; break;
            case GlobalProperty::AtkSpeed: atkSpeed += v; break;
            case GlobalProperty::ExpTurbo: expTurbo += v; break;
            // Raw: 6000 stays 6000, where a gold value of 2500 becomes 0.25.
            case GlobalProperty::Offline: offline += static_cast<float>(info.value); break;
            case GlobalProperty::HeroHeal: heroHeal += v; break;
            default: break;
        }
    }
    MsgCenter::Instance().SendMsg(MsgType::MagicPropertyChange);
}

void MagicProperty::Run() {
    const float now = engine::Time::time();
    // With last at 0, a call at 0.25 s heals and sets last to 1; the next heal comes after 1.0,
    // not at it. A long frame gives one heal, not one for each second passed. The heals use the
    // sums from before a pending recompute.
    if (now > static_cast<float>(last)) {
        last = static_cast<int>(std::floor(now)) + 1;
        const Healers& heal = HealersStorage();
        if (battlefieldHeal > 0.0f && heal.castle) heal.castle(battlefieldHeal);
        if (heroHeal > 0.0f && heal.heroes) heal.heroes(heroHeal);
    }
    if (change) {
        // Cleared first, so a change made by a listener of the message is not lost.
        change = false;
        UpdateAtt();
    }
}

void MagicProperty::OnEnable() {
    MsgCenter::Instance().RegisterObserver(MsgType::RebornChange, EventListenerDelegate::Bind<&MagicProperty::OnRebornChange>(this), 0);
}

void MagicProperty::OnDisable() {
    // Avoids asking for the bus during teardown when it is already gone.
    if (MsgCenter::HasInstance())
        MsgCenter::Instance().RemoveObserver(MsgType::RebornChange, EventListenerDelegate::Bind<&MagicProperty::OnRebornChange>(this));
}

void MagicProperty::OnRebornChange(MsgType, const MsgArgs& args) {
    if (args.empty()) return;
    // The pointer form of any_cast gives null for another type instead of throwing.
    const int* id = std::any_cast<int>(&args[0]);
    if (!id) return;
    change = true;
    RebronModify(*id);
}
