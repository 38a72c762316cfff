/*
 * Runs a monster's behaviour as a loop between idle and attack. An idle state picks a target,
 * walks to a goal through Walk and, once in reach with a ready skill, enters the attack state,
 * which plays that skill and goes back to idle when it ends. Each side passes the target on in
 * WillExit, so the fight continues with the same opponent. While walking, the idle states keep
 * stopPos and isMoving current, because projectile aiming reads them. The finish and wait states
 * stand outside this loop.
 */
#include "battle/MonsterStates.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/Battlefield.h"
#include "battle/FightControl.h"
#include "battle/MainScene.h"
#include "battle/Monster.h"
#include "data/GameOtherConfig.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "skills/MainSkill.h"
#include "skills/SpineAnimationTool.h"

// Scratch buffer shared by all monsters to avoid an allocation per search. Its contents mean
// something only inside one FindFrontObject call, and only up to the returned count.
std::array<engine::Collider*, 100> MonsterIdleState::results{};

namespace {

// Layers 9 and 10 give 512 + 1024 = 1536, so monsters on layer 11 never find each other.
constexpr int kMainSceneMask = (1 << static_cast<int>(ObjectGroup::Battlefiled)) | (1 << static_cast<int>(ObjectGroup::Hero));

// The first ready skill in list order, or null.
Skill::MainSkill* FirstReady(const Creature& c) {
    // List order is priority: a later skill is chosen only while all earlier ones are not ready.
    for (const auto& ref : c.GetSkillEnumerator())
        if (Skill::MainSkill* s = ref.Get(); s && s->IsReady()) return s;
    return nullptr;
}

// Arrived: attack when a skill is ready, else stand.
void Arrive(CreatureIdleState& idle, Creature& c, bool attack) {
    idle.isMoving = false;
    if (attack && FirstReady(c)) {
        // Returns at once, because the standing animation below would otherwise be set after the
        // switch to attack.
        idle.machine()->TryEnter(c.GetAttackState());
        return;
    }
    idle.SetAnimation(CreatureIdleState::AniState::Idle);
}

void Walk(CreatureIdleState& idle, engine::Vector3 goal, float speed, bool attackOnArrival) {
    Creature* c = idle.creature();
    if (!c) return;
    // Set before moving, since PreJudge leads its shots towards this point.
    idle.stopPos = goal;
    // True means the goal is reached, which includes a goal equal to the present position.
    if (idle.MoveTowards(goal, speed)) {
        Arrive(idle, *c, attackOnArrival);
    } else {
        idle.isMoving = true;
        idle.SetAnimation(CreatureIdleState::AniState::Move);
    }
}

void HandTarget(State* next, const engine::Ref<BaseObject>& target) {
    if (auto* attack = dynamic_cast<MonsterAttackState*>(next)) attack->target = target;
}

float GeneralRange(const Creature& c, bool width) {
    Skill::MainSkill* s = c.generalSkill();
    // Without a general skill the range is 0, so the monster has to walk right up to its target.
    if (!s) return 0.0f;
    return width ? s->RangWidth() : s->RangLength();
}

}  // namespace

// ---- MonsterIdleState

void MonsterIdleState::DidEnter(State* previous) {
    CreatureIdleState::DidEnter(previous);
    Creature* c = creature();
    searchRange = c ? GeneralRange(*c, false) : 0.0f;
    // Drawn on every entry so that a crowd does not stop on one line.
    const float r = engine::Random::Global().Range(0.0f, 0.4f);
    // Stops up to 40% short of full range but never more than 0.5: with range 4 and r 0.3 the cut
    // of 1.2 is capped and gives 3.5, while range 1 gives 0.7. The result never exceeds
    // searchRange.
    attackRange = searchRange - std::min(r * searchRange, 0.5f);
    MainScene* active = MainScene::Active();
    battlefield = active ? active->battlefield() : nullptr;
}

void MonsterIdleState::Update(float dt) {
    Creature* c = creature();
    if (!c) return;
    // Outside the fight range no search runs and the monster just keeps walking to its target or
    // the castle.
    if (c->IsInFightRange()) {
        curTime -= dt;
        BaseObject* t = target.Get();
        // A target that can still be attacked is kept; otherwise a new search runs at most every
        // 0.2 seconds.
        if (curTime <= 0.0f && (!t || !t->CanBeAttacked())) {
            curTime = interval;
            target = FindFrontObject(searchRange, searchWidth);
        }
    }
    // A search that finds nothing leaves target null, and the castle takes its place.
    if (!target) target = battlefield.Get();
    BaseObject* t = target.Get();
    if (!t) {
        // No castle in the scene either: stand.
        isMoving = false;
        SetAnimation(AniState::Idle);
        return;
    }
    Walk(*this, GetTargetPos(t, attackRange), c->Speed(), true);
}

