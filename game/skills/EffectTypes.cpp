/*
 * Tells the type registry which effect and camera classes exist and which of their fields data may
 * set, under the names written in that data. The work sits in the initializer of a function-local
 * static, so repeated calls cost nothing and register nothing twice. It runs once through the
 * file-level static at the end, and EffectHelp::Awake calls it again as a harmless repeat.
 */
#include "skills/EffectTypes.h"

#include "engine/core/RefField.h"
#include "engine/reflect/TypeRegistry.h"
#include "skills/CameraControl.h"
#include "skills/CameraConvert.h"
#include "skills/CameraShake.h"
#include "skills/EffectBase.h"
#include "skills/EffectHelp.h"
#include "skills/Fly.h"
#include "skills/HitEffect.h"
#include "skills/PopupTextScript.h"

void RegisterEffectTypes() {
    static const bool registered = [] {
        using engine::TypeRegistry;
        // The strings are the names that data uses for the values. They must stay exactly as
        // spelled here, because a changed string would no longer match files already written with
        // it.
        TypeRegistry::RegisterEnum<EffectBase::ComplateTask>({{"Destory", EffectBase::ComplateTask::Destory},
                                                              {"Disable", EffectBase::ComplateTask::Disable},
                                                              {"Restart", EffectBase::ComplateTask::Restart},
                                                              {"None", EffectBase::ComplateTask::None}});
        TypeRegistry::RegisterEnum<CameraShake::Space>(
            {{"World", CameraShake::Space::World}, {"Self", CameraShake::Space::Self}});
        TypeRegistry::Register<EffectBase>("EffectBase")
            .Field("duration", &EffectBase::duration)
            .Field("delayed", &EffectBase::delayed)
            .Field("complateTask", &EffectBase::complateTask);
        // EffectBase is given as the base class, so its duration, delayed and complateTask are not
        // listed again. Its own registration comes first for that reason.
        TypeRegistry::Register<CameraShake, EffectBase>("CameraShake")
            .Field("camera", &CameraShake::camera)
            .Field("space", &CameraShake::space)
            .Field("positionForce", &CameraShake::positionForce)
            .Field("positionCurve", &CameraShake::positionCurve)
            .Field("rotationForce", &CameraShake::rotationForce)
            .Field("rotationCurve", &CameraShake::rotationCurve);
        TypeRegistry::Register<HitEffect>("HitEffect")
            .Field("color", &HitEffect::color)
            .Field("time", &HitEffect::time)
            .Field("curve", &HitEffect::curve)
            .Field("render", &HitEffect::render);
        // The start and end positions are left out because Play sets them at run time. The last
        // name differs from its member, since template is a reserved word in C++ and cannot name a
        // field.
        TypeRegistry::Register<Fly>("Fly")
            .Field("_randomWait", &Fly::_randomWait)
            .Field("_randomAngle", &Fly::_randomAngle)
            .Field("_randomSpeed", &Fly::_randomSpeed)
            .Field("_curve", &Fly::_curve)
            .Field("_boomTime", &Fly::_boomTime)
            .Field("_deadDistance", &Fly::_deadDistance)
            .Field("rotate", &Fly::rotate)
            .Field("count", &Fly::count)
            .Field("template", &Fly::template_);
        TypeRegistry::Register<PopupTextScript>("PopupTextScript")
            .Field("autoDestroy", &PopupTextScript::autoDestroy)
            .Field("delay", &PopupTextScript::delay)
            .Field("duration", &PopupTextScript::duration)
            .Field("LabelText", &PopupTextScript::LabelText)
            .Field("high", &PopupTextScript::high);
        TypeRegistry::Register<CameraControl>("CameraControl")
            .Field("m_orthographicWidth", &CameraControl::m_orthographicWidth)
            .Field("mainAngle", &CameraControl::mainAngle)
            .Field("speed", &CameraControl::speed);
        TypeRegistry::Register<CameraConvert>("CameraConvert").Field("mainAngle", &CameraConvert::mainAngle);
        // Has no fields to set; registering it makes the class known by name.
        TypeRegistry::Register<EffectHelp>("EffectHelp");
        return true;
    }();
    (void)registered;
}

// Registered at start-up in every program that links the effects, so that templates and scenes
// built before the first effect plays can name these classes.
[[maybe_unused]] static const bool g_effectTypes = (RegisterEffectTypes(), true);
