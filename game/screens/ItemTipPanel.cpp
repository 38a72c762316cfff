/*
 * Fills the item tooltip and carries out its jumps. OnShow keeps the argument array, draws the
 * item, shows the jump buttons whose obtainType bit is set and sizes their column. Update then
 * fits the background to that column. A tapped button goes through Jump, which opens the target
 * and lets OnSkipGet close the tooltip and the caller panels named in the kept array.
 */
#include "screens/ItemTipPanel.h"

#include <vector>

#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/log/Log.h"
#include "framework/ui/UIManager.h"
#include "player/PlayerData.h"
#include "screens/PanelArgs.h"
#include "screens/QualityIcon.h"
#include "screens/ScreenKit.h"

void ItemTipPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    args = arg;
    const auto* cfg = GameDataHelp::Instance().GetItemConfig(PanelArgs::Int(arg, 0));
    if (QualityIcon* q = m_itemIcon.Get()) q->Set(cfg ? cfg->icon() : std::string(), cfg ? cfg->quality() : 0);
    auto set = [](const engine::Ref<engine::Text>& t, const std::string& key) {
        if (engine::Text* x = t.Get()) x->SetText(key.empty() ? std::string() : ScreenKit::Text(key));
    };
    set(m_title, cfg ? cfg->name() : std::string());
    set(m_info, cfg ? cfg->tips() : std::string());
    set(m_describeTips, cfg ? cfg->describeTips() : std::string());
    const int obtain = cfg ? cfg->obtainType() : 0;
    int shown = 0;
    // The button's index is its bit: obtainType 5 is binary 101, so buttons 0 and 2 show, shown
    // ends at 2 and the column becomes 260 units high.
    for (int i = 0; i < kSkipCount; ++i) {
        engine::Button* b = m_skipList[static_cast<std::size_t>(i)].Get();
        if (!b) continue;
        const bool on = (obtain >> i) & 1;
        b->gameObject().SetActive(on);
        if (!on) continue;
        ++shown;
        // A boss jump that cannot be taken yet stays visible but greyed; the other jumps are
        // always pressable once shown.
        b->SetInteractable(i != static_cast<int>(SkipType::Boss) || BossJumpOpen());
    }
    // The jump list is a column of 130-unit rows.
    if (engine::RectTransform* c = m_jumpContent.Get()) c->SetSizeDelta({c->sizeDelta().x, shown * 130.0f});
    if (engine::RectTransform* t = m_jumpTitle.Get()) t->gameObject().SetActive(shown > 0);
}

bool ItemTipPanel::BossJumpOpen() {
    // Past the last boss record there is nothing to challenge.
    const auto* boss = GameDataHelp::Instance().GetBossLevelCfg(PlayerData::Instance().GetChallengeBossLevel());
    return boss && PlayerData::Instance().GetCheckpoint() >= boss->level();
}

void ItemTipPanel::Update() {
    engine::RectTransform* bg = m_bg.Get();
    engine::RectTransform* content = m_jumpContent.Get();
    if (!bg || !content) return;
    // With two rows the height is 560 + 260 plus the title's height and the padding; with no rows
    // it stays at 560, because title and padding count only above a column.
    float h = m_sizeDelta.y + content->sizeDelta().y;
    if (content->sizeDelta().y > 1.0f) h += (m_jumpTitle.Get() ? m_jumpTitle->sizeDelta().y : 0.0f) + padding;
    if (bg->sizeDelta().y != h || bg->sizeDelta().x != m_sizeDelta.x) bg->SetSizeDelta({m_sizeDelta.x, h});
}

void ItemTipPanel::Jump(std::string_view target, std::any param, std::string_view keep) {
    UIManager::Instance().Show(target, 4, true, true, true, param);
    OnSkipGet(keep);
}

void ItemTipPanel::OnSkipBoss() {
    // Checked again on the tap, since the button's state dates from OnShow.
    if (!BossJumpOpen()) return;
    Jump("BossInfoPanel", {}, "DungeonMenuPanel");
}
void ItemTipPanel::OnSkipShopBox() { Jump("ShopPanel", std::any(2), "DungeonMenuPanel"); }
void ItemTipPanel::OnSkipStory() { Jump("DungeonMenuPanel", std::any(std::string("story")), "DungeonMenuPanel"); }
void ItemTipPanel::OnSkipDaily() { Jump("DungeonMenuPanel", std::any(std::string("daily")), "DungeonMenuPanel"); }
void ItemTipPanel::OnSkipTurntable() { Jump("TurntablePanel", {}, "TurntablePanel"); }
void ItemTipPanel::OnSkipShopGift() { Jump("ShopPanel", std::any(0), "ShopPanel"); }
void ItemTipPanel::OnSkipFusionPanel() { Jump("FusionPanel", {}, "FusionPanel"); }

void ItemTipPanel::OnSkipGet(std::string_view goPanel) {
    Hide();
    const std::size_t n = PanelArgs::Size(args);
    // Element 0 is the item id, so the names start at 1.
    for (std::size_t i = 1; i < n; ++i) {
        const std::string name = PanelArgs::String(args, i);
        if (name != goPanel) UIManager::Instance().Hide(name);
    }
}
