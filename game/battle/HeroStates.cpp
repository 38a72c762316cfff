/*
 * Runs the castle heroes through pairs of idle and attack states. An idle state looks for a
 * monster, walks or waits, and enters its attack state once a skill is ready. Its WillExit hands
 * the target over, and the attack's DidEnter plays on it at once, so the handover has to come
 * first. When the skill has ended the attack state returns to idle and passes the target back. A
 * kept target may fall in between, so it is tested again with Attackable before it is used.
 */
#include "battle/HeroStates.h"

#include "battle/Hero.h"
#include "engine/base/Random.h"
#include "engine/base/Mathf.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/scene/GameScene.h"
#include "skills/MainSkill.h"

// One scratch buffer for all knights: a search fills it and reads it before returning, so nothing
// in it may be relied on afterwards. A search sees at most 100 colliders.
std::array<engine::Collider*, 100> KnightHeroIdleState::results{};

namespace {

// Reach of the general skill: R along x, W along z (0 without a skill).
void Reach(Creature& c, float& R, float& W) {
    Skill::MainSkill* s = c.GetSkill(0);
    R = s ? s->RangLength() : 0.0f;
    W = s ? s->RangWidth() : 0.0f;
}

// Empty entries are passed over, and a creature without skills is not ready.
bool AnySkillReady(const Creature& c) {
    for (const auto& s : c.GetSkillEnumerator())
        if (s && s->IsReady()) return true;
    return false;
}

// Towards the target's reach point, else home to bornPos (facing right on arrival).
void MoveStep(CreatureIdleState& idle, Creature* t, float R, float W, engine::Vector3 bornPos) {
    Creature* self = idle.creature();
    // The goal is asked for 0.1 inside the reach, so arrival does not rest on the very edge of the
    // range test: a reach of 2.0 by 1.5 asks for 1.9 by 1.4.
    engine::Vector3 goal = t ? idle.GetNearestMoveTarget(t, R - 0.1f, W - 0.1f) : bornPos;
    idle.stopPos = goal;
    // MoveTowards returns true on arrival, which ends the walk; until then the step is repeated in
    // each Update.
    if (idle.MoveTowards(goal, self->Speed())) {
        idle.isMoving = false;
        idle.SetAnimation(CreatureIdleState::AniState::Idle);
        if (!t) self->Forward({1.0f, 0.0f, 0.0f});
    } else {
        idle.isMoving = true;
        idle.SetAnimation(CreatureIdleState::AniState::Move);
    }
}

// Hands the idle's target to a castle attack.
void HandToAttack(State* next, const engine::Ref<BaseObject>& target) {
    // The cast also accepts VampireAttackState, which derives from HeroAttackState. The knight's
    // attack state does not, so the knight hands over in its own WillExit. Any other next state
    // gets nothing.
    if (auto* a = dynamic_cast<HeroAttackState*>(next)) a->target = dynamic_cast<Creature*>(target.Get());
}

}  // namespace

Creature* Attackable(BaseObject* o) {
    // dynamic_cast of null gives null, so callers may pass an empty reference's pointer.
    auto* c = dynamic_cast<Creature*>(o);
    return c && c->CanBeAttacked() ? c : nullptr;
}

engine::Rect FightRect(const Creature& c) {
    GameScene* scene = c.gameScene();
    return scene ? scene->fightRect() : engine::Rect{};
}

engine::Vector3 RandomIn(const engine::Rect& r, float y) {
    // The rectangle lies on the ground, so its y span is the world's z. Separate statements keep
    // the order of the two draws fixed.
    auto& rnd = engine::Random::Global();
    float x = rnd.Range(r.xMin(), r.xMax());
    float z = rnd.Range(r.yMin(), r.yMax());
    return {x, y, z};
}

