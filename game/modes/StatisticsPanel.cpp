/*
 * Fills a list of reward icons from loosely typed arguments when shown, and hands control back to
 * the caller's callback when hidden. OnShow unpacks the arguments, empties the icon pool and sends
 * pairs through ShowItem and gold through ShowGold. Both spawn an icon and record the same text in
 * cells_, so the pool and cells_ are refilled and emptied together.
 */
#include "modes/StatisticsPanel.h"

#include "data/ConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/text/NumberConvert.h"
#include "framework/ui/UIManager.h"
#include "modes/ModesKit.h"
#include "player/ItemType.h"
#include "screens/ChestAwardPanel.h"
#include "screens/ChestContents.h"
#include "screens/PanelArgs.h"

void StatisticsPanel::OnCreate(const std::any& arg) {
    BaseUI::OnCreate(arg);
    m_pool.Create(m_prefab.Get());
}

void StatisticsPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    for (ChestAwardPanel* chest : UIManager::Instance().FindUIs<ChestAwardPanel>()) chest->DestroySelf();
    std::vector<std::int32_t> pairs;
    if (const std::any* a = PanelArgs::At(arg, 0))
        if (const auto* p = std::any_cast<std::vector<std::int32_t>>(a)) pairs = *p;
    std::int32_t goldId = 0;
    double gold = 0.0;
    // Gold needs both its id and its amount, so a call with one to three arguments lists items
    // alone.
    if (PanelArgs::Size(arg) > 3) {
        goldId = PanelArgs::Int(arg, 2);
        if (const auto* g = std::any_cast<double>(PanelArgs::At(arg, 3))) gold = *g;
    }
    m_onHide = nullptr;
    if (PanelArgs::Size(arg) > 1)
        if (const auto* f = std::any_cast<std::function<void()>>(PanelArgs::At(arg, 1))) m_onHide = *f;
    m_pool.RecycleAll();
    cells_.clear();
    const bool has = goldId > 0 || !pairs.empty();
    if (has) {
        // Steps by whole pairs, so a trailing id without a count is dropped.
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) ShowItem(pairs[i], pairs[i + 1]);
        if (goldId > 0) ShowGold(goldId, gold);
    }
    if (engine::GameObject* g = hasNode.Get()) g->SetActive(has);
    if (engine::GameObject* g = emptyNode.Get()) g->SetActive(!has);
}

void StatisticsPanel::ShowItem(std::int32_t id, std::int32_t num) {
    // Chests are listed by their contents (their own num is not applied).
    ChestContents::ForEachLeaf(id, num, [this](const DezureduzE::ItemConfig& cfg, std::int32_t n) {
        RewardIcon* icon = m_pool.Spawn();
        if (!icon) return;
        icon->Show(cfg.id(), n, "StatisticsPanel");
        if (engine::Text* t = icon->num.Get()) t->SetText(std::to_string(n));
        cells_.push_back({cfg.id(), std::to_string(n), true});
    });
}

void StatisticsPanel::ShowGold(std::int32_t id, double num) {
    if (ModesKit::ItemTypeOf(id) != static_cast<int>(ItemType::Gold)) return;
    RewardIcon* icon = m_pool.Spawn();
    if (!icon) return;
    icon->Show(id, 0, "StatisticsPanel");
    const std::string text = NumberConvert::ConvertNumberToUnit(num);
    if (engine::Text* t = icon->num.Get()) t->SetText(text);
    // Pooled icons are reused, so any tap handler is removed here to match the cell's tappable =
    // false.
    if (engine::Button* b = icon->button.Get()) b->onClick.Clear();
    cells_.push_back({id, text, false});
}

void StatisticsPanel::OnHide() {
    BaseUI::OnHide();
    m_pool.RecycleAll();
    cells_.clear();
    // The callback is moved to a local and the member emptied before the call, so it runs once and
    // stays valid even if it shows or removes this panel. It comes last because nothing here may
    // touch the panel after it.
    if (auto f = std::move(m_onHide)) {
        m_onHide = nullptr;
        f();
    }
}
