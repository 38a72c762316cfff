#pragma once
// The novice task strip on the battle screen: the current task, its progress and reward, and the
// claim once it is done. It comes out on every change and slides away after showTime unless the
// task is done; hidden while the player level is 1 or the chain is finished.
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/bus/MsgCenter.h"

class NoobTaskTips : public engine::Behaviour {
public:
    NoobTaskTips() = default;
    NoobTaskTips(const NoobTaskTips&) = default;

    engine::Ref<engine::Text> tipsText;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::GameObject> completedTrans;
    float showTime = 2.0f;
    engine::Ref<engine::Animation> animation;
    bool isShow = false;
    float countdown = 0.0f;
    bool canDoTask = false;

    void Refresh();
    void Show();
    void Hide();
    void SetActive(bool active);
    void OnCompleted();
    void OnNoobTaskEvent(MsgType type, const MsgArgs& args);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool listening_ = false;
};