Creature* FindRandomNextObject(std::array<engine::Collider*, 100>& buffer, engine::Vector3 pos, float length,
                               float width, ObjectGroup group, const Creature* current) {
    // The group's number picks the layer bit: group 3 gives the mask 8. The knight's length 3.5
    // and width 7 give the box (3.5, 10, 3.5).
    int n = engine::Physics::OverlapBox(pos, {length, 10.0f, width * 0.5f}, buffer, 1 << static_cast<int>(group));
    if (n <= 0) return nullptr;
    // Starts at a random hit and wraps around, so each hit is looked at once: with n = 3 and k = 2
    // the order is 2, 0, 1.
    int k = engine::Random::Global().Range(0, n);
    Creature* sameAsCurrent = nullptr;
    for (int i = 0; i < n; ++i) {
        engine::Collider* col = buffer[static_cast<std::size_t>((k + i) % n)];
        if (!col) continue;
        Creature* c = col->GetComponentInParent<Creature>(true);
        if (!c || !c->CanBeAttacked()) continue;
        if (c != current) return c;
        // Kept only as a fallback, since a later hit may belong to another creature.
        sameAsCurrent = c;
    }
    return sameAsCurrent;
}

engine::Vector3 VampireHopPoint(Creature& self, engine::Ref<Creature>& target,
                                std::array<engine::Collider*, 100>& buffer, float searchRange) {
    const engine::Vector3 pos = self.Root()->position();
    // target is the caller's own reference, so the replacement stays with the state for the next
    // hop.
    if (!Attackable(target.Get()))
        target = FindRandomNextObject(buffer, pos, searchRange, searchRange, ObjectGroup::Monster, target.Get());
    Creature* t = target.Get();
    engine::Vector3 centre = t ? t->Root()->position() : pos;
    engine::Vector2 u = engine::Random::Global().insideUnitCircle();
    engine::Rect rect = FightRect(self);
    // The offset is at most one unit, then cut to the rectangle: 9.5 + 0.8 with xMax 10 gives 10.
    // Without a target the hop goes around the creature itself.
    float x = engine::Mathf::Clamp(centre.x + u.x, rect.xMin(), rect.xMax());
    float z = engine::Mathf::Clamp(centre.z + u.y, rect.yMin(), rect.yMax());
    return {x, centre.y, z};
}

// ---- shared parts

void HeroGuardIdleState::Init(StateMachine* m) {
    CreatureIdleState::Init(m);
    // Taken once at set-up, so the hero must already stand in its place; moving it later does not
    // move the point it guards.
    if (engine::Transform* r = root()) bornPos = r->position();
}

bool HeroSkillState::PlayOnTarget() {
    Creature* self = creature();
    Creature* t = Attackable(target.Get());
    Skill::MainSkill* s = curSkill.Get();
    if (!self || !t || !s) {
        // Clearing the skill makes the state's next Update see it as ended and go back to idle, so
        // a failed start cannot hold the hero here.
        curSkill = nullptr;
        return false;
    }
    s->Play(t);
    self->Towards(t->AttackedPos());
    return true;
}

bool HeroSkillState::SkillEnded() {
    // A skill that was never set counts as ended too.
    if (Skill::MainSkill* s = curSkill.Get(); s && !s->IsPlaying()) curSkill = nullptr;
    return !curSkill;
}

void HeroSkillState::BreakSkill() {
    if (Skill::MainSkill* s = curSkill.Get(); s && s->IsPlaying()) s->Break();
    curSkill = nullptr;
}

// ---- warrior idle

void HeroIdleState::DidEnter(State* previous) {
    CreatureIdleState::DidEnter(previous);
    // Zero lets the first Update with a positive dt fall below it and search without waiting.
    curTime = 0.0f;
    Creature* self = creature();
    // A target brought back from an attack is kept while it can still be attacked.
    if (!self || Attackable(target.Get())) return;
    float R, W;
    Reach(*self, R, W);
    target = FindAroundObject(root()->position(), R, 2.0f * W, ObjectGroup::Monster);
}

