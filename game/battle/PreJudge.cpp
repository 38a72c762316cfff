#include "battle/PreJudge.h"

#include <cmath>

#include "battle/BaseObject.h"
#include "battle/Creature.h"
#include "battle/CreatureState.h"
#include "battle/StateMachine.h"
#include "data/ConfigRecords.h"
#include "engine/base/Mathf.h"
#include "skills/Skill.h"

namespace {

enum class Kind { NoTarget, NotIdle, Standing, Walking };

struct Target {
    Kind kind = Kind::NoTarget;
    float S = 0.0f;
    engine::Vector3 R, P, Q;
};

Target Inspect(const Skill::Skill& skill) {
    Target t;
    BaseObject* o = skill.SelectObject.Get();
    // The castle (the only object of its group) is aimed at where the skill chose.
    if (!o || o->Group() == ObjectGroup::Battlefiled || !o->CanBeAttacked()) return t;
    t.P = o->AttackedPos();
    StateMachine* sm = o->stateMachine();
    auto* idle = sm ? dynamic_cast<CreatureIdleState*>(sm->currentState()) : nullptr;
    if (!idle) {
        t.kind = Kind::NotIdle;
        return t;
    }
    t.R = o->Root() ? o->Root()->position() : t.P;
    t.Q = idle->stopPos;
    t.S = o->Speed();
    // A walk at no speed or over no distance is standing still as far as aiming goes.
    engine::Vector3 path = t.Q - t.R;
    bool walking = idle->isMoving && t.S > 0.0f && std::isfinite(t.S) && path.sqrMagnitude() > 0.0f;
    t.kind = walking ? Kind::Walking : Kind::Standing;
    return t;
}

}  // namespace

float PreJudge::InterceptTime(engine::Vector2 A, engine::Vector2 velocity, engine::Vector2 B, float spd) {
    engine::Vector2 d = B - A;
    float a = spd * spd - engine::Vector2::Dot(velocity, velocity);
    float b = engine::Vector2::Dot(velocity, d);
    float c = engine::Vector2::Dot(d, d);
    if (engine::Mathf::Approximately(a, 0.0f)) return c / (2.0f * b);
    float r = std::sqrt(b * b + a * c);
    float t1 = (-b - r) / a;
    float t2 = (r - b) / a;
    if (t1 < 0.0f) return t2;
    return std::fmin(t2, t1);
}

engine::Vector3 PreJudge::Judge(const Skill::Skill& skill) {
    Target t = Inspect(skill);
    switch (t.kind) {
        case Kind::NoTarget: return skill.SelectPos;
        case Kind::NotIdle:
        case Kind::Standing: return t.P;
        case Kind::Walking: break;
    }
    engine::Vector3 path = t.Q - t.R;
    path.y = 0.0f;
    engine::Vector3 v = path.normalized() * t.S;
    engine::Vector3 C = skill.Root()->position();
    if (!(skill.Speed > 0.0f)) return t.P;
    float time = InterceptTime({t.R.x, t.R.z}, {v.x, v.z}, {C.x, C.z}, skill.Speed);
    // No meeting (NaN, infinite or negative: the target outruns the shot) aims at the
    // destination, as does a meeting after the target stops.
    if (std::isfinite(time) && time >= 0.0f && time < path.magnitude() / t.S)
        return {t.R.x + v.x * time, t.P.y, t.R.z + v.z * time};
    return {t.Q.x, t.P.y, t.Q.z};
}

engine::Vector3 PreJudge::Judge(const Skill::Skill& skill, float* speedOut) {
    float ignored = 0.0f;
    float& speed = speedOut ? *speedOut : ignored;
    speed = skill.Cfg ? skill.Cfg->speed() : skill.Speed;
    Target t = Inspect(skill);
    if (t.kind != Kind::Walking) return t.kind == Kind::Standing ? t.P : skill.SelectPos;
    engine::Vector3 C = skill.Root()->position();
    // A shot without speed never arrives: aim where the target is.
    if (!(speed > 0.0f)) return t.P;
    float flight = (C - t.P).magnitude() / speed;
    engine::Vector3 path = t.Q - t.R;
    float tStop = path.magnitude() / t.S;
    if (tStop < flight) return t.P + path;
    // The shot starts at the target: nothing to lead.
    if (!(flight > 0.0f)) return t.P;
    engine::Vector3 lead = t.P + path.normalized() * t.S * flight;
    speed = (C - lead).magnitude() / flight;
    return lead;
}

engine::Vector3 PreJudge::Judge(const Skill::Skill& skill, float time) {
    Target t = Inspect(skill);
    if (t.kind != Kind::Walking) return t.kind == Kind::Standing ? t.P : skill.SelectPos;
    engine::Vector3 path = t.Q - t.R;
    float tStop = path.magnitude() / t.S;
    if (time > tStop) return t.P + path;
    return t.P + path.normalized() * t.S * time;
}
