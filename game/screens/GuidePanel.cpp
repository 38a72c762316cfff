/*
 * Starts the pending guides one second after the panel is shown and closes the panel when none is
 * due. hasGuides carries that decision from the Trigger coroutine to Update, while the guide mask
 * saved in PlayerData says which guides are done. The castle's fall and a tree that ends
 * unrecorded both come back here, where they can clear the running flag shared with the behaviour
 * trees.
 */
#include "screens/GuidePanel.h"

#include <string>

#include "framework/log/Log.h"
#include "player/PlayerData.h"

void GuidePanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    // Must be true before the coroutine starts: Update destroys the panel once this is false, so
    // it has to hold through the wait.
    hasGuides = true;
    StartCoroutine(Trigger());
}

engine::Routine GuidePanel::Trigger() {
    co_await engine::WaitForSeconds{1.0f};
    // Nothing suspends after this point, so Update does not run between this reset and the loop
    // that may set it again.
    hasGuides = false;
    const std::int32_t mask = PlayerData::Instance().GetGuides();
    for (const KeyValue& kv : guides) {
        // Each type is a bit: with a mask of 5, type 4 is skipped and type 2 is started.
        if (mask & static_cast<std::int32_t>(kv.type)) continue;
        engine::GameObject* go = kv.guide.Get();
        if (!go) continue;
        go->SetActive(true);
        hasGuides = true;
    }
}

void GuidePanel::Update() {
    if (!hasGuides) DestroySelf();
}

void GuidePanel::OnHide() {
    BaseUI::OnHide();
    bt::SetGlobal(GuideManager::kRunning, false);
}

void GuidePanel::OnEnable() {
    if (listening_) return;
    listening_ = true;
    MsgCenter::Instance().RegisterObserver(MsgType::BattlefieldDead, EventListenerDelegate::Bind<&GuidePanel::OnBattlefieldDead>(this), 0);
}

void GuidePanel::OnDisable() {
    if (listening_ && MsgCenter::HasInstance())
        MsgCenter::Instance().RemoveObserver(MsgType::BattlefieldDead, EventListenerDelegate::Bind<&GuidePanel::OnBattlefieldDead>(this));
    listening_ = false;
}

void GuidePanel::HideGuide(bool hide) {
    engine::CanvasGroup* g = m_canvasGroup.Get();
    if (!g) return;
    g->SetAlpha(hide ? 0.0f : 1.0f);
    g->SetInteractable(!hide);
    g->SetBlocksRaycasts(!hide);
}

void GuidePanel::HideGuide(GuideType type, engine::GameObject* guide) {
    for (auto& h : hideGroups)
        if (engine::GameObject* go = h.Get()) go->SetActive(false);
    PlayerData& pd = PlayerData::Instance();
    // Saved before the tree is stopped, so whatever reacts to the stop already finds the guide
    // recorded.
    pd.SetGuides(pd.GetGuides() | static_cast<std::int32_t>(type));
    if (guide)
        if (auto* tree = guide->GetComponent<bt::BehaviorTree>()) tree->StopTree();
}

void GuidePanel::OnBattlefieldDead(MsgType, const MsgArgs&) {
    if (!deadProc) return;
    const std::int32_t current = bt::GlobalInt(GuideManager::kCurrent);
    for (const KeyValue& kv : guides) {
        if (static_cast<std::int32_t>(kv.type) != current) continue;
        Log::Info("城堡被攻破，放弃引导：" + std::string(GuideTypeName(kv.type)));
        // Giving up counts as done: the bit is saved, so Trigger skips this guide next time.
        HideGuide(kv.type, kv.guide.Get());
        bt::SetGlobal(GuideManager::kRunning, false);
        return;
    }
}

void GuidePanel::OnTreeFinished(GuideType type, bt::BehaviorTree& tree, bt::TaskStatus status) {
    tree.gameObject().SetActive(false);
    const bool recorded = (PlayerData::Instance().GetGuides() & static_cast<std::int32_t>(type)) != 0;
    if (recorded) return;
    const std::int32_t current = bt::GlobalInt(GuideManager::kCurrent);
    Log::Waring("引导未记录即结束：" + std::string(GuideTypeName(type)) +
                (status == bt::TaskStatus::Failure ? "（失败）" : "（成功）"));
    // Only the guide in progress holds the flag; a guide that never began leaves it alone.
    if (current == static_cast<std::int32_t>(type) || current == 0) {
        bt::SetGlobal(GuideManager::kRunning, false);
        bt::SetGlobal(GuideManager::kCurrent, std::int32_t{0});
    }
}
