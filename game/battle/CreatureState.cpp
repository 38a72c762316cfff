/*
 * Gives the battle states their shared geometry: stepping along the ground, choosing stand points
 * and targets, and working out which ground is visible. The helpers start from the position of the
 * creature that Init takes from the state machine, and fall back to a neutral result when it is
 * gone. GetScreenRect feeds GetFightArea, whose rectangle bounds the places a state may send its
 * creature. The idle base remembers which animation it last asked for, so asking every frame costs
 * little.
 */
#include "battle/CreatureState.h"

#include <cmath>
#include <limits>

#include "battle/Creature.h"
#include "data/GameOtherConfig.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/scene/GameScene.h"
#include "framework/scene/RectUtil.h"
#include "skills/CameraControl.h"
#include "skills/SpineAnimationTool.h"

// Each search overwrites this buffer, so its contents are good only until the next one, and one
// search considers at most 100 colliders.
std::array<engine::Collider*, 100> CreatureState::results{};

void CreatureState::SetCreature(Creature* c) { creature_ = c; }

void CreatureState::Init(StateMachine* machine) {
    State::Init(machine);
    creature_ = dynamic_cast<Creature*>(machine ? machine->gameObj() : nullptr);
}

engine::Transform* CreatureState::root() const {
    Creature* c = creature_.Get();
    return c ? c->Root() : nullptr;
}

bool CreatureState::MoveTowards(engine::Vector3 target, float speed, float range) {
    engine::Transform* r = root();
    // Without a creature the move counts as finished, so a state waiting for arrival does not wait
    // forever.
    if (!r) return true;
    engine::Vector3 cur = r->position();
    engine::Vector3 goal{target.x, cur.y, target.z};
    engine::Vector3 d = goal - cur;
    r->SetPosition(engine::Vector3::MoveTowards(cur, goal, engine::Time::deltaTime() * speed));
    // The distance was taken before the step, so arrival is reported one call late: 0.3 away with
    // a step of 0.6, this call lands on the goal and returns false, and the next returns true. The
    // range is squared, so the default 0.0001 means 0.01 units.
    if (d.sqrMagnitude() <= range) return true;
    creature_->Forward({d.x >= 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f});
    return false;
}

engine::Vector3 CreatureState::GetTargetPos(Creature* target, float dis) const {
    engine::Transform* r = root();
    if (!target || !r) return r ? r->position() : engine::Vector3{};
    engine::Vector3 p = target->AttackedPos();
    engine::Vector3 my = r->position();
    // The stand point lies on the near side of the target. From x = 0, a target at 10 with width 2
    // and dis 3 gives 10 - (1 + 3) = 6. If the fight range begins at 7, that point is outside it
    // and the far side is taken instead, 10 + 3 = 13.
    float s = p.x - my.x >= 0.0f ? 1.0f : -1.0f;
    float x = p.x - s * (target->Size().x * 0.5f + dis);
    engine::Vector2 range = creature_->FightRange;
    if (x > range.y || x < range.x) x = p.x + s * dis;
    return {x, my.y, p.z};
}

Creature* CreatureState::FindAroundObject(engine::Vector3 pos, float length, float width, ObjectGroup group) const {
    // The group's number is used as the physics layer, so a creature is found only while its
    // collider lies on the layer of its group.
    int n = engine::Physics::OverlapBox(pos, {length, 10.0f, width * 0.5f}, results, 1 << static_cast<int>(group));
    Creature* best = nullptr;
    float bestDist = std::numeric_limits<float>::max();
    for (int i = 0; i < n; ++i) {
        engine::Collider* col = results[static_cast<std::size_t>(i)];
        if (!col) continue;
        // The collider may sit on a child of the model, so the creature is looked up through the
        // parents.
        Creature* c = col->GetComponentInParent<Creature>(true);
        if (!c || !c->CanBeAttacked()) continue;
        engine::Vector3 p = c->transform().position();
        float dx = p.x - pos.x, dz = p.z - pos.z;
        float d = dx * dx + dz * dz;
        // With equal distances the collider that came first in the buffer wins.
        if (d < bestDist) {
            bestDist = d;
            best = c;
        }
    }
    return best;
}

