/*
 * Runs the novice task strip from three sides: bus events, its own Update and the claim in
 * OnCompleted. Refresh hides the strip or redraws it from NoobTaskManager, and calls Show, which
 * restarts the countdown that Update runs down before sliding the strip away. canDoTask tells
 * Update whether it still has to poll for the moment the tasks open.
 */
#include "screens/NoobTaskTips.h"

#include "engine/base/Time.h"
#include "framework/log/Log.h"
#include "framework/text/TextFormat.h"
#include "player/NoobTaskManager.h"
#include "player/PlayerData.h"
#include "screens/ScreenKit.h"

namespace {

bool LevelAboveOne() { return PlayerData::Instance().GetPlayerLevel() > 1; }

}  // namespace

void NoobTaskTips::Awake() {
    if (!animation) animation = GetComponent<engine::Animation>();
}

void NoobTaskTips::Start() {
    Refresh();
    canDoTask = NoobTaskManager::Instance().CanDoTask();
}

void NoobTaskTips::OnEnable() {
    // The flag keeps the observer registered once, however often enabling is reported.
    if (listening_) return;
    listening_ = true;
    MsgCenter::Instance().RegisterObserver(MsgType::NoobTaskEvent, EventListenerDelegate::Bind<&NoobTaskTips::OnNoobTaskEvent>(this), 0);
}

void NoobTaskTips::OnDisable() {
    if (listening_ && MsgCenter::HasInstance())
        MsgCenter::Instance().RemoveObserver(MsgType::NoobTaskEvent, EventListenerDelegate::Bind<&NoobTaskTips::OnNoobTaskEvent>(this));
    listening_ = false;
}

void NoobTaskTips::OnNoobTaskEvent(MsgType, const MsgArgs&) { Refresh(); }

void NoobTaskTips::SetActive(bool active) {
    // Only the children are switched, so this object stays active and Update and the bus observer
    // keep working while the strip is hidden.
    for (engine::Transform* child : transform().children()) child->gameObject().SetActive(active);
}

void NoobTaskTips::Refresh() {
    NoobTaskManager& m = NoobTaskManager::Instance();
    const DezureduzE::TaskConfig* task = m.CurrentTask();
    if (!task || !LevelAboveOne()) {
        SetActive(false);
        return;
    }
    // Measured tasks (lines, castle, heroes) may have been reached while the level still held
    // the chain back: read them again before showing.
    m.CheckCompleted();
    Show();
    // A task without a number gets target 0, which the slider below shows as full instead of
    // dividing by zero; 3 of 4 shows as 0.75.
    const std::int32_t target = task->num().empty() ? 0 : task->num()[0];
    const std::int32_t reward = task->reward_num().empty() ? 0 : task->reward_num()[0];
    // The texts carry the target as {0}.
    if (engine::Text* t = tipsText.Get()) t->SetText(TextFormat::Format(ScreenKit::Text(task->tips()), target));
    if (engine::Slider* s = slider.Get())
        s->SetValueWithoutNotify(target > 0 ? static_cast<float>(m.CurrentNum()) / static_cast<float>(target) : 1.0f);
    if (engine::Text* r = rewardText.Get()) r->SetText(std::to_string(reward));
    if (engine::Image* i = iconImage.Get()) i->SetSprite(task->rewardIcon());
    const bool done = m.IsCompleted();
    if (engine::GameObject* c = completedTrans.Get()) c->SetActive(done);
    if (engine::Slider* s = slider.Get()) s->gameObject().SetActive(!done);
}

void NoobTaskTips::Show() {
    // The entry clip plays only when the strip was away; a change while it is out merely restarts
    // the countdown.
    if (!isShow && countdown <= 0.0f)
        if (engine::Animation* a = animation.Get()) a->Play("A_tips01");
    isShow = true;
    countdown = showTime;
    canDoTask = NoobTaskManager::Instance().CanDoTask();
    SetActive(true);
}

void NoobTaskTips::Hide() {
    isShow = false;
    if (engine::Animation* a = animation.Get()) a->Play("A_tips02");
}

void NoobTaskTips::Update() {
    if (countdown > 0.0f) countdown -= engine::Time::deltaTime();
    // A completed task keeps the strip out past the countdown, so that its reward can be claimed.
    if (isShow && countdown <= 0.0f && !NoobTaskManager::Instance().IsCompleted()) Hide();
    // No event is needed when the level passes 1: this refreshes each frame until Show reads
    // canDoTask as true.
    if (!canDoTask && LevelAboveOne()) Refresh();
}

void NoobTaskTips::OnCompleted() {
    NoobTaskManager& m = NoobTaskManager::Instance();
    if (!m.CurrentTask() || !m.IsCompleted() || !LevelAboveOne()) return;
    if (m.ClaimReward()) Log::Info("新手任务奖励已领取");
}