void MonsterIdleState::WillExit(State* next, bool) { HandTarget(next, target); }

BaseObject* MonsterIdleState::FindFrontObject(float dis, float width) const {
    Creature* c = creature();
    if (!c) return nullptr;
    engine::Transform* r = c->Root();
    const engine::Vector3 origin = r->position();
    const engine::Vector3 center = origin + r->right() * (dis * 0.5f);
    // The box takes half extents and starts at the root: for dis 4 and width 0.2 its centre lies 2
    // ahead and it reaches 2 each way along the lane and 0.1 to each side. The large height makes
    // differences in y irrelevant.
    const int n = engine::Physics::OverlapBox(center, {dis * 0.5f, 10.0f, width * 0.5f}, results, kMainSceneMask);
    BaseObject* best = nullptr;
    float bestDist = std::numeric_limits<float>::max();
    for (int i = 0; i < n; ++i) {
        engine::Collider* col = results[static_cast<std::size_t>(i)];
        // The collider may sit on a child, so the battle object is looked up through its parents.
        BaseObject* o = col ? col->GetComponentInParent<BaseObject>(true) : nullptr;
        if (!o || !o->CanBeAttacked()) continue;
        const engine::Vector3 p = o->transform().position();
        const float dx = p.x - origin.x, dz = p.z - origin.z;
        // Squared distance is enough for comparing. On a tie the first hit stays.
        const float d = dx * dx + dz * dz;
        if (d < bestDist) {
            bestDist = d;
            best = o;
        }
    }
    return best;
}

engine::Vector3 MonsterIdleState::GetTargetPos(BaseObject* t, float dis) const {
    Creature* c = creature();
    const engine::Vector3 root = c ? c->Root()->position() : engine::Vector3{};
    if (!t) return root;
    engine::Vector3 p = t->GetNearestPos(root);
    p.y = root.y;
    const engine::Vector3 d = p - root;
    const float len = d.magnitude();
    // Already close enough: returning the root makes Walk count as arrived. The zero check also
    // protects the division below.
    if (len <= dis || len <= 0.0f) return root;
    // Stops dis short of the target on the straight line: root at x 10, target at 2 and dis 3 give
    // 2 + 8 * 3/8 = 5.
    return p - d * (std::min(len, dis) / len);
}

// ---- MonsterCopyIdleState

void MonsterCopyIdleState::DidEnter(State* previous) {
    CreatureIdleState::DidEnter(previous);
    Creature* c = creature();
    const float r = engine::Random::Global().Range(0.0f, 0.4f);
    attackLengthRange = (c ? GeneralRange(*c, false) : 0.0f) - r;
    attackWidthRange = c ? GeneralRange(*c, true) : 0.0f;
}

void MonsterCopyIdleState::Update(float dt) {
    Creature* c = creature();
    if (!c) return;
    curTime -= dt;
    auto* t = dynamic_cast<Creature*>(target.Get());
    const bool attackable = t && t->CanBeAttacked();
    // Checked before any walking, so a monster in reach stands still between skills instead of
    // moving closer.
    if (attackable && CheckCreatueInRange(attackLengthRange, attackWidthRange, t)) {
        Arrive(*this, *c, true);
        return;
    }
    if (curTime < 0.0f) {
        curTime = interval;
        // Unlike the main scene search, this replaces the target even if the old one could still
        // be attacked, so a chasing monster can change its hero.
        target = FindAroundObject(c->Root()->position(), searchRange, 2.0f * searchRange, ObjectGroup::Hero);
        t = dynamic_cast<Creature*>(target.Get());
    }
    engine::Vector3 goal;
    if (t && t->CanBeAttacked()) {
        // Aims 0.1 inside both ranges so that the range check passes on arrival despite rounding.
        goal = GetNearestMoveTarget(t, attackLengthRange - 0.1f, attackWidthRange - 0.1f);
    } else {
        const engine::Vector3 p = c->Root()->position();
        auto* dungeon = dynamic_cast<MonsterDungeon*>(c->gameScene());
        const float xEnd = dungeon ? dungeon->MonsterEndPos().x : p.x;
        const float sign = xEnd - p.x >= 0.0f ? 1.0f : -1.0f;
        // Stops one attack length before the end point: from x 0 to an end at -10 with range 2,
        // sign is -1 and the goal is -8.
        goal = {xEnd - sign * attackLengthRange, p.y, p.z};
    }
    // Arriving only makes it stand; attacks here start from the range check above.
    Walk(*this, goal, c->Speed(), false);
}