engine::Vector3 CreatureState::GetNearestMoveTarget(Creature* other, float length, float width) const {
    engine::Transform* r = root();
    engine::Vector3 my = r ? r->position() : engine::Vector3{};
    if (!other) return my;
    // The rectangle is centred on the creature and is moved just far enough to take in the other.
    // With length 2, own x = 0 and the other at x = 5, its centre ends at x = 3.
    engine::Rect rect(my.x - length, my.z - width, 2.0f * length, 2.0f * width);
    engine::Vector3 o = other->transform().position();
    engine::Vector2 c = RectUtil::MoveMinTarget(rect, engine::Vector2{o.x, o.z});
    return {c.x, my.y, c.y};
}

bool CreatureState::CheckCreatueInRange(float length, float width, Creature* other) const {
    engine::Transform* r = root();
    if (!r || !other) return false;
    engine::Vector3 my = r->position();
    engine::Rect rect(my.x - length, my.z - width, 2.0f * length, 2.0f * width);
    engine::Vector3 o = other->transform().position();
    return rect.Contains({o.x, o.z});
}

engine::Rect CreatureState::GetScreenRect() const {
    Creature* c = creature_.Get();
    GameScene* scene = c ? c->gameScene() : nullptr;
    engine::Rect fight = scene ? scene->fightRect() : engine::Rect{};
    if (!CameraControl::HasInstance()) return fight;
    CameraControl& control = CameraControl::Instance();
    engine::Camera* cam = control.Main();
    if (!cam) return fight;
    float ground = scene ? scene->GroundHeight() : 0.0f;
    // Two opposite corners of the view are projected onto the ground. The absolute differences
    // make the result independent of which way the camera faces: corners at x = 12 and x = -4 give
    // width 16 around centre 4, so the rectangle starts at -4.
    engine::Vector3 a = control.ConvertByY(cam->ViewportToWorldPoint({1.0f, 1.0f, 0.0f}), ground);
    engine::Vector3 b = control.ConvertByY(cam->ViewportToWorldPoint({0.0f, 0.0f, 0.0f}), ground);
    float w = std::fabs(a.x - b.x), h = std::fabs(a.z - b.z);
    engine::Rect r{(a.x + b.x) * 0.5f - w * 0.5f, (a.z + b.z) * 0.5f - h * 0.5f, w, h};
    // A view parallel to the ground meets it nowhere.
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(w) || !std::isfinite(h)) return fight;
    return r;
}

engine::Rect CreatureState::GetFightArea(const engine::Rect& screen) const {
    Creature* c = creature_.Get();
    GameScene* scene = c ? c->gameScene() : nullptr;
    engine::Rect fight = scene ? scene->fightRect() : screen;
    engine::Rect area = RectUtil::Intersection(fight, screen);
    // Written as negated comparisons so that a NaN size also falls back to the fight rectangle.
    if (!(area.width >= 0.0f) || !(area.height >= 0.0f)) return fight;
    return area;
}

float MoveAnimationSpeed(float speed) {
    float base = GameOtherConfig::HasInstance() ? GameOtherConfig::Instance().monsterBaseMoveSpeed : 1.0f;
    // A base of 0 (a designer slip) would give an infinite play speed.
    if (!(base > 0.0f)) return 1.0f;
    return speed / base;
}

void CreatureIdleState::DidEnter(State*) {
    isMoving = false;
    engine::Transform* r = root();
    stopPos = r ? r->position() : engine::Vector3{};
    // Another state may have changed the animation meanwhile; None makes the next SetAnimation
    // look at the skeleton again.
    aniState = AniState::None;
}

void CreatureIdleState::SetAnimation(AniState s) {
    if (s == aniState) return;
    aniState = s;
    Creature* c = creature();
    engine::SkeletonAnimation* a = c ? c->Animation() : nullptr;
    if (!a) return;
    if (s == AniState::Idle) {
        // An animation already running is left alone, because playing it again would restart the
        // loop.
        if (a->animationName() != "idle") SpineAnimationTool::PlayAnimation(a, "idle", true, 1.0f, 0.2f);
    } else if (s == AniState::Move) {
        if (a->animationName() != "move")
            SpineAnimationTool::PlayAnimation(a, "move", true, MoveAnimationSpeed(c->Speed()), 0.2f);
    }
}
