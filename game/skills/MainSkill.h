#pragma once
// The castable form of a skill: cooldown, damage and animation speed folded through the owner's
// buffs, and the time of its last finish. Owners keep one per configured skill for their whole
// life (SkillManager::CreateMainSkill), cast it with Play when IsReady and end it with Break or
// SkillManager::DestorySkill.
//
// Cooldown: ready when not running and lastPlayTime + CD < now (strictly; now = scaled engine
// time). CD is read at every test, so a buff on the cooldown acts at once. Every Finish, also on
// an idle skill (Break, DestorySkill), stamps lastPlayTime = now.
#include "engine/base/Vector3.h"
#include "skills/Skill.h"

namespace Skill {

enum class SkillType : int { Passive = 0, Active = 1 };

class MainSkill : public Skill {
public:
    // How a monster aims this skill at the castle.
    enum class BattlefieldSelect : int { AttackedNode = 0, Horizontal = 1, HorizontalWithRandom = 2 };

    MainSkill() { finishDestory = false; }
    MainSkill(const MainSkill&) = default;

    BattlefieldSelect battlefieldSelect = BattlefieldSelect::Horizontal;
    bool isAtkZero = false;
    // -1: the configuration's atk. Owners write it (heroes: their computed skill attack).
    int atk = -1;
    // Any negative value: the configuration's atkSpeed.
    float atkSpeed = -1.0f;
    // Scaled engine time of the last finish.
    float lastPlayTime = 0.0f;

    int Atk() const override;
    void SetAtk(int value) override { atk = value; }
    void ModifyAtk(int value) { atk = value; }
    float AniScale() const override;
    void SetAniScale(float value) override { atkSpeed = value; }
    void ModifyAtkSpeed(float value) { atkSpeed = value; }
    // Skill::Finish, then lastPlayTime = now, running or not.
    void Finish() override;

    float CD() const;
    float RangWidth() const;
    float RangLength() const { return rangLength_; }
    void SetRangLength(float value) { rangLength_ = value; }
    void ModifyRangLength(float value) { rangLength_ = value; }
    BattlefieldSelect RandomSelectPos() const { return battlefieldSelect; }
    SkillType skillType() const;
    bool IsPlaying() const { return IsExecute(); }

    bool IsReady() const;
    // When the skill is ready again.
    float GetPlayTime() const;
    // Seconds left, never below 0.
    float GetCD() const;
    // Ready at once.
    void ResetCD();

    // Nothing for no target; else Play(target, its attacked node's position).
    void Play(BaseObject* target);
    // Nothing unless ready; else casts at target and point.
    void Play(BaseObject* target, engine::Vector3 point);
    void Play(engine::Vector3 point) { Play(nullptr, point); }
    // Aims at target without casting.
    void ChangeTarget(BaseObject* target);
    void Break() { Finish(); }
    // Takes over old's target and last play time (an upgrade replacing old).
    void UpgradeBySkill(const MainSkill* old);
    // The settings CreateMainSkill makes, without spawning.
    void Init(const DezureduzE::SkillConfig* cfg, BaseObject* role);

private:
    float rangLength_ = 0.0f;
};

}  // namespace Skill
