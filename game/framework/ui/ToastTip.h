#pragma once
// The life of one toast item: it rises and fades, then deactivates itself, which frees it for the
// next tip. Runs on unscaled time so tips also end while the game is paused.
#include "engine/base/Vector2.h"
#include "engine/core/Behaviour.h"

class ToastTip : public engine::Behaviour {
public:
    float duration = 1.6f;
    float rise = 160.0f;

    float age() const { return age_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float age_ = 0.0f;
    engine::Vector2 start_;
};
