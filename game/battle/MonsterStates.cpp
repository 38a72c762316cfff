#include "battle/MonsterStates.h"

#include "battle/Battlefield.h"

std::array<engine::Collider*, 100> MonsterIdleState::results{};

void MonsterIdleState::DidEnter(State* previous) { CreatureIdleState::DidEnter(previous); }
void MonsterIdleState::Update(float) {}
void MonsterIdleState::WillExit(State*, bool) {}
BaseObject* MonsterIdleState::FindFrontObject(float, float) const { return nullptr; }
engine::Vector3 MonsterIdleState::GetTargetPos(BaseObject*, float) const { return {}; }
void MonsterCopyIdleState::DidEnter(State* previous) { CreatureIdleState::DidEnter(previous); }
void MonsterCopyIdleState::Update(float) {}
void MonsterCopyIdleState::WillExit(State*, bool) {}
void MonsterAttackState::DidEnter(State*) {}
void MonsterAttackState::Update(float) {}
void MonsterAttackState::WillExit(State*, bool) {}
void MonsterFinishState::DidEnter(State*) {}
void MonsterFinishState::Update(float) {}
void MonsterWaitState::DidEnter(State*) {}
