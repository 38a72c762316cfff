/*
 * Shows a list of received items as icons that pop in one by one, and hands out a Fight chest when
 * the player takes it or finishes an advert. OnShow reads the chest type, fills the pool through
 * ShowItem, then runs Layout and starts PopIn, in that order because both work on the icons
 * already in the pool. id, idNum and granted_ carry the showing over to OnGet and OnAD. OnHide
 * empties the pool and sends the diamond effect.
 */
#include "screens/GetPanel.h"

#include <map>

#include "data/ConfigMgr.h"
#include "data/ConfigRecords.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/bus/MsgCenter.h"
#include "meta/ADButton.h"
#include "meta/Analytics.h"
#include "player/ItemHelp.h"
#include "player/ItemType.h"
#include "player/PlayerData.h"
#include "screens/ChestContents.h"
#include "screens/PanelArgs.h"
#include "screens/ScreenKit.h"

void GetPanel::OnCreate(const std::any& arg) {
    BaseUI::OnCreate(arg);
    pool.Create(iconTemplate.Get());
}

void GetPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    // The type is read first because it decides what entry 0 holds: a list for Shop, an item id
    // otherwise. A missing type becomes -1, which matches no case and shows no icons.
    chest_type = static_cast<ChestType>(PanelArgs::Int(arg, 1, -1));
    if (chest_type != ChestType::Shop) id = PanelArgs::Int(arg, 0);
    if (engine::GameObject* a = adPlus.Get()) a->SetActive(false);
    showAD = false;
    playEffect = false;
    idNum = 0;
    granted_ = false;
    switch (chest_type) {
        case ChestType::Shop:
            if (const std::any* items = PanelArgs::At(arg, 0)) {
                // The pointer form of any_cast returns null on a type mismatch instead of
                // throwing, so the second form can be tried. Totals keeps the order it was built
                // in, while the map runs by ascending item id.
                if (const auto* list = std::any_cast<ChestContents::Totals>(items))
                    for (const auto& [itemId, count] : *list) ShowItem(itemId, count);
                else if (const auto* map = std::any_cast<std::map<std::int32_t, std::int32_t>>(items))
                    for (const auto& [itemId, count] : *map) ShowItem(itemId, count);
            }
            break;
        case ChestType::Fight:
            idNum = PanelArgs::Int(arg, 2);
            if (PanelArgs::Size(arg) > 3) showAD = PanelArgs::Bool(arg, 3);
            if (engine::GameObject* a = adPlus.Get()) a->SetActive(showAD);
            if (ADButton* b = adBtn.Get()) {
                engine::Ref<GetPanel> self(this);
                b->onPlayed = [self](bool ret) {
                    if (GetPanel* p = self.Get()) p->OnAD(ret);
                };
            }
            ShowItem(id, idNum);
            break;
        case ChestType::Turntable:
        case ChestType::SignIn:
        case ChestType::Fusion:
            idNum = PanelArgs::Int(arg, 2);
            ShowItem(id, idNum);
            break;
        default:
            break;
    }
    Layout();
    StartCoroutine(PopIn());
}

void GetPanel::ShowItem(std::int32_t itemId, std::int32_t count) {
    ChestContents::ForEachLeaf(itemId, count, [this](const DezureduzE::ItemConfig& cfg, std::int32_t n) {
        if (RewardIcon* icon = pool.Spawn()) icon->Show(cfg.id(), n, "GetPanel");
        if (cfg.type() == static_cast<int>(ItemType::Diamond)) playEffect = true;
        // Recorded even when the pool yields no icon, so this list follows the items rather than
        // the icons.
        shown_.emplace_back(cfg.id(), n);
    });
}

void GetPanel::Layout() {
    // Rows of four, centred in the box.
    const int n = static_cast<int>(pool.Shown().size());
    const int perRow = 4;
    // Rounds up to whole rows. Six icons give (6 + 3) / 4 = 2 rows, at y 125 and -125. The first
    // row has x -330, -110, 110 and 330; the second holds min(4, 6 - 4) = 2 icons, at -110 and
    // 110.
    const int rows = (n + perRow - 1) / perRow;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = pool.Shown()[static_cast<std::size_t>(i)].Get();
        if (!go) continue;
        const int row = i / perRow;
        const int inRow = std::min(perRow, n - row * perRow);
        const float x = (static_cast<float>(i % perRow) - static_cast<float>(inRow - 1) / 2.0f) * 220.0f;
        const float y = (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) * 250.0f;
        static_cast<engine::RectTransform&>(go->transform()).SetAnchoredPosition({x, y});
    }
}

engine::Routine GetPanel::PopIn() {
    if (engine::GameObject* c = close_btn.Get()) c->SetActive(false);
    // All icons shrink to zero before the first one grows, so none is seen at full size ahead of
    // its turn.
    for (std::size_t i = 0; i < pool.Shown().size(); ++i) {
        if (engine::GameObject* go = pool.Shown()[i].Get()) {
            go->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
            go->transform().SetSiblingIndex(static_cast<int>(i) + 1);  // after the template
        }
    }
    // The size and the Ref are looked up again after each wait, because OnHide may have recycled
    // the icons meanwhile. Three icons take about 0.6 seconds, in real time, before the close
    // button returns.
    for (std::size_t i = 0; i < pool.Shown().size(); ++i) {
        if (engine::GameObject* go = pool.Shown()[i].Get()) engine::DOScale(go->transform(), 1.0f, kPopTime);
        co_await engine::WaitForSecondsRealtime{kPopTime};
    }
    if (engine::GameObject* c = close_btn.Get()) c->SetActive(true);
}

void GetPanel::GrantFight() {
    if (granted_) return;
    // Set before the item is used, so a second call, even one made during the grant, adds nothing.
    // Only OnShow clears it.
    granted_ = true;
    ItemHelp::Instance().UseItem(id, idNum, OutPutChannel::BossBox, true);
    PlayerData& pd = PlayerData::Instance();
    if (pd.GetIsFirstGetBossReward() == 0) pd.SetIsFirstGetBossReward();
}

void GetPanel::OnGet() {
    if (chest_type == ChestType::Fight) GrantFight();
    Hide();
}

void GetPanel::OnAD(bool ret) {
    if (chest_type == ChestType::Fight) {
        Analytics::BossBoxADClick();
        if (ret) Analytics::BossBoxADReward();
        else Analytics::BossBoxADFail();
    }
    if (!ret) return;
    if (chest_type == ChestType::Fight) {
        // The advert doubles a chest that this showing has not handed out yet.
        if (granted_) return;
        // Together with the UseItem below this grants the chest twice: one holding three pieces
        // gives six. Going through GrantFight also sets granted_ and the boss-reward flag.
        GrantFight();
        ItemHelp::Instance().UseItem(id, idNum, OutPutChannel::BossBox, true);
    } else {
        OutPutChannel channel = OutPutChannel::None;
        if (chest_type == ChestType::Shop) channel = OutPutChannel::ShopAD;
        else if (chest_type == ChestType::Turntable) channel = OutPutChannel::TurnReward;
        ItemHelp::Instance().UseItem(id, idNum, channel, true);
    }
    Hide();
}

void GetPanel::OnHide() {
    BaseUI::OnHide();
    pool.RecycleAll();
    shown_.clear();
    // Sent on hiding rather than on taking, so it does not matter which handler closed the pop-up.
    if (playEffect) MsgCenter::Instance().SendMsg(MsgType::FlyGold, {std::any(2)});
}