void HeroIdleState::Update(float dt) {
    Creature* self = creature();
    if (!self) return;
    float R, W;
    Reach(*self, R, W);
    curTime -= dt;
    Creature* t = Attackable(target.Get());
    // In reach the hero stands and waits for a cooldown; the return skips the search below, so the
    // target does not change meanwhile.
    if (t && CheckCreatueInRange(R, W, t)) {
        isMoving = false;
        if (AnySkillReady(*self))
            machine()->TryEnter(self->GetAttackState());
        else
            SetAnimation(AniState::Idle);
        return;
    }
    if (curTime < 0.0f) {
        curTime = interval;
        engine::Vector3 p = root()->position();
        // The search is centred on the guarded x, not the hero's own, so a chase cannot drag the
        // box along the lane. It replaces even a living target that is out of reach.
        target = FindAroundObject({bornPos.x, p.y, p.z}, protectRange, 2.0f * protectRange, ObjectGroup::Monster);
        t = Attackable(target.Get());
    }
    MoveStep(*this, t, R, W, bornPos);
}

void HeroIdleState::WillExit(State* next, bool) { HandToAttack(next, target); }

// ---- archer idle

void HeroFixedIdleState::DidEnter(State* previous) {
    CreatureIdleState::DidEnter(previous);
    curTime = 0.0f;
}

void HeroFixedIdleState::Update(float dt) {
    Creature* self = creature();
    if (!self) return;
    float R, W;
    Reach(*self, R, W);
    curTime -= dt;
    // The countdown keeps falling while a target holds, so the search after its loss need not wait
    // a full interval.
    if (curTime < 0.0f && !Attackable(target.Get())) {
        curTime = interval;
        target = FindAroundObject(root()->position(), R, 2.0f * R, ObjectGroup::Monster);
    }
    if (Creature* t = Attackable(target.Get())) {
        engine::Vector3 d = t->Root()->position() - root()->position();
        // The distance includes height: an archer 2 above a monster and 1.5 beside it is 2.5 away,
        // outside a reach of 2.
        if (d.magnitude() < R && AnySkillReady(*self)) {
            // Entered by its fixed name and not through GetAttackState, so a hero with an attack
            // state of its own still uses the ordinary one on the wall.
            machine()->TryEnter(HeroAttackState::kName);
            return;
        }
    }
    SetAnimation(AniState::Idle);
}

void HeroFixedIdleState::WillExit(State* next, bool) { HandToAttack(next, target); }

// ---- attack

void HeroAttackState::DidEnter(State*) {
    // The last ready skill.
    Skill::MainSkill* chosen = nullptr;
    // Later ready skills overwrite earlier ones, so with both ready the second wins over the
    // general one. With none ready, curSkill ends up null and the next Update returns to idle.
    if (Creature* self = creature())
        for (const auto& s : self->GetSkillEnumerator())
            if (s && s->IsReady()) chosen = s.Get();
    curSkill = chosen;
    PlayOnTarget();
}

void HeroAttackState::Update(float) {
    if (SkillEnded()) machine()->TryEnter(creature()->GetIdleState());
}

void HeroAttackState::WillExit(State* next, bool) {
    // Stops a skill still running when the state is left early, so it does not play on under the
    // next state.
    BreakSkill();
    if (auto* idle = dynamic_cast<CreatureIdleState*>(next)) idle->target = target.Get();
}

// ---- knight

void KnightHeroIdleState::DidEnter(State* previous) {
    CreatureIdleState::DidEnter(previous);
    curTime = 0.0f;
    if (!creature()) return;
    // Unlike the warrior, the knight draws a new target on each entry; the old one is passed in so
    // that another is preferred.
    target = FindRandomNextObject(results, root()->position(), protectRange, 2.0f * protectRange,
                                  ObjectGroup::Monster, dynamic_cast<Creature*>(target.Get()));
}

void KnightHeroIdleState::Update(float dt) {
    Creature* self = creature();
    if (!self) return;
    float R, W;
    Reach(*self, R, W);
    // Counts at double speed, so the interval of 0.2 lasts about 0.1 s.
    curTime -= 2.0f * dt;
    Creature* t = Attackable(target.Get());
    if (t) {
        Skill::MainSkill* manual = self->GetSkill(1);
        // No range test here: the attack state itself carries the knight to the target while the
        // manual skill plays.
        if (manual && manual->IsReady()) {
            isMoving = false;
            selectedSkill = manual;
            machine()->TryEnter(self->GetAttackState());
            return;
        }
        Skill::MainSkill* general = self->GetSkill(0);
        if (!general || !general->IsReady()) {
            SetAnimation(AniState::Idle);
            return;
        }
        isMoving = false;
        // Out of reach with the general skill ready, control falls through to MoveStep, which sets
        // isMoving again.
        if (CheckCreatueInRange(R, W, t)) {
            selectedSkill = general;
            machine()->TryEnter(self->GetAttackState());
            return;
        }
    } else if (curTime < 0.0f) {
        curTime = interval;
        engine::Vector3 p = root()->position();
        target = FindAroundObject({bornPos.x, p.y, p.z}, protectRange, 2.0f * protectRange, ObjectGroup::Monster);
        t = Attackable(target.Get());
    }
    MoveStep(*this, t, R, W, bornPos);
}