void MonsterCopyIdleState::WillExit(State* next, bool) { HandTarget(next, target); }

// ---- MonsterAttackState

void MonsterAttackState::DidEnter(State*) {
    curSkill = nullptr;
    Creature* c = creature();
    if (!c) return;
    Skill::MainSkill* skill = FirstReady(*c);
    // Leaves curSkill empty, so the next Update goes straight back to idle.
    if (!skill) return;
    curSkill = skill;
    BaseObject* t = target.Get();
    // The castle is tested before the general case because the skill itself chooses where on it to
    // aim.
    if (auto* castle = dynamic_cast<Battlefield*>(t)) {
        engine::Transform* shootNode = c->Shoot();
        const engine::Vector3 from = shootNode ? shootNode->position() : c->Root()->position();
        engine::Vector3 aim;
        switch (skill->RandomSelectPos()) {
            case Skill::MainSkill::BattlefieldSelect::HorizontalWithRandom: {
                engine::Random& rnd = engine::Random::Global();
                const float r1 = rnd.Range(-0.5f, 0.5f), r2 = rnd.Range(-0.5f, 0.5f);
                // The offset changes height and depth by up to 0.5 but leaves x alone, which
                // spreads the hits over the castle's front.
                aim = castle->GetNearestPos(castle->GetNearestPos(from)) + engine::Vector3{0.0f, r1, r2};
                break;
            }
            case Skill::MainSkill::BattlefieldSelect::Horizontal: aim = castle->GetNearestPos(from); break;
            default: {
                engine::Transform* node = castle->AttackedNode();
                aim = node ? node->position() : castle->AttackedPos();
                break;
            }
        }
        skill->Play(aim);
        c->Towards(aim);
    } else if (t) {
        const engine::Vector3 aim = t->AttackedPos();
        skill->Play(t, aim);
        c->Towards(aim);
    } else {
        skill->Play(c->Root()->position());
    }
}

void MonsterAttackState::Update(float) {
    Skill::MainSkill* s = curSkill.Get();
    if (s && !s->IsPlaying()) curSkill = nullptr;
    // Also true when the skill object has vanished, so the monster cannot get stuck in this state.
    if (!curSkill) {
        if (Creature* c = creature()) machine()->TryEnter(c->GetIdleState());
    }
}

void MonsterAttackState::WillExit(State* next, bool) {
    // Reached with a skill only when the attack is interrupted, since Update clears curSkill after
    // a normal end.
    if (Skill::MainSkill* s = curSkill.Get()) s->Break();
    curSkill = nullptr;
    if (auto* idle = dynamic_cast<CreatureIdleState*>(next)) idle->target = target;
}

// ---- MonsterFinishState

void MonsterFinishState::DidEnter(State*) {
    Creature* c = creature();
    if (!c) return;
    const engine::Vector3 root = c->Root()->position();
    auto* main = dynamic_cast<MainScene*>(c->gameScene());
    FightControl* fc = main ? main->fightControl() : nullptr;
    // Without a fight control the home is the spot it stands on, so there is no way to walk.
    homePos = fc ? fc->GetMonsterHomePos(root) : root;
    const bool config = GameOtherConfig::HasInstance();
    speed = config ? GameOtherConfig::Instance().monsterSpeed : 3.0f;
    if (engine::SkeletonAnimation* a = c->Animation())
        SpineAnimationTool::PlayAnimation(a, "move", true, MoveAnimationSpeed(c->Speed()), 0.2f);
}

void MonsterFinishState::Update(float) {
    Creature* c = creature();
    if (!c) return;
    // This state refuses every successor, so destroying the monster on arrival is its way out.
    if (MoveTowards(homePos, speed)) c->Destroy();
}

// ---- MonsterWaitState

void MonsterWaitState::DidEnter(State*) {
    Creature* c = creature();
    // Only the animation is started; something outside has to switch the state to wake the
    // monster.
    if (engine::SkeletonAnimation* a = c ? c->Animation() : nullptr) SpineAnimationTool::PlayAnimation(a, "idle", true, 1.0f, 0.2f);
}
