/*
 * Fills the type registry with the concrete skill actions, so that templates can create them by
 * class name and set their fields by text. Each entry lists the type, its bases up to SkillAction,
 * and the fields it adds itself. The four functions below group the entries by kind, and
 * SkillActions::Register runs them once per registry lifetime. The quoted names are a contract
 * with the content files: renaming a C++ member is harmless as long as its text stays, while
 * changing a text breaks the templates that use it.
 */
#include "skills/SkillActions.h"

#include "engine/reflect/TypeRegistry.h"
#include "skills/ActionWorld.h"
#include "skills/CreateActions.h"
#include "skills/FlyActions.h"
#include "skills/HitActions.h"
#include "skills/MiscActions.h"
#include "skills/SkillTypes.h"

namespace Skill {

namespace {

using engine::AsMemberOf;
using engine::TypeRegistry;

// Registers the enums, then HitAction, then the hits built on it. The derived entries name
// HitAction as a base and list just their own fields, so a field meant for every hit belongs in
// the HitAction entry.
void RegisterHits() {
    TypeRegistry::RegisterEnum<SelectTargets>({
        {"Friendly", SelectTargets::Friendly},
        {"FriendlySummon", SelectTargets::FriendlySummon},
        {"Self", SelectTargets::Self},
        {"Neutral", SelectTargets::Neutral},
        {"Hostile", SelectTargets::Hostile},
        {"HostileSummon", SelectTargets::HostileSummon},
    });
    // The texts stand for the values of a nested enum, so a new EffectType value also needs a line
    // here before a template can name it.
    TypeRegistry::RegisterEnum<HitAction::EffectType>({
        {"None", HitAction::EffectType::None},
        {"Rotate", HitAction::EffectType::Rotate},
        {"Follow", HitAction::EffectType::Follow},
    });
    TypeRegistry::Register<HitAction, SkillAction>("Skill.HitAction")
        .Field("hitEffect", &HitAction::hitEffect)
        .Field("effectTime", &HitAction::effectTime)
        .Field("effectScale", &HitAction::effectScale)
        .Field("effectType", &HitAction::effectType)
        .Field("hitSound", &HitAction::hitSound)
        .Field("hitAnimation", &HitAction::hitAnimation)
        .Field("flag", &HitAction::flag);
    TypeRegistry::Register<Damage_OnceHit, HitAction, SkillAction>("Skill.Damage_OnceHit")
        .Field("targetGroup", &Damage_OnceHit::targetGroup)
        .Field("range", &Damage_OnceHit::range);
    TypeRegistry::Register<Damage_ContinueHit, HitAction, SkillAction>("Skill.Damage_ContinueHit")
        .Field("targetGroup", &Damage_ContinueHit::targetGroup)
        .Field("range", &Damage_ContinueHit::range)
        .Field("useRepeatSelect", &Damage_ContinueHit::useRepeatSelect)
        .Field("interval", &Damage_ContinueHit::interval);
    // The interval is spelled differently from hit to hit: "interval" here and in
    // Damage_ContinueHit, "m_damageInterval" in Damage_KnightFireHit, "damageInterval" in
    // Damage_LightningChainHit. A template has to use the spelling of its own class.
    TypeRegistry::Register<Damage_FlyHit, HitAction, SkillAction>("Skill.Damage_FlyHit")
        .Field("targetGroup", &Damage_FlyHit::targetGroup)
        .Field("range", &Damage_FlyHit::range)
        .Field("interval", &Damage_FlyHit::interval)
        .Field("collideEvent", &Damage_FlyHit::collideEvent);
    // These names keep the m_ prefix of the members, so "targetGroup", which the other hits use,
    // is not a field of this class.
    TypeRegistry::Register<Damage_KnightFireHit, HitAction, SkillAction>("Skill.Damage_KnightFireHit")
        .Field("m_targetGroup", &Damage_KnightFireHit::m_targetGroup)
        .Field("m_fireRange", &Damage_KnightFireHit::m_fireRange)
        .Field("m_damageInterval", &Damage_KnightFireHit::m_damageInterval);
    TypeRegistry::Register<Damage_LightningChainHit, HitAction, SkillAction>("Skill.Damage_LightningChainHit")
        .Field("targetGroup", &Damage_LightningChainHit::targetGroup)
        .Field("range", &Damage_LightningChainHit::range)
        .Field("damageInterval", &Damage_LightningChainHit::damageInterval);
}

// Most entries here build on CreateAction, which contributes subSkill; what they add is mainly
// about where, how many and in which direction.
void RegisterCreates() {
    TypeRegistry::RegisterEnum<Create_General::ForwardType>({
        {"Skill", Create_General::ForwardType::Skill},
        {"Custom", Create_General::ForwardType::Custom},
        {"Judge", Create_General::ForwardType::Judge},
    });
    TypeRegistry::Register<CreateAction, SkillAction>("Skill.CreateAction").Field("subSkill", &CreateAction::subSkill);
    TypeRegistry::Register<Create_FixedPos, CreateAction, SkillAction>("Skill.Create_FixedPos")
        .Field("pos", &Create_FixedPos::pos);
    // customForward and forwardType are separate fields, and setting one here does not set the
    // other.
    TypeRegistry::Register<Create_General, CreateAction, SkillAction>("Skill.Create_General")
        .Field("customForward", &Create_General::customForward)
        .Field("forwardType", &Create_General::forwardType);
    TypeRegistry::Register<Create_MulArcher, CreateAction, SkillAction>("Skill.Create_MulArcher")
        .Field("num", &Create_MulArcher::num)
        .Field("angle", &Create_MulArcher::angle);
    TypeRegistry::Register<Create_RandomInSky, CreateAction, SkillAction>("Skill.Create_RandomInSky")
        .Field("center", &Create_RandomInSky::center)
        .Field("radius", &Create_RandomInSky::radius)
        .Field("angle", &Create_RandomInSky::angle)
        .Field("num", &Create_RandomInSky::num);
    // "rangX" and "rangZ" are the registered spellings, and templates must match them letter for
    // letter.
    TypeRegistry::Register<Create_RangeRandom, CreateAction, SkillAction>("Skill.Create_RangeRandom")
        .Field("num", &Create_RangeRandom::num)
        .Field("interval", &Create_RangeRandom::interval)
        .Field("rangX", &Create_RangeRandom::rangX)
        .Field("rangZ", &Create_RangeRandom::rangZ);
    TypeRegistry::Register<Create_TargetDrop, CreateAction, SkillAction>("Skill.Create_TargetDrop")
        .Field("high", &Create_TargetDrop::high)
        .Field("angle", &Create_TargetDrop::angle);
    // Registered without fields of its own; subSkill from CreateAction is what a template can set.
    TypeRegistry::Register<Create_TargetPos, CreateAction, SkillAction>("Skill.Create_TargetPos");
    // Derives from SkillAction directly, neither from CreateAction nor from HitAction, so it has
    // no subSkill and no hitEffect. "m_creatRange" is spelled this way on purpose of matching the
    // member.
    TypeRegistry::Register<SummonHit, SkillAction>("Skill.SummonHit")
        .Field("m_creatRange", &SummonHit::m_creatRange)
        .Field("m_life", &SummonHit::m_life)
        .Field("m_createInterval", &SummonHit::m_createInterval)
        .Field("m_createNum", &SummonHit::m_createNum);
}

// Holds two families: movers, which derive from SkillAction or from another mover, and checks,
// which derive from FlyCheck and share its msg field.
void RegisterFlights() {
    TypeRegistry::RegisterEnum<Fly_FollowRevert::PosType>({
        {"Root", Fly_FollowRevert::PosType::Root},
        {"Shoot", Fly_FollowRevert::PosType::Shoot},
    });
    // Separate from PosType above although both speak of a shoot point: the texts differ, "Shoot"
    // there and "TargetShoot" or "OwnerShoot" here.
    TypeRegistry::RegisterEnum<Fly_DistanceCheck::CheckType>({
        {"Target", Fly_DistanceCheck::CheckType::Target},
        {"TargetShoot", Fly_DistanceCheck::CheckType::TargetShoot},
        {"Owner", Fly_DistanceCheck::CheckType::Owner},
        {"OwnerShoot", Fly_DistanceCheck::CheckType::OwnerShoot},
    });
    TypeRegistry::Register<Fly_Line, SkillAction>("Skill.Fly_Line").Field("info", &Fly_Line::info);
    TypeRegistry::Register<Fly_Parabola, SkillAction>("Skill.Fly_Parabola").Field("g", &Fly_Parabola::g);
    TypeRegistry::Register<Fly_Follow, SkillAction>("Skill.Fly_Follow")
        .Field("upSpeed", &Fly_Follow::upSpeed)
        .Field("factor", &Fly_Follow::factor);
    // Names Fly_Follow as a base, so upSpeed and factor come from there and posType is the one
    // addition.
    TypeRegistry::Register<Fly_FollowRevert, Fly_Follow, SkillAction>("Skill.Fly_FollowRevert")
        .Field("posType", &Fly_FollowRevert::posType);
    // Despite the similar name this one is not a Fly_Follow, so upSpeed and factor do not apply to
    // it.
    TypeRegistry::Register<Fly_SelfFollow, SkillAction>("Skill.Fly_SelfFollow")
        .Field("rotation", &Fly_SelfFollow::rotation);
    TypeRegistry::Register<FlyCheck, SkillAction>("Skill.FlyCheck").Field("msg", &FlyCheck::msg);
    TypeRegistry::Register<Fly_DistanceCheck, FlyCheck, SkillAction>("Skill.Fly_DistanceCheck")
        .Field("checkType", &Fly_DistanceCheck::checkType)
        .Field("distance", &Fly_DistanceCheck::distance);
    TypeRegistry::Register<Fly_RangeCheck, FlyCheck, SkillAction>("Skill.Fly_RangeCheck")
        .Field("xRangeOffset", &Fly_RangeCheck::xRangeOffset)
        .Field("yRangeOffset", &Fly_RangeCheck::yRangeOffset)
        .Field("zRangeOffset", &Fly_RangeCheck::zRangeOffset);
    // This check and the two after it add no fields. They differ in class name and code, and a
    // template configures them through msg alone.
    TypeRegistry::Register<Fly_DeadCheck, FlyCheck, SkillAction>("Skill.Fly_DeadCheck");
    TypeRegistry::Register<Fly_DeadCheckOwner, FlyCheck, SkillAction>("Skill.Fly_DeadCheckOwner");
    TypeRegistry::Register<Fly_BattlefieldDeadCheck, FlyCheck, SkillAction>("Skill.Fly_BattlefieldDeadCheck");
}

// Two entries here build on another utility action instead of on SkillAction directly:
// Misc_DisplaySkillRes on Misc_AddSelfEffect and Misc_SetToShootPos on Misc_SetToRootPos.
void RegisterMisc() {
    TypeRegistry::Register<Misc_AddSelfEffect, SkillAction>("Skill.Misc_AddSelfEffect")
        .Field("res", &Misc_AddSelfEffect::res);
    TypeRegistry::Register<Misc_DisplaySkillRes, Misc_AddSelfEffect, SkillAction>("Skill.Misc_DisplaySkillRes");
    TypeRegistry::Register<Misc_FinishSkill, SkillAction>("Skill.Misc_FinishSkill")
        .Field("info", &Misc_FinishSkill::info);
    TypeRegistry::Register<Misc_FollowOwner, SkillAction>("Skill.Misc_FollowOwner")
        .Field("offset", &Misc_FollowOwner::offset);
    // useCfgSpeed is also a field of Misc_TimerTrigger. An animation and a timer meant to keep
    // pace with each other need it set alike in both.
    TypeRegistry::Register<Misc_PlayAnimation, SkillAction>("Skill.Misc_PlayAnimation")
        .Field("animation", &Misc_PlayAnimation::animation)
        .Field("loop", &Misc_PlayAnimation::loop)
        .Field("useCfgSpeed", &Misc_PlayAnimation::useCfgSpeed);
    TypeRegistry::Register<Misc_PlayEffect, SkillAction>("Skill.Misc_PlayEffect")
        .Field("effect", &Misc_PlayEffect::effect)
        .Field("effectTime", &Misc_PlayEffect::effectTime)
        .Field("rotation", &Misc_PlayEffect::rotation);
    TypeRegistry::Register<Misc_PlaySound, SkillAction>("Skill.Misc_PlaySound").Field("sound", &Misc_PlaySound::sound);
    TypeRegistry::Register<Misc_SetPos, SkillAction>("Skill.Misc_SetPos")
        .Field("pos", &Misc_SetPos::pos)
        .Field("angle", &Misc_SetPos::angle);
    TypeRegistry::Register<Misc_SetToRootPos, SkillAction>("Skill.Misc_SetToRootPos")
        .Field("offset", &Misc_SetToRootPos::offset)
        .Field("useOffset", &Misc_SetToRootPos::useOffset)
        .Field("rotation", &Misc_SetToRootPos::rotation);
    // Offers offset, useOffset and rotation through its base and nothing more.
    TypeRegistry::Register<Misc_SetToShootPos, Misc_SetToRootPos, SkillAction>("Skill.Misc_SetToShootPos");
    TypeRegistry::Register<Misc_TimerTrigger, SkillAction>("Skill.Misc_TimerTrigger")
        .Field("time", &Misc_TimerTrigger::time)
        .Field("eventName", &Misc_TimerTrigger::eventName)
        .Field("useCfgSpeed", &Misc_TimerTrigger::useCfgSpeed);
}

}  // namespace

// SkillTypes::Register runs on each call, ahead of the check, so the basic types are in place
// before the actions. Misc_TimerTrigger is the last entry of the last function, so finding it
// means an earlier pass got through all four. An entry added after it would not be covered by that
// reasoning. After a reset the lookup finds nothing and the whole set is registered again.
void SkillActions::Register() {
    SkillTypes::Register();
    // Again after a registry reset (tests clear it).
    if (TypeRegistry::Find("Skill.Misc_TimerTrigger")) return;
    RegisterHits();
    RegisterCreates();
    RegisterFlights();
    RegisterMisc();
}

}  // namespace Skill
