#include "battle/FightControl.h"

#include "battle/CastleHero.h"
#include "battle/MainScene.h"
#include "battle/Monster.h"

void FightControl::Init(MainScene* scene) { mainScene_ = scene; }
void FightControl::Play() {}
void FightControl::Pause() { monsterCreate = false; }
void FightControl::Freeze() {}
void FightControl::MonsterWin() {}
void FightControl::OnUpdate() {}
CastleHero* FightControl::CreateHero(int, engine::Vector3, HeroType) { return nullptr; }
void FightControl::RemoveHero(int) {}
Monster* FightControl::CreateBoss() { return nullptr; }
Monster* FightControl::FindMonster(int) const { return nullptr; }
Monster* FightControl::FindMonster() const { return nullptr; }
CastleHero* FightControl::FindHero(int) const { return nullptr; }
std::vector<CastleHero*> FightControl::GetHeros() const { return {}; }
engine::Vector3 FightControl::GetMonsterHomePos(engine::Vector3 pos) const { return pos; }
void FightControl::GetMonsterDrop(int& id, int& num) const { id = -1, num = 0; }
int FightControl::GetBossDrop() const { return 0; }
engine::Vector3 FightControl::GetPos(const GridData&, int) const { return {}; }
Monster* FightControl::CreateMonster(int, float, engine::Vector3, int) { return nullptr; }
void FightControl::CreateGroupMonster(int) {}
void FightControl::CheckCreature() {}
void FightControl::OnEnable() {}
void FightControl::OnDisable() {}
void FightControl::OnCloned(const engine::CloneMap& map) { startPoint = map.Map(startPoint); }
void FightControl::OnHeroEvent(MsgType, const MsgArgs&) {}
void FightControl::OnMagicPropertyChange(MsgType, const MsgArgs&) {}
void FightControl::CreateMonterGroup(int) {}
void FightControl::OnPassCheckpoint() {}
float FightControl::Now() { return 0.0f; }
float FightControl::GroupInterval(int) const { return 0.0f; }
void FightControl::Uncount(Creature*) {}
