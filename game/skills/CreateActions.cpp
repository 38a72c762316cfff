/*
 * Each creating action takes a copy of its sub-skill, gives it a place and a heading, and only
 * then calls Use. Create_RangeRandom and SummonHit merely reset their state in Start and work from
 * OnUpdate, with at most one shot or creature per call; the others finish within Start. A null
 * copy ends the call at once. Headings go through ActionMath, predicted aim points come from
 * ActionWorld, and an arg of 1 marks a copy that flies straight instead of in an arc.
 */
#include "skills/CreateActions.h"

#include <cmath>

#include "battle/BaseObject.h"
#include "data/ConfigRecords.h"
#include "data/GameOtherConfig.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "skills/ActionMath.h"
#include "skills/ActionWorld.h"
#include "skills/Skill.h"
#include "skills/SkillManager.h"

namespace Skill {

using engine::Quaternion;
using engine::Vector3;

Skill* CreateAction::Copy() {
    Skill* s = skill();
    if (!s) return nullptr;
    return SkillManager::Instance().CreateSubSkill(subSkill.Get(), s);
}

void Create_FixedPos::Start(Skill* owner) {
    SkillAction::Start(owner);
    Skill* copy = Copy();
    if (!copy) return;
    copy->Root()->SetPositionAndRotation(pos, Quaternion::identity);
    copy->Use();
}

void Create_General::Start(Skill* owner) {
    SkillAction::Start(owner);
    Skill* copy = Copy();
    if (!copy) return;
    engine::Transform* from = owner->Root();
    // The copy inherits the firing skill's rotation; Custom and Judge then turn it, while
    // ForwardType::Skill leaves it as it is.
    Quaternion rot = from->rotation();
    if (forwardType == ForwardType::Custom) {
        ActionMath::TurnAboutForward(customForward, rot);
    } else if (forwardType == ForwardType::Judge) {
        Vector3 d = ActionWorld::Judge(*owner) - from->position();
        ActionMath::TurnAboutForward(d.normalized(), rot);
    }
    copy->Root()->SetPositionAndRotation(from->position(), rot);
    copy->Use();
}

void Create_MulArcher::Start(Skill* owner) {
    SkillAction::Start(owner);
    CreateArrow(owner->Root()->position(), ActionWorld::Judge(*owner), owner->Speed);
}

void Create_MulArcher::GetForward(Vector3 h, int count, float degrees, std::vector<Vector3>& out) {
    out.clear();
    if (count <= 0) return;
    out.push_back(h);
    for (int k = 1; static_cast<int>(out.size()) < count; ++k) {
        out.push_back(Quaternion::AngleAxis(degrees * static_cast<float>(k), Vector3::up) * h);
        // The count can run out between the two sides. With 4 at 30 degrees, k = 2 adds +60 and
        // this test then drops -60, leaving 0, +30, -30, +60.
        if (static_cast<int>(out.size()) < count)
            out.push_back(Quaternion::AngleAxis(-degrees * static_cast<float>(k), Vector3::up) * h);
    }
}

void Create_MulArcher::CreateArrow(Vector3 a, Vector3 b, float s) {
    // Rebuilt on every volley; shared (main thread only).
    static std::vector<Vector3> tempVec3;
    const GameOtherConfig& other = GameOtherConfig::Instance();
    Vector3 v = b - a;
    // Only the distance along x decides; height and z do not count. The negated comparison also
    // sends a NaN distance down the straight path. BallisticLaunch can still set the flag itself
    // when no arc is possible.
    bool straight = !(std::fabs(v.x) >= other.parabolaLimit);
    Vector3 h = straight ? v.normalized() : ActionMath::BallisticLaunch(a, b, s, other.gravity, &straight);
    GetForward(h, num, angle, tempVec3);
    for (std::size_t i = 0; i < tempVec3.size(); ++i) {
        Skill* copy = Copy();
        if (!copy) return;
        ActionMath::SetHeading(*copy->Root(), tempVec3[i]);
        copy->Root()->SetPosition(a);
        copy->Use();
        if (straight) copy->arg = 1;
    }
}

void Create_RandomInSky::Start(Skill* owner) {
    SkillAction::Start(owner);
    Vector3 dir = ActionMath::DownTurned(angle);
    for (int k = 0; static_cast<float>(k) < num; ++k) {
        engine::Vector2 p = engine::Random::Global().insideUnitCircle();
        Skill* copy = Copy();
        if (!copy) return;
        copy->Root()->SetPosition(center + Vector3(p.x * radius, 0.0f, p.y * radius));
        ActionMath::SetHeading(*copy->Root(), dir);
        copy->Use();
    }
}

void Create_RangeRandom::Start(Skill* owner) {
    SkillAction::Start(owner);
    t_ = 0.0f;
    curNum_ = 0;
    // Aim and speed are settled once, with speed_ filled in by this call, so later shots ignore a
    // target that moves on. With t_ at zero the first update already fires.
    target_ = ActionWorld::JudgeSpeed(*owner, speed_);
}

void Create_RangeRandom::OnUpdate() {
    Skill* s = skill();
    if (!s) return;
    float now = ActionMath::Now();
    if (!(curNum_ < num && t_ <= now)) return;
    // Counted before the copy is made, so a missing template uses up the shots instead of being
    // tried on every update for ever.
    ++curNum_;
    // Timed from now rather than from the previous due time: after a long frame the missed shots
    // are not caught up in a burst.
    t_ = now + interval;
    engine::Random& rng = engine::Random::Global();
    float ox = rng.Range(rangX.x, rangX.y);
    float oz = rng.Range(rangZ.x, rangZ.y);
    CreateCannonball(s->Root()->position(), target_ + Vector3(ox, 0.0f, oz), speed_);
}

void Create_RangeRandom::CreateCannonball(Vector3 a, Vector3 b, float s) {
    Skill* copy = Copy();
    if (!copy) return;
    bool straight = false;
    ActionMath::SetHeading(*copy->Root(), ActionMath::BallisticLaunch(a, b, s, GameOtherConfig::Instance().gravity, &straight));
    copy->Root()->SetPosition(a);
    copy->Speed = s;
    copy->Use();
    // No arc to a point straight below or without speed: fly straight there.
    if (straight) copy->arg = 1;
}

void Create_TargetDrop::Start(Skill* owner) {
    SkillAction::Start(owner);
    // No speed, no lead time (a division would give infinity or NaN).
    float time = owner->Speed > 0.0f ? high / owner->Speed : 0.0f;
    Vector3 p = ActionWorld::JudgeAfter(*owner, time);
    Vector3 dir = ActionMath::DownTurned(angle);
    Skill* copy = Copy();
    if (!copy) return;
    // Backs off from the predicted point against the fall. With high 5, speed 2 and angle 0 the
    // lead is 2.5 s and the copy starts 5 above the point, reaching it as the target does.
    copy->Root()->SetPosition(p - dir * high);
    ActionMath::SetHeading(*copy->Root(), dir);
    copy->Use();
}

void Create_TargetPos::Start(Skill* owner) {
    SkillAction::Start(owner);
    Skill* copy = Copy();
    if (!copy) return;
    copy->Root()->SetPositionAndRotation(owner->GetTarget(), owner->Root()->rotation());
    copy->Use();
}

void SummonHit::Start(Skill* owner) {
    SkillAction::Start(owner);
    m_num = 0;
    m_time = 0.0f;
}

void SummonHit::OnUpdate() {
    Skill* s = skill();
    BaseObject* owner = s ? s->Owner.Get() : nullptr;
    if (!owner) return;
    ActionWorld::CreatureView view = ActionWorld::Describe(owner);
    if (!view.creature || view.dead) return;
    m_time += engine::Time::deltaTime();
    // Unlike Create_RangeRandom, the first creature waits a full interval. Time gathers only while
    // the owner lives, and since the clock restarts from zero, each gap rounds up to whole frames.
    if (!(m_num < m_createNum && m_time >= m_createInterval)) return;
    ++m_num;
    m_time = 0.0f;
    engine::Random& rng = engine::Random::Global();
    // Offsets around the skill: the scene lies far from the world origin.
    Vector3 at = s->Root()->position();
    at.x += rng.Range(-m_creatRange.x, m_creatRange.x);
    at.z += rng.Range(-m_creatRange.y, m_creatRange.y);
    ActionWorld::SummonCreature(owner, s->Cfg ? s->Cfg->buffID() : 0, m_life, at);
}

}  // namespace Skill
