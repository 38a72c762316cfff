/*
 * Gives a battle creature its body, skills, facing and life. Init binds the child nodes and sets
 * the starting state, LoadSkills fills the skill list, and OnUpdate then drives the state machine
 * until stop is set. Damage and heals run through ApplyHit, which changes the life, rewrites the
 * amount to what really took effect and calls Dead at zero. Dead keeps the skills, while Destroy
 * also unloads them and raises IsDestroy. The state field ties these together: once it is Dead,
 * Destroy or Finish, no further hit or heal is accepted.
 */
#include "battle/Creature.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/CreatureStates.h"
#include "battle/StateMachine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Drawable.h"
#include "engine/render/TextMesh.h"
#include "framework/log/Log.h"
#include "skills/BuffControl.h"
#include "skills/EffectHelp.h"
#include "skills/HitEffect.h"
#include "skills/MainSkill.h"
#include "skills/SkillManager.h"

namespace {

// A missing node is only logged, so callers must cope with null, as AttackedPos does by falling
// back to the creature's own position.
engine::Transform* FindChild(engine::Transform& root, std::string_view path) {
    engine::Transform* t = root.Find(path);
    if (!t) Log::Waring("角色缺少挂点 " + std::string(path) + " (" + root.gameObject().name() + ")");
    return t;
}

}  // namespace

void Creature::SetScale(float value) {
    scale = value;
    transform().SetLocalScale({value, value, value});
}

// The general skill is the first one that LoadSkills managed to create; null when there is none.
Skill::MainSkill* Creature::generalSkill() const {
    if (skills.empty()) {
        Log::Error("角色没有技能 (" + gameObject().name() + ")");
        return nullptr;
    }
    return skills.front().Get();
}

engine::SkeletonAnimation* Creature::Animation() const { return ani.Get(); }

engine::Vector3 Creature::AttackedPos() const {
    engine::Transform* h = hit.Get();
    return h ? h->position() : transform().position();
}

engine::Transform* Creature::AttackedNode() const { return hit.Get(); }

void Creature::OnUpdate() {
    if (stop) return;
    if (StateMachine* sm = stateMachine()) sm->OnUpdate();
}

void Creature::Init(GameScene* scene, float s) {
    RegisterCreatureStates();
    BaseObject::Init(scene);
    engine::Transform& root = transform();
    // References that are already set, such as those remapped by OnCloned, are kept; only the
    // empty ones are looked up.
    if (!ani) ani = GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (!shoot) shoot = FindChild(root, "root/shoot");
    if (!hit) hit = FindChild(root, "hit");
    if (!hud) hud = FindChild(root, "root/hud");
    if (!renderer) renderer = GetComponentInChildren<engine::Drawable>(true);
    IsDestroy = false;
    SetScale(s);
    if (engine::BoxCollider* box = Collider()) {
        engine::Vector3 sz = box->size();
        // The footprint lies on the ground plane, so the box's height is left out.
        size = {sz.x, sz.z};
    } else {
        Log::Waring("角色没有碰撞盒 (" + gameObject().name() + ")");
        size = {};
    }
    if (engine::Drawable* r = renderer.Get()) r->SetEnabled(true);
    state = State::Init;
}

void Creature::LoadSkills(const std::vector<int>& ids) {
    for (int id : ids) {
        Skill::MainSkill* skill = Skill::SkillManager::Instance().CreateMainSkill(id, this);
        if (!skill) {
            Log::Error("角色技能创建失败 " + std::to_string(id) + " (" + gameObject().name() + ")");
            // A failed skill leaves no gap, so later indices shift: if the second of three ids
            // fails, GetSkill(1) returns the third.
            continue;
        }
        skills.emplace_back(skill);
    }
}

// The list size is read anew on each pass, so a nested call that empties the list also ends this
// loop.
void Creature::UnloadSkills() {
    if (skills.empty()) return;
    auto& manager = Skill::SkillManager::Instance();
    // By index and through a copy of each handle: a skill that ends may reach back here.
    for (std::size_t i = 0; i < skills.size(); ++i) {
        engine::Ref<Skill::MainSkill> s = skills[i];
        if (Skill::MainSkill* skill = s.Get()) manager.DestorySkill(skill);
    }
    skills.clear();
}

Skill::MainSkill* Creature::GetSkill(int index) const {
    if (index < 0 || index >= static_cast<int>(skills.size())) return nullptr;
    return skills[static_cast<std::size_t>(index)].Get();
}

bool Creature::IsInFightRange() const {
    float x = transform().position().x;
    // Both limits are exclusive: a creature standing exactly on one counts as outside.
    return FightRange.x < x && x < FightRange.y;
}

// Looks only at x, so the creature faces straight left or right whatever the target's height or
// depth. A target at the same x gives right.
void Creature::Towards(engine::Vector3 target) {
    float x = transform().position().x;
    Forward({target.x >= x ? 1.0f : -1.0f, 0.0f, 0.0f});
}

