#pragma once
// Base of the timed effect components: after `delayed` seconds it runs a script of `duration`
// seconds (OnEnter, OnStay every frame from 0 up to exactly `duration`, OnExit one frame after
// the clock reached the end), then destroys, disables, restarts or leaves itself.
#include "engine/core/Behaviour.h"

class EffectBase : public engine::Behaviour {
public:
    enum class ComplateTask { Destory = 0, Disable = 1, Restart = 2, None = 3 };

    float duration = 1.0f;
    float delayed = 0.0f;
    ComplateTask complateTask = ComplateTask::Disable;
    float lastTime = 0.0f;
    float executeTime = 0.0f;
    bool isComplate = false;

    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }

protected:
    EffectBase() = default;
    EffectBase(const EffectBase& o) = default;

    virtual void OnExit() {}
    virtual void OnEnter() {}
    virtual void OnStay(float selfTime) { (void)selfTime; }
    virtual void OnInitialize() {}

    // Subclasses that override these call the base.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Complete();
};
