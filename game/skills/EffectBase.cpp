/*
 * Drives a delayed script from Update on two clocks, lastTime for the delay and executeTime for
 * the script, where an executeTime of zero means not yet entered; OnEnable rewinds both.
 */
#include "skills/EffectBase.h"

#include "engine/base/Mathf.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"

void EffectBase::Awake() { OnInitialize(); }

void EffectBase::OnEnable() {
    isComplate = false;
    lastTime = 0.0f;
    executeTime = 0.0f;
}

void EffectBase::OnDisable() {
    // Cut short after the script began: it still gets its exit.
    if (!isComplate && executeTime != 0.0f) OnExit();
}

void EffectBase::Update() {
    if (isComplate) return;
    const float dt = engine::Time::deltaTime();
    if (lastTime >= delayed) {
        if (executeTime == 0.0f) OnEnter();
        OnStay(executeTime);
        if (executeTime == duration) {
            isComplate = true;
            OnExit();
            Complete();
        }
        // Clamping lands on duration exactly, which the equality test above relies on. After
        // Restart this still adds a step to the zeroed clock, so the next run goes on without a
        // second OnEnter.
        executeTime = engine::Mathf::Clamp(executeTime + dt, 0.0f, duration);
    }
    lastTime += dt;
}

void EffectBase::Complete() {
    switch (complateTask) {
        case ComplateTask::Destory:
            engine::Object::Destroy(&gameObject());
            break;
        case ComplateTask::Disable:
            SetEnabled(false);
            break;
        case ComplateTask::Restart:
            isComplate = false;
            lastTime = 0.0f;
            executeTime = 0.0f;
            break;
        case ComplateTask::None:
            break;
    }
}