void Creature::Forward(engine::Vector3 direction) {
    engine::Transform& t = transform();
    // Skips the work when neither the direction nor the rotation has changed since the last call.
    // Comparing the rotation as well means that a turn made elsewhere is noticed and the facing
    // applied again.
    if (facingKnown_ && direction == facing_ && t.localRotation() == facingRotation_) return;
    t.SetRight(direction);
    facing_ = direction;
    facingRotation_ = t.localRotation();
    facingKnown_ = true;
}

// Passing true hides the creature and false shows it. Only the drawing is switched; the object
// goes on updating.
void Creature::Hide(bool active) {
    if (engine::Drawable* r = renderer.Get()) r->SetEnabled(!active);
}

void Creature::SetColliderLayer(int layer) {
    if (engine::BoxCollider* box = Collider()) box->gameObject().SetLayer(layer);
}

void Creature::Dead() {
    // Set before the buffs are cleared, so a hit arriving during the clearing is already refused
    // by ApplyHit.
    state = State::Dead;
    if (BuffControl* b = buffControl()) b->Clear();
    SetColliderLayer(0);
}

void Creature::Destroy() {
    state = State::Destroy;
    if (BuffControl* b = buffControl()) b->Clear();
    SetColliderLayer(0);
    UnloadSkills();
    IsDestroy = true;
}

void Creature::PlayHitEffect() {
    // Looked up on first use and then cached; while none is found, each hit searches again.
    if (!hitEffect) hitEffect = GetComponentInChildren<HitEffect>(false);
    if (HitEffect* h = hitEffect.Get()) h->Play();
}

void Creature::PlayAtkInfoEffect(int amount, int flag) {
    std::string_view path = flag == 1 ? kFlyWord2 : kFlyWord1;
    engine::Transform* at = hud.Get();
    engine::Vector3 pos = at ? at->position() : transform().position();
    engine::Transform* effect = EffectHelp::PlayEffect(path, pos, engine::Vector3{1.0f, 0.0f, 0.0f}, 1.0f, nullptr, 1.0f);
    if (!effect) return;
    engine::TextMesh* text = effect->gameObject().GetComponentInChildren<engine::TextMesh>(true);
    if (!text) return;
    // A heal reads as a gain, not as a damage of a negative amount.
    if (amount < 0)
        text->SetText("+" + std::to_string(-static_cast<std::int64_t>(amount)));
    else
        text->SetText("-" + std::to_string(amount));
}

// A positive hit always costs at least 1: attack 10 against defence 4 gives 6, against defence 15
// gives 1. Zero and negative amounts pass unchanged, so defence never weakens a heal.
int Creature::ReduceByDefend(int atk) const {
    if (atk <= 0) return atk;
    return std::max(1, atk - Defend());
}

// Defence is taken off first and the buffs then adjust the remainder; heals skip both. A flag of
// -2 lands even when CanBeAttacked says no.
void Creature::InjureAsMonster(int atk, int flag) {
    if (atk > 0) {
        int damage = ReduceByDefend(atk);
        BuffControl* b = buffControl();
        atk = b ? b->OnDamage(damage) : damage;
    }
    if (flag != -2 && !CanBeAttacked()) return;
    if (!ApplyHit(atk)) return;
    // ApplyHit has rewritten atk by now, so the number shown is the life really lost or gained.
    PlayAtkInfoEffect(atk, flag);
}

// Returns false when the creature can no longer be affected, leaving atk as it was. Otherwise atk
// comes back as the effective change, negative for a heal.
bool Creature::ApplyHit(int& atk) {
    // A creature that is dying or gone takes nothing more: a second Dead would repeat its
    // death (rewards, counts) and the dead state's request.
    if (state == State::Dead || state == State::Destroy || state == State::Finish) return false;
    const int hp = HP();
    if (atk < 0) {
        // A heal: summed in 64 bits, never past the maximum (and never lowering a value that
        // already stands above it).
        const std::int64_t cap = std::max<std::int64_t>(MaxHP(), hp);
        const std::int64_t healed = std::min<std::int64_t>(cap, static_cast<std::int64_t>(hp) - atk);
        SetHP(static_cast<int>(healed));
        PlayHitEffect();
        // With 80 of 100 life and atk -50, healed is capped at 100 and atk becomes -20.
        atk = -static_cast<int>(healed - hp);
        return true;
    }
    if (atk < hp) {
        SetHP(hp - atk);
        PlayHitEffect();
        return true;
    }
    SetHP(0);
    // The overshoot is cut off: a hit of 50 on 30 life reports 30. A hit equal to the remaining
    // life also ends here and kills.
    atk = hp;
    Dead();
    return true;
}

void Creature::OnCloned(const engine::CloneMap& map) {
    BaseObject::OnCloned(map);
    hitEffect = map.Map(hitEffect);
    hud = map.Map(hud);
    hit = map.Map(hit);
    shoot = map.Map(shoot);
    ani = map.Map(ani);
    renderer = map.Map(renderer);
    // The copied handles still refer to the source creature's skills. If they were kept, the
    // clone's UnloadSkills would destroy them under the source, so a clone starts without skills
    // and needs its own LoadSkills.
    skills.clear();
}