void KnightHeroIdleState::WillExit(State* next, bool) {
    if (auto* a = dynamic_cast<KnightHeroAttackState*>(next)) {
        a->target = dynamic_cast<Creature*>(target.Get());
        // The knight's attack state does not choose a skill itself, so both target and skill must
        // be set before its DidEnter.
        a->curSkill = selectedSkill;
    }
}

engine::Vector3 KnightHeroAttackState::GetRandomPos() const {
    return RandomIn(FightRect(*creature()), root()->position().y);
}

void KnightHeroAttackState::DidEnter(State*) {
    // The state may be entered again, so a new charge has to start at the target and not at an old
    // random point.
    random = false;
    PlayOnTarget();
}

void KnightHeroAttackState::Update(float) {
    Creature* self = creature();
    if (Skill::MainSkill* s = curSkill.Get()) {
        // s still points to the skill for this frame, so the comparison and the last movement step
        // work after curSkill is cleared.
        if (!s->IsPlaying()) curSkill = nullptr;
        Creature* t = target.Get();
        if (s == self->GetSkill(0)) {
            if (t) MoveTowards(t->Root()->position(), self->Speed());
        } else {
            RoamStep(*this, *self, t, random, randPos, [this] { return GetRandomPos(); });
        }
    }
    // Outside the block above, so a skill that never started also leads back to idle.
    if (!curSkill) machine()->TryEnter(self->GetIdleState());
}

void KnightHeroAttackState::WillExit(State* next, bool) {
    if (Skill::MainSkill* s = curSkill.Get()) s->Break();
    curSkill = nullptr;
    if (auto* idle = dynamic_cast<KnightHeroIdleState*>(next)) idle->target = target.Get();
}

// ---- vampire

bool VampireAttackState::ManualRunning() const {
    // A vampire configured without a manual skill simply never hops.
    Skill::MainSkill* manual = creature() ? creature()->GetSkill(1) : nullptr;
    return manual && manual->IsPlaying();
}

void VampireAttackState::DidEnter(State* previous) {
    // The base starts the skill, so ManualRunning can only tell after this call. The hop timer
    // restarts just for the manual skill; the general one does not use it.
    HeroAttackState::DidEnter(previous);
    if (Creature* self = creature()) self->SetEnabled(false);
    if (ManualRunning()) time = 0.0f;
}

void VampireAttackState::Update(float dt) {
    HeroAttackState::Update(dt);
    if (ManualRunning()) StepHops(*creature(), dt);
}

void VampireAttackState::WillExit(State* next, bool disposed) {
    HeroAttackState::WillExit(next, disposed);
    // Undoes DidEnter's switch on every exit; without it the vampire could not be hit again.
    if (Creature* self = creature()) self->SetEnabled(true);
}

void RegisterHeroStates() {
    // The registered strings equal the kName values by which the states are entered; State is the
    // base they are registered under.
    static bool done = false;
    if (done) return;
    done = true;
    engine::TypeRegistry::Register<HeroIdleState, State>("HeroIdleState");
    engine::TypeRegistry::Register<HeroFixedIdleState, State>("HeroFixedIdleState");
    engine::TypeRegistry::Register<HeroAttackState, State>("HeroAttackState");
    engine::TypeRegistry::Register<KnightHeroIdleState, State>("KnightHeroIdleState");
    engine::TypeRegistry::Register<KnightHeroAttackState, State>("KnightHeroAttackState");
    engine::TypeRegistry::Register<VampireAttackState, State>("VampireAttackState");
}
