#include "battle/BattlefieldSkillManager.h"

#include "battle/Battlefield.h"
#include "battle/MainScene.h"
#include "engine/render/SpriteRenderer.h"
#include "skills/MainSkill.h"

void BattlefieldSkillManager::Resume() { m_running = true; }
void BattlefieldSkillManager::Pause() { m_running = false; }
void BattlefieldSkillManager::LoadSkills() {}
void BattlefieldSkillManager::CheckUnlockSkill() {}
int BattlefieldSkillManager::Find(int) const { return -1; }
Skill::MainSkill* BattlefieldSkillManager::GetSkill(int) const { return nullptr; }
bool BattlefieldSkillManager::UpgradeSkill(int) { return false; }
void BattlefieldSkillManager::OnEnable() {}
void BattlefieldSkillManager::OnDisable() {}
void BattlefieldSkillManager::Update() {}
void BattlefieldSkillManager::ReleaseAll() {}
void BattlefieldSkillManager::OnBattlefieldUpgrade(MsgType, const MsgArgs&) {}
void BattlefieldSkillManager::OnBattlefieldDead(MsgType, const MsgArgs&) {}
Battlefield* BattlefieldSkillManager::ActiveCastle() { return nullptr; }
