#pragma once
// Actions that spawn further skills: each takes a pooled copy of its sub-skill template
// (SkillManager::CreateSubSkill, carrying this skill's damage, target, owner, row, speed and
// scene limits), places and turns it, and starts it. SummonHit brings summoned creatures in.
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "skills/SkillAction.h"
#include "skills/SkillRef.h"


namespace Skill {

// Shared: the copy made, placed and started.
class CreateAction : public SkillAction {
public:
    SkillRef subSkill;

protected:
    CreateAction() = default;
    // A pooled copy of subSkill with this skill's context, or null (logged by the manager).
    Skill* Copy();
};

class Create_FixedPos : public CreateAction {
public:
    engine::Vector3 pos{0.89f, -107.46f, 102.2f};
    void Start(Skill* owner) override;
};

class Create_General : public CreateAction {
public:
    enum class ForwardType : int { Skill = 0, Custom = 1, Judge = 2 };
    engine::Vector3 customForward{1.0f, 0.0f, 0.0f};
    ForwardType forwardType = ForwardType::Skill;
    void Start(Skill* owner) override;
};

class Create_MulArcher : public CreateAction {
public:
    int num = 1;
    float angle = 30.0f;
    void Start(Skill* owner) override;
    // A volley from a towards b at speed s.
    void CreateArrow(engine::Vector3 a, engine::Vector3 b, float s);
    // num headings: h, then h turned about up by +angle, -angle, +2 angle, -2 angle, ...
    static void GetForward(engine::Vector3 h, int num, float angle, std::vector<engine::Vector3>& out);
};

class Create_RandomInSky : public CreateAction {
public:
    engine::Vector3 center{1.27f, -102.76f, 101.48f};
    float radius = 2.2f;
    float angle = 0.0f;
    // A fractional count makes the next whole number of copies.
    float num = 1.0f;
    void Start(Skill* owner) override;
};

class Create_RangeRandom : public CreateAction {
public:
    int num = 1;
    float interval = 0.3f;
    engine::Vector2 rangX{-1.0f, 0.0f};
    engine::Vector2 rangZ{-1.0f, 0.0f};
    void Start(Skill* owner) override;
    void OnUpdate() override;
    // A cannonball from a to b at horizontal speed s.
    void CreateCannonball(engine::Vector3 a, engine::Vector3 b, float s);
    int Fired() const { return curNum_; }

private:
    engine::Vector3 target_;
    float speed_ = 0.0f;
    float t_ = 0.0f;
    int curNum_ = 0;
};

class Create_TargetDrop : public CreateAction {
public:
    float high = 5.0f;
    float angle = 0.0f;
    void Start(Skill* owner) override;
};

class Create_TargetPos : public CreateAction {
public:
    void Start(Skill* owner) override;
};

// Summons monster row buffID of the skill's row next to the skill, one every m_createInterval
// while the owner lives, m_createNum per firing.
class SummonHit : public SkillAction {
public:
    engine::Vector2 m_creatRange{1.0f, 1.0f};
    float m_life = 10.0f;
    float m_createInterval = 0.2f;
    int m_createNum = 3;
    void Start(Skill* owner) override;
    void OnUpdate() override;
    int Summoned() const { return m_num; }

private:
    int m_num = 0;
    float m_time = 0.0f;
};

}  // namespace Skill
