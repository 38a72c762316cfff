#pragma once
// Actions that move a placed skill every step (a straight line, a ballistic arc, homing on the
// target or back to the owner, glued to the owner) and checks that, the first time their
// condition holds in a firing, send a message for an AnimaEvent of the template to answer.
#include <string>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "skills/SkillAction.h"

namespace Skill {

class Fly_Line : public SkillAction {
public:
    std::string info = "直线飞行";
    void Start(Skill* owner) override;
    void OnUpdate() override;

private:
    engine::Vector3 direction_;
    float speed_ = 0.0f;
};

// A ballistic arc under g recovered from the heading and Speed, or a straight flight along the
// whole heading when the skill's arg is 1.
class Fly_Parabola : public SkillAction {
public:
    float g = -5.0f;
    void Start(Skill* owner) override;
    void OnUpdate() override;
    bool IsLine() const { return isLine_; }
    float VerticalSpeed() const { return spdv_; }

private:
    float speed_ = 0.0f;
    engine::Vector3 spdh_;
    float spdv_ = 0.0f;
    bool isLine_ = false;
};

// Rises by a per-step kick that decays by `factor`, homing on the target meanwhile.
class Fly_Follow : public SkillAction {
public:
    float upSpeed = 0.12f;
    float factor = 0.97f;
    void Start(Skill* owner) override;
    void OnUpdate() override;

protected:
    // One homing step towards target.
    void Step(engine::Vector3 target);

    float vertical_ = 0.0f;
    float speed_ = 0.0f;
};

class Fly_FollowRevert : public Fly_Follow {
public:
    enum class PosType : int { Root = 0, Shoot = 1 };
    PosType posType = PosType::Root;
    void Start(Skill* owner) override;
    void OnUpdate() override;

private:
    engine::Vector3 target_;
};

class Fly_SelfFollow : public SkillAction {
public:
    bool rotation = true;
    void OnUpdate() override;
};

// Base of the checks: msg once per firing.
class FlyCheck : public SkillAction {
public:
    std::string msg = "finish";
    void Start(Skill* owner) override;
    void OnUpdate() override;
    bool Ready() const { return ready_; }

protected:
    FlyCheck() = default;
    virtual bool Holds(const Skill& skill) const = 0;

private:
    bool ready_ = false;
};

class Fly_DistanceCheck : public FlyCheck {
public:
    enum class CheckType : int { Target = 0, TargetShoot = 1, Owner = 2, OwnerShoot = 3 };
    CheckType checkType = CheckType::Target;
    float distance = 0.01f;

protected:
    bool Holds(const Skill& skill) const override;
};

class Fly_RangeCheck : public FlyCheck {
public:
    engine::Vector2 xRangeOffset, yRangeOffset, zRangeOffset;

protected:
    bool Holds(const Skill& skill) const override;
};

class Fly_DeadCheck : public FlyCheck {
protected:
    bool Holds(const Skill& skill) const override;
};

class Fly_DeadCheckOwner : public FlyCheck {
protected:
    bool Holds(const Skill& skill) const override;
};

class Fly_BattlefieldDeadCheck : public FlyCheck {
protected:
    bool Holds(const Skill& skill) const override;
};

}  // namespace Skill
