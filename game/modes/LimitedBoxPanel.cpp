/*
 * Shows the box for the player's install day and grants it once its claim time has passed. OnShow
 * picks the box id and lists its contents as icons, then PopIn holds the claim button back while
 * Update drives the countdown. OnGetBtn checks time and claim state again before granting. The
 * chosen id is static, so instances of the panel share it, while the claimed flag belongs to one
 * instance and is cleared on each show.
 */
#include "modes/LimitedBoxPanel.h"

#include <algorithm>

#include "data/ConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bus/MsgCenter.h"
#include "framework/text/TextFormat.h"
#include "framework/time/GameTime.h"
#include "modes/ModesKit.h"
#include "player/ItemHelp.h"
#include "player/ItemType.h"
#include "player/PlayerData.h"
#include "screens/ChestContents.h"
#include "screens/PanelArgs.h"

void LimitedBoxPanel::OnCreate(const std::any& arg) {
    BaseUI::OnCreate(arg);
    pool_.Create(cellTemplate.Get());
}

void LimitedBoxPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    playEffect = false;
    claimed_ = false;
    getTime = 0;
    if (const auto* t = std::any_cast<std::int32_t>(&arg)) getTime = *t;
    // The day is clamped into the list: with three ids, day 5 takes index 2, the last box.
    const int day = PlayerData::Instance().GetInstallDay();
    // No box configured: nothing is offered.
    id = ids.empty() ? 0 : ids[static_cast<std::size_t>(std::clamp<int>(day, 0, static_cast<int>(ids.size()) - 1))];
    lastTime = -1;
    const std::int32_t now = GameTime::CurrentTimeToSeconds();
    if (getTime < now)
        if (engine::Text* t = tip.Get()) t->SetText(ScreenKit::Text(1901));
    pool_.RecycleAll();
    shown_.clear();
    if (id > 0) List(id, 1);
    StartCoroutine(PopIn());
}

void LimitedBoxPanel::List(std::int32_t item, std::int32_t count) {
    // Lists the leaf items inside the box, not the box itself. A diamond among them arms the gold
    // effect that OnGetBtn sends.
    ChestContents::ForEachLeaf(item, count, [this](const DezureduzE::ItemConfig& cfg, std::int32_t n) {
        if (cfg.type() == static_cast<int>(ItemType::Diamond)) playEffect = true;
        if (RewardIcon* icon = pool_.Spawn()) icon->Show(cfg.id(), n, "LimitedBoxPanel");
        shown_.push_back(cfg.id());
    });
}

engine::Routine LimitedBoxPanel::PopIn() {
    // The button stays off for 0.2 real seconds per listed item, so five items delay the claim by
    // about one second.
    if (engine::Button* b = getBtn.Get()) b->SetInteractable(false);
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        engine::WaitForSecondsRealtime wait{0.2f};
        co_await wait;
    }
    if (engine::Button* b = getBtn.Get()) b->SetInteractable(true);
    co_await engine::NextFrame{};
    if (PlayerData::Instance().GetInstallDay() >= static_cast<int>(ids.size())) Hide();
}

void LimitedBoxPanel::Update() {
    const std::int32_t now = GameTime::CurrentTimeToSeconds();
    // Refreshes the texts at most once per game second; OnShow sets lastTime to -1 so that the
    // first call gets through.
    if (now == lastTime) return;
    lastTime = now;
    if (getTime < now) {
        if (engine::Text* t = time.Get()) t->SetText("");
        if (engine::Text* t = tip.Get()) t->SetText(ScreenKit::Text(121));
    } else if (engine::Text* t = time.Get()) {
        const int d = getTime - now;
        // 3725 seconds left gives 1 hour, 62 - 60 = 2 minutes and 5 seconds: 01:02:05.
        t->SetText(TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", d / 3600, d / 60 - (d / 3600) * 60, d % 60) + ScreenKit::Text(121));
    }
}

void LimitedBoxPanel::OnGetBtn() {
    PlayerData& pd = PlayerData::Instance();
    if (getTime >= GameTime::CurrentTimeToSeconds()) {
        Hide();
        return;
    }
    // Once per earned box: a second panel, or one reopened, finds it claimed.
    if (claimed_ || id <= 0 || pd.GetPassChestTime() <= 0) {
        Hide();
        return;
    }
    claimed_ = true;
    // Both marks are set before the grant, so a repeated call finds the box claimed.
    pd.SetPassChestTime(-1);
    ItemHelp::Instance().UseItem(id, 1, OutPutChannel::OnlineGiftbag, true);
    id = 0;
    if (playEffect) MsgCenter::Instance().SendMsg(MsgType::FlyGold, MsgArgs{std::any(2)});
    DestroySelf();
}

void LimitedBoxPanel::OnHide() {
    BaseUI::OnHide();
    pool_.RecycleAll();
    shown_.clear();
}
