#include "battle/Monster.h"

std::vector<std::string>& Monster::monsterState() {
    static std::vector<std::string> states{"MonsterIdleState",    "MonsterAttackState",    "CreatureDeadState",
                                           "CreatureBeatBackState", "CreatureFrozenState", "CreatureFearState",
                                           "MonsterFinishState",  "MonsterWaitState"};
    return states;
}
bool Monster::CanBeAttacked() const { return state == State::Alive && isActiveAndEnabled() && IsInFightRange(); }
void Monster::OnInjured(int atk, int flag) { InjureAsMonster(atk, flag); }
void Monster::Begin() { Creature::Begin(); }
std::string_view Monster::GetIdleState() const { return "MonsterIdleState"; }
void Monster::Dead() { Creature::Dead(); }
void Monster::Init(GameScene* scene, float size, int, int, float, const std::vector<int>&, int e) {
    Creature::Init(scene, size);
    exp = e;
}
void Monster::OnDie() {}
void Monster::Win() {}
engine::Vector3 Monster::ScreenPos() const { return {}; }
void Boss::Init(GameScene* scene, float size, int hp, int atk, float speed, const std::vector<int>& skillIDs, int e) {
    Monster::Init(scene, size, hp, atk, speed, skillIDs, e);
}
void Boss::OnDie() {}
void Boss::OnCloned(const engine::CloneMap& map) {
    Monster::OnCloned(map);
    audio = map.Map(audio);
}
Monster* CreateMonster(GameScene*, int, int, int, int, float, engine::Vector3) { return nullptr; }
void RegisterMonsterStates() {}
