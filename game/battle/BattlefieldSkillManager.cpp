/*
 * Pairs each castle skill type's record with a skill taken from SkillManager and plays the ready
 * ones at the active castle. Resume rebuilds the list and starts the casting that Update does; a
 * castle upgrade fills entries that were still locked, and the castle's death empties the list
 * until it is loaded again. A held skill goes back through DestorySkill before its entry is
 * cleared or overwritten.
 */
#include "battle/BattlefieldSkillManager.h"

#include <string>

#include "battle/Battlefield.h"
#include "battle/MainScene.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/log/Log.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"
#include "skills/MainSkill.h"
#include "skills/SkillManager.h"

Battlefield* BattlefieldSkillManager::ActiveCastle() {
    MainScene* active = MainScene::Active();
    return active ? active->battlefield() : nullptr;
}

void BattlefieldSkillManager::OnEnable() {
    MsgCenter& bus = MsgCenter::Instance();
    bus.RegisterObserver(MsgType::BattlefieldUpgrade,
                         EventListenerDelegate::Bind<&BattlefieldSkillManager::OnBattlefieldUpgrade>(this), 0);
    bus.RegisterObserver(MsgType::BattlefieldDead,
                         EventListenerDelegate::Bind<&BattlefieldSkillManager::OnBattlefieldDead>(this), 0);
}

void BattlefieldSkillManager::OnDisable() {
    // At teardown the bus may already be gone, and then there is nothing to unregister from.
    if (!MsgCenter::HasInstance()) return;
    MsgCenter& bus = MsgCenter::Instance();
    bus.RemoveObserver(MsgType::BattlefieldUpgrade,
                       EventListenerDelegate::Bind<&BattlefieldSkillManager::OnBattlefieldUpgrade>(this));
    bus.RemoveObserver(MsgType::BattlefieldDead,
                       EventListenerDelegate::Bind<&BattlefieldSkillManager::OnBattlefieldDead>(this));
}

void BattlefieldSkillManager::Resume() {
    m_running = true;
    LoadSkills();
}

void BattlefieldSkillManager::Pause() { m_running = false; }

void BattlefieldSkillManager::ReleaseAll() {
    for (Entry& e : m_skills)
        if (Skill::MainSkill* s = e.second.Get()) Skill::SkillManager::Instance().DestorySkill(s);
    m_skills.clear();
    // Lets the next Update compare afresh: if the scene is still paused, it sees a change and
    // switches the newly loaded skills off too.
    paused_ = false;
}

void BattlefieldSkillManager::LoadSkills() {
    // Releasing first keeps a repeated load at one entry per type.
    ReleaseAll();
    GameDataHelp& data = GameDataHelp::Instance();
    const int n = data.GetBattlefieldSkillNum();
    if (n <= 0) return;
    PlayerData& pd = PlayerData::Instance();
    const int castleLevel = pd.GetBattlefieldLevel();
    Battlefield* castle = ActiveCastle();
    for (int type = 1; type <= n; ++type) {
        const DezureduzE::BattlefieldSkillConfig* cfg = data.GetBattlefieldSkillConfig(type, pd.GetBattlefieldSkillLevel(type));
        Skill::MainSkill* skill = nullptr;
        if (cfg && castleLevel >= cfg->unlockLV()) skill = Skill::SkillManager::Instance().CreateMainSkill(cfg->skillID(), castle);
        // A locked type gets its entry as well, with a null skill, so that CheckUnlockSkill can
        // fill it later without a reload.
        m_skills.emplace_back(cfg, skill);
    }
}

void BattlefieldSkillManager::CheckUnlockSkill() {
    const int castleLevel = PlayerData::Instance().GetBattlefieldLevel();
    for (Entry& e : m_skills) {
        // Passes over entries that have a skill, have no record or are still locked: with unlockLV
        // 2, castle level 1 skips the entry and level 2 creates the skill.
        if (e.second || !e.first || e.first->unlockLV() > castleLevel) continue;
        e.second = Skill::SkillManager::Instance().CreateMainSkill(e.first->skillID(), ActiveCastle());
    }
}

