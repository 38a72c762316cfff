/*
 * Shows the leaf items of one chest as a row of icons and turns the player's choice into messages.
 * OnShow reads the argument, picks the buttons to show and stores itemID and flag; the handlers
 * later work from those stored fields, so OnShow has to run first. The advert and buy handlers
 * both end in Claim, which hides the panel and sends the two fields on.
 */
#include "screens/ChestAwardPanel.h"

#include "data/ConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/MsgCenter.h"
#include "meta/ADButton.h"
#include "meta/Analytics.h"
#include "player/ItemType.h"
#include "screens/ChestContents.h"
#include "screens/PanelArgs.h"
#include "screens/ScreenKit.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
template <class T>
void SetActive(const engine::Ref<T>& c, bool on) {
    if (T* x = c.Get()) x->gameObject().SetActive(on);
}
}  // namespace

void ChestAwardPanel::OnCreate(const std::any& arg) {
    BaseUI::OnCreate(arg);
    pool.Create(iconTemplate.Get());
}

void ChestAwardPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    SetActive(getBtn, false);
    SetActive(adPlus, false);
    SetActive(buyBtn, false);
    SetActive(adTipsTrans, false);
    SetActive(buyTipsTrans, false);
    SetActive(closeBtn, false);
    // ShowItem can only set this flag, so it is cleared first; otherwise diamonds from an earlier
    // showing would still trigger the effect.
    playEffect = false;
    chestAwardType = static_cast<ChestAwardType>(PanelArgs::Int(arg, 0));
    if (chestAwardType == ChestAwardType::MiningGame) {
        chestID = PanelArgs::Int(arg, 1);
        SetActive(getBtn, true);
    } else if (chestAwardType == ChestAwardType::Upgrade) {
        chestID = PanelArgs::Int(arg, 1);
        itemID = PanelArgs::Int(arg, 2);
        canGet = PanelArgs::Bool(arg, 3);
        flag = PanelArgs::Int(arg, 4);
        if (flag != 0) {
            if (engine::Text* t = buyBtnText.Get()) t->SetText(ScreenKit::Text(1918));
            // With canGet false the tip and the close button still appear, but there is no button
            // to claim with. The advert branch works the same way.
            SetActive(buyBtn, canGet);
            SetActive(buyTipsTrans, true);
        } else {
            if (ADButton* b = adBtn.Get()) {
                engine::Ref<ChestAwardPanel> self(this);
                // The callback can outlast this showing, so it goes through a Ref and does nothing
                // when Get yields null.
                b->onPlayed = [self](bool ret) {
                    if (ChestAwardPanel* p = self.Get()) p->OnADComplate(ret);
                };
            }
            SetActive(adPlus, canGet);
            SetActive(adTipsTrans, true);
        }
        SetActive(closeBtn, true);
    } else {
        return;
    }
    // The count 1 is shown only if chestID is not itself a chest; the contents of a chest bring
    // their own counts.
    ShowItem(chestID, 1);
    pool.LayoutRow(200.0f);
}

void ChestAwardPanel::ShowItem(std::int32_t id, std::int32_t count) {
    ChestContents::ForEachLeaf(id, count, [this](const DezureduzE::ItemConfig& cfg, std::int32_t n) {
        if (RewardIcon* icon = pool.Spawn()) icon->Show(cfg.id(), n, "ChestAwardPanel");
        if (cfg.type() == static_cast<int>(ItemType::Diamond)) playEffect = true;
    });
}

void ChestAwardPanel::OnGetBtn() {
    Hide();
    if (playEffect) MsgCenter::Instance().SendMsg(MsgType::FlyGold, {std::any(2)});
}

void ChestAwardPanel::Claim() {
    const bool effect = playEffect;
    Hide();
    if (effect) MsgCenter::Instance().SendMsg(MsgType::FlyGold, {std::any(2)});
    MsgCenter::Instance().SendMsg(MsgType::PlayerUpgradeAwardAD, {std::any(itemID), std::any(flag)});
}

// The click is logged for both outcomes. An unwatched advert leaves the panel open with its
// buttons as they were.
void ChestAwardPanel::OnADComplate(bool ret) {
    Analytics::UserExprewardAdOnClick();
    if (!ret) {
        Analytics::UserExprewardADFail();
        return;
    }
    Claim();
}

void ChestAwardPanel::OnBuyBtn() { Claim(); }

void ChestAwardPanel::OnHide() {
    BaseUI::OnHide();
    pool.RecycleAll();
}
