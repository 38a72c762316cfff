/*
 * Fills a pooled list of castle stages when the panel is shown and hands the entries back when it
 * hides. Showing runs the refresh, which folds neighbouring configs with the same model into one
 * entry and chooses its picture and colour from the player's level. The second class binds one
 * reborn bonus to its level, icon and price widgets, reading config and player data afresh on each
 * refresh.
 */
#include "screens/PreviewPanel.h"

#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/text/TextFormat.h"
#include "framework/ui/UIManager.h"
#include "player/PlayerData.h"

void PreviewPanel::Awake() {
    BaseUI::Awake();
    // Recycling hides an entry; there is no matching Spawned hook, so CreateItem activates the
    // entry itself once its contents are set.
    pool.Recycled = [](engine::GameObject* g) { g->SetActive(false); };
    if (engine::GameObject* t = entryTemplate.Get()) {
        t->SetActive(false);
        pool.CreatePool(t, 0);
    }
}

void PreviewPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    Reresh();
}

void PreviewPanel::OnHide() {
    BaseUI::OnHide();
    for (auto& r : temps)
        if (engine::GameObject* g = r.Get()) pool.Recycle(g);
    temps.clear();
}

// Appends to temps without recycling first, so it relies on OnHide having emptied the list.
void PreviewPanel::Reresh() {
    const auto& configs = GameDataHelp::Instance().GetBattlefieldConfig();
    const int level = PlayerData::Instance().GetBattlefieldLevel();
    std::string current;
    // Walks from the end, so the configs must be sorted by ascending level. At level 3 with levels
    // 1 to 6, the first match is level 3.
    for (auto it = configs.rbegin(); it != configs.rend(); ++it)
        if ((*it)->lv() <= level) {
            current = (*it)->res();
            break;
        }
    std::string last;
    bool firstLocked = true;
    for (const auto* cfg : configs) {
        // Models A A B B C D give entries at levels 1, 3, 5 and 6: the first level of each run.
        if (cfg->res() == last) continue;
        last = cfg->res();
        if (level < cfg->lv()) {
            CreateItem(cfg->zsIcon(), cfg->lv(), firstLocked, lockColor);
            firstLocked = false;
        } else {
            CreateItem(cfg->zsIcon(), cfg->lv(), true, cfg->res() == current ? currentColor : unlockColor);
        }
    }
}

void PreviewPanel::CreateItem(const std::string& path, int lv, bool unlock, engine::Color color) {
    engine::GameObject* go = pool.Template() ? pool.Spawn() : nullptr;
    if (!go) return;
    if (auto* img = go->GetComponentInChildren<engine::Image>(true)) img->SetSprite(unlock ? path : sprite);
    if (auto* text = go->GetComponentInChildren<engine::Text>(true)) {
        text->SetText(TextFormat::Format("Lv.{0}", lv));
        text->SetColor(color);
    }
    go->SetActive(true);
    temps.emplace_back(go);
}

void AbsItem::Init(int bonusId) {
    id = bonusId;
    const auto* cfg = GameDataHelp::Instance().GetRebornConfig(id);
    if (engine::GameObject* i = icon.Get())
        if (auto* img = i->GetComponentInChildren<engine::Image>(true)) img->SetSprite(cfg ? cfg->icon() : std::string());
    Refresh();
}

void AbsItem::Refresh() {
    const auto* cfg = GameDataHelp::Instance().GetRebornConfig(id);
    const int l = PlayerData::Instance().GetRebornLevel(id);
    if (engine::GameObject* g = level.Get())
        if (auto* t = g->GetComponentInChildren<engine::Text>(true)) t->SetText(TextFormat::Format("Lv.{0}", l));
    // The price list is indexed by the current level: with three prices, levels 0 to 2 show one
    // and level 3 hides the gold node.
    const bool more = cfg && l >= 0 && l < static_cast<int>(cfg->diamond().size());
    if (engine::GameObject* g = gold.Get()) {
        g->SetActive(more);
        if (auto* t = g->GetComponentInChildren<engine::Text>(true); t && more)
            t->SetText(std::to_string(cfg->diamond()[static_cast<std::size_t>(l)]));
    }
}

void AbsItem::OnClick() {
    std::vector<std::any> args{std::any(id), std::any(PlayerData::Instance().GetRebornLevel(id))};
    UIManager::Instance().Show("RebornTipsPanel", 4, true, true, true, std::any(std::move(args)));
}

void AbsItem::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    // The copied refs still name the source's children until the map replaces them.
    level = map.Map(level);
    icon = map.Map(icon);
    gold = map.Map(gold);
}