// Matches on the record's type, not on the position, so an entry without a record is never found.
int BattlefieldSkillManager::Find(int type) const {
    for (std::size_t i = 0; i < m_skills.size(); ++i)
        if (m_skills[i].first && m_skills[i].first->type() == type) return static_cast<int>(i);
    return -1;
}

Skill::MainSkill* BattlefieldSkillManager::GetSkill(int type) const {
    const int i = Find(type);
    return i < 0 ? nullptr : m_skills[static_cast<std::size_t>(i)].second.Get();
}

bool BattlefieldSkillManager::UpgradeSkill(int type) {
    const int index = Find(type);
    if (index < 0) return false;
    Entry& entry = m_skills[static_cast<std::size_t>(index)];
    Skill::MainSkill* old = entry.second.Get();
    if (!old) {
        Log::Error("城堡技能未解锁, 不能升级: " + std::to_string(type));
        return false;
    }
    GameDataHelp& data = GameDataHelp::Instance();
    PlayerData& pd = PlayerData::Instance();
    const int level = pd.GetBattlefieldSkillLevel(type) + 1;
    // With saved level 1 and a maximum of 2, level 2 passes and the next call stops here at 3.
    // Every refusal comes before the level is saved, so a refused upgrade changes nothing.
    if (level > data.GetBattlefieldSkillMaxLevel(type)) return false;
    const DezureduzE::BattlefieldSkillConfig* cfg = data.GetBattlefieldSkillConfig(type, level);
    if (!cfg) return false;
    pd.SetBattlefieldSkillLevel(type, level);
    // End the old skill first (its finish stamps the cooldown start), let the new one take its
    // target and timing while the old one is still out of the pool (the pool may hand the same
    // object back for the new level), then give the old one back.
    old->Break();
    Skill::MainSkill* next = Skill::SkillManager::Instance().CreateMainSkill(cfg->skillID(), ActiveCastle());
    if (next) next->UpgradeBySkill(old);
    Skill::SkillManager::Instance().DestorySkill(old);
    entry = Entry(cfg, next);
    // Sent after the entry is replaced, so a listener that calls GetSkill gets the new level's
    // skill.
    MsgCenter::Instance().SendMsg(MsgType::BattlefieldSkillUpgrade, {std::any(type)});
    MsgCenter::Instance().SendMsg(MsgType::TaskEvent, {std::any(TaskType::UpSkill)});
    return true;
}

void BattlefieldSkillManager::Update() {
    // A dungeon pauses the main scenes: the castle skills neither cast nor step meanwhile, or
    // they would kill the frozen monsters over the dungeon.
    MainScene* active = MainScene::Active();
    const bool paused = active && active->isPause();
    // Acts on a change of the pause state only, and before the running check, so the skills are
    // switched back on even while casting is stopped.
    if (paused != paused_) {
        paused_ = paused;
        for (Entry& e : m_skills)
            if (Skill::MainSkill* s = e.second.Get()) s->SetEnabled(!paused);
    }
    if (!m_running || paused) return;
    Battlefield* castle = ActiveCastle();
    if (!castle) return;
    // The size is read again on each pass, so the loop ends if a cast leads to the list being
    // emptied.
    for (std::size_t i = 0; i < m_skills.size(); ++i) {
        Skill::MainSkill* s = m_skills[i].second.Get();
        if (s && s->IsReady()) s->Play(castle->AttackedPos());
    }
}

void BattlefieldSkillManager::OnBattlefieldUpgrade(MsgType, const MsgArgs&) { CheckUnlockSkill(); }

// Leaves m_running as it is; with no entries left, Update finds nothing to cast.
void BattlefieldSkillManager::OnBattlefieldDead(MsgType, const MsgArgs&) { ReleaseAll(); }
