#pragma once
// The topmost overlay: a small effect wherever the screen is touched (a mouse press on desktop).
#include "framework/ui/BaseUI.h"

class TopPanel : public BaseUI {
public:
    static constexpr const char* kEffect = "Effect/UiEffect/P_Effect_CheckTouch_01";

protected:
    void Update() override;

private:
    void PlayAt(float x, float y);
};
