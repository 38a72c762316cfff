/*
 * Fills a pop-up with two groups of icons from one shared pool: the leaves of the opened chest,
 * and the summed contents of the chests whose level-reward rows are still unclaimed. Showing reads
 * the arguments, chooses between the claim and close buttons, then spawns and lays out each group
 * in turn. A claim hides the panel and sends messages; nothing is granted here. Hiding recycles
 * the icons and empties both lists, so the next showing starts empty.
 */
#include "meta/BPRewardPanel.h"

#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/bus/MsgCenter.h"
#include "player/ItemType.h"
#include "player/PlayerData.h"
#include "screens/ChestContents.h"
#include "screens/PanelArgs.h"

void BPRewardPanel::OnCreate(const std::any& arg) {
    BaseUI::OnCreate(arg);
    pool.Create(iconTemplate.Get());
}

void BPRewardPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    chestID = PanelArgs::Int(arg, 1);
    cfgID = PanelArgs::Int(arg, 2);
    canGet = PanelArgs::Bool(arg, 3);
    flag = PanelArgs::Int(arg, 4, 1);
    // ShowNow only ever sets this to true, so a diamond in an earlier chest would carry over
    // without the reset.
    playEffect = false;
    // A claimed chest is not offered again.
    const bool offer = canGet && !PlayerData::Instance().GetPlayerUpgradeBuyFlag(cfgID);
    if (engine::Button* b = getBtn.Get()) b->gameObject().SetActive(offer);
    if (engine::GameObject* c = closeBtn.Get()) c->SetActive(!offer);
    if (engine::GameObject* t = getTipsTrans.Get()) t->SetActive(true);
    ShowNow(chestID, 1);
    Arrange(nowNode.Get());
    ShowNext();
    Arrange(nextNode.Get());
}

void BPRewardPanel::ShowNow(std::int32_t id, std::int32_t num) {
    ChestContents::ForEachLeaf(id, num, [this](const DezureduzE::ItemConfig& cfg, std::int32_t n) {
        CreateItem(cfg.id(), n, nowNode.Get());
        nowShown.emplace_back(cfg.id(), n);
        if (cfg.type() == static_cast<int>(ItemType::Diamond)) playEffect = true;
    });
}

void BPRewardPanel::ShowNext() {
    // Totals gathers all unclaimed chests before any icon is made, so an id found in several
    // chests gets one icon with the sum.
    ChestContents::Totals cache;
    const auto& root = GameDataHelp::Instance().GameConfig();
    if (root)
        for (const auto* row : root->levelRewardConfig())
            if (!PlayerData::Instance().GetPlayerUpgradeBuyFlag(row->id())) ChestContents::AddTotals(row->battleAward(), 1, cache);
    for (const auto& [id, num] : cache) {
        CreateItem(id, num, nextNode.Get());
        nextShown.emplace_back(id, num);
    }
}

void BPRewardPanel::CreateItem(std::int32_t id, std::int32_t num, engine::Transform* parent) {
    RewardIcon* icon = pool.Spawn();
    if (!icon) return;
    if (parent) icon->transform().SetParent(parent, false);
    icon->Show(id, num, "BPRewardPanel");
}

void BPRewardPanel::Arrange(engine::Transform* parent) {
    if (!parent) return;
    // The chest part in rows of five; the longer total in smaller icons, rows of seven.
    const bool total = parent == nextNode.Get();
    const int perRow = total ? 7 : 5;
    const float step = total ? 130.0f : 180.0f;
    const float scale = total ? 0.7f : 1.0f;
    int i = 0;
    for (const auto& r : pool.Shown()) {
        engine::GameObject* go = r.Get();
        // The pool holds the icons of both groups; i counts only those under this parent, so each
        // group starts at its own first place.
        if (!go || go->transform().parent() != parent) continue;
        go->transform().SetLocalScale({scale, scale, 1.0f});
        // Columns are centred on x = 0 and rows run downwards. In the chest part, icon 7 is column
        // 2 of row 1: x = (2 - 2) * 180 = 0, y = -(180 + 20) = -200.
        static_cast<engine::RectTransform&>(go->transform())
            .SetAnchoredPosition({(static_cast<float>(i % perRow) - static_cast<float>(perRow - 1) / 2.0f) * step,
                                  -static_cast<float>(i / perRow) * (step + 20.0f)});
        ++i;
    }
}

void BPRewardPanel::OnGetBtn() {
    // The claim flag is read again here, since it may have changed after OnShow chose the buttons.
    if (!canGet || PlayerData::Instance().GetPlayerUpgradeBuyFlag(cfgID)) return;
    const bool effect = playEffect;
    Hide();
    if (effect) MsgCenter::Instance().SendMsg(MsgType::FlyGold, {std::any(2)});
    MsgCenter::Instance().SendMsg(MsgType::PlayerUpgradeAwardAD, {std::any(cfgID), std::any(flag)});
}

void BPRewardPanel::OnHide() {
    BaseUI::OnHide();
    pool.RecycleAll();
    nowShown.clear();
    nextShown.clear();
}
