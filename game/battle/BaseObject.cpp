/*
 * Gives battle objects their shared stats and links them to their companion components. Init finds
 * or adds the property, buff and state machine components and keeps references to them; the stat
 * accessors then read the base value from the properties and, for maximum hit points, defence and
 * speed, pass it through the buffs. Before Init the getters give zero or null and the stat setters
 * do nothing.
 */
#include "battle/BaseObject.h"

#include "battle/GameProperty.h"
#include "battle/StateMachine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "framework/core/Util.h"
#include "framework/scene/GameScene.h"
#include "skills/BuffControl.h"

GameScene* BaseObject::gameScene() const { return gameScene_.Get(); }
void BaseObject::SetGameScene(GameScene* scene) { gameScene_ = scene; }
BuffControl* BaseObject::buffControl() const { return buffControl_.Get(); }
GameProperty* BaseObject::gameProperty() const { return gameProperty_.Get(); }
StateMachine* BaseObject::stateMachine() const { return stateMachine_.Get(); }
engine::BoxCollider* BaseObject::Collider() const { return boxCollider.Get(); }

int BaseObject::HP() const {
    auto* p = gameProperty_.Get();
    return p ? p->hp : 0;
}

void BaseObject::SetHP(int value) {
    if (auto* p = gameProperty_.Get()) p->hp = value;
}

// The buffs are applied on each read and the result is not stored, so a buff that ends leaves
// nothing to undo. Hit points and attack are returned as stored.
int BaseObject::MaxHP() const {
    auto* p = gameProperty_.Get();
    int base = p ? p->maxHp : 0;
    auto* b = buffControl_.Get();
    return b ? b->GetMaxHP(base) : base;
}

void BaseObject::SetMaxHP(int value) {
    if (auto* p = gameProperty_.Get()) p->maxHp = value;
}

int BaseObject::Defend() const {
    auto* p = gameProperty_.Get();
    int base = p ? p->defend : 0;
    auto* b = buffControl_.Get();
    return b ? b->GetDefend(base) : base;
}

void BaseObject::SetDefend(int value) {
    if (auto* p = gameProperty_.Get()) p->defend = value;
}

int BaseObject::Atk() const {
    auto* p = gameProperty_.Get();
    return p ? p->atk : 0;
}

void BaseObject::SetAtk(int value) {
    if (auto* p = gameProperty_.Get()) p->atk = value;
}

float BaseObject::Speed() const {
    auto* p = gameProperty_.Get();
    float base = p ? p->moveSpeed : 0.0f;
    auto* b = buffControl_.Get();
    return b ? b->GetMoveSpeed(base) : base;
}

void BaseObject::SetSpeed(float value) {
    if (auto* p = gameProperty_.Get()) p->moveSpeed = value;
}

// Components already on the object are reused, so a repeated Init does not add a second set. A
// collider chosen in the template wins over the search.
void BaseObject::Init(GameScene* scene) {
    gameScene_ = scene;
    gameProperty_ = Util::AddMissingComponent<GameProperty>(*this);
    buffControl_ = Util::AddMissingComponent<BuffControl>(*this);
    stateMachine_ = Util::AddMissingComponent<StateMachine>(*this);
    if (!boxCollider) boxCollider = gameObject().GetComponentInChildren<engine::BoxCollider>(true);
}

void BaseObject::Dispose() {
    if (auto* sm = stateMachine_.Get()) sm->End(true);
}

// Only x and z come from the box; the caller's height is kept, so someone walking towards the
// result stays at their own level. Without a collider the position comes back unchanged.
engine::Vector3 BaseObject::GetNearestPos(engine::Vector3 pos) const {
    auto* box = boxCollider.Get();
    if (!box) return pos;
    engine::Vector3 p = box->ClosestPointOnBounds(pos);
    p.y = pos.y;
    return p;
}

void BaseObject::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    // Each reference is passed through the map; otherwise the copy would go on using the
    // original's stats, buffs and states.
    boxCollider = map.Map(boxCollider);
    gameScene_ = map.Map(gameScene_);
    buffControl_ = map.Map(buffControl_);
    gameProperty_ = map.Map(gameProperty_);
    stateMachine_ = map.Map(stateMachine_);
}
