/*
 * Lists the held items as pooled cells over a separately pooled grid of backgrounds. Choosing a
 * page turns it into a mask of item types, recycles the old cells, spawns one for each matching
 * item held, sorts them and sizes the grid to fit. A tap goes through the cell's stored listener
 * back to the panel, which marks the cell and opens a further panel for it. While enabled, the
 * panel hears item and balance messages and updates its cells, grid and texts in place.
 */
#include "meta/BagPanel.h"

#include <algorithm>

#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "meta/ExchangePanel.h"
#include "meta/FusionPanel.h"
#include "meta/UseAndSalePanel.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"
#include "screens/QualityIcon.h"

// ---- BagPanelItem ----------------------------------------------------------------------------

void BagPanelItem::Init(int itemId, std::function<void(int)> clickListener) {
    id_ = itemId;
    // The row may be null for an unknown id; Show and the sort then fall back to an empty icon
    // name and quality 0.
    cfg_ = GameDataHelp::Instance().GetItemConfig(itemId);
    m_clickListener = std::move(clickListener);
}

void BagPanelItem::Show() {
    if (QualityIcon* q = m_icon.Get()) q->Set(cfg_ ? cfg_->icon() : std::string(), cfg_ ? cfg_->quality() : 0);
    if (engine::Text* t = m_num.Get()) t->SetText(std::to_string(ItemHelp::Instance().GetItemNum(id_)));
    // Show turns the selection mark off, so a cell has to be shown before it is selected, as
    // ShowPage does.
    if (engine::GameObject* s = m_selected.Get()) s->SetActive(false);
    if (engine::GameObject* i = m_info.Get()) i->SetActive(true);
    gameObject().SetActive(true);
}

void BagPanelItem::OnSelected(int selectedId) {
    if (engine::GameObject* s = m_selected.Get()) s->SetActive(selectedId == id_);
}

void BagPanelItem::OnClick() {
    if (m_clickListener) m_clickListener(id_);
}

void BagPanelItem::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    // The copied references still point at the template's children; mapping them makes the clone
    // draw on its own.
    m_selected = map.Map(m_selected);
    m_icon = map.Map(m_icon);
    m_num = map.Map(m_num);
    m_info = map.Map(m_info);
    if (auto* b = GetComponent<engine::Button>()) {
        // The clone's button must call the clone, so inherited listeners are dropped first. The
        // listener holds a Ref and does nothing once the cell is gone.
        b->onClick.Clear();
        engine::Ref<BagPanelItem> self(this);
        b->onClick.Add([self] {
            if (BagPanelItem* p = self.Get()) p->OnClick();
        });
    }
}

// ---- BagPanel --------------------------------------------------------------------------------

std::uint32_t BagPanel::PageMask(int showType) {
    // Bit n of the mask admits item type n: 0x1000 is bit 12 alone and 0x20 is bit 5 alone. An
    // unknown page admits nothing.
    switch (static_cast<ShowType>(showType)) {
        case ShowType::All: return 0xFFFFFFFFu;
        case ShowType::Fusion: return 0x1000u;
        case ShowType::HeroDebris: return 0x20u;
        default: return 0u;
    }
}

void BagPanel::Awake() {
    BaseUI::Awake();
    // Recycling only deactivates the object; Show turns a reused cell on again, and SetBG does so
    // for a background.
    m_pool.Recycled = [](BagPanelItem* c) { c->gameObject().SetActive(false); };
    m_poolBG.Recycled = [](engine::GameObject* g) { g->SetActive(false); };
    if (BagPanelItem* t = m_template.Get()) {
        t->gameObject().SetActive(false);
        m_pool.CreatePool(t, 0);
    }
    if (engine::GameObject* b = m_bg.Get()) {
        b->SetActive(false);
        m_poolBG.CreatePool(b, 0);
    }
}

void BagPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    m_selected = 0;
    // SelectPage returns early when the page is unchanged. Going back to None makes it rebuild the
    // page even if All was the last one shown.
    m_showType = ShowType::None;
    RefreshMoney();
    SelectPage(static_cast<int>(ShowType::All));
    CheckFusion();
}

void BagPanel::OnHide() {
    BaseUI::OnHide();
    ClearPage();
}

void BagPanel::SelectPage(int showType) {
    if (showType == static_cast<int>(m_showType)) return;
    m_showType = static_cast<ShowType>(showType);
    // The old cells go back first, so that ShowPage can reuse them and m_items holds one page
    // only.
    ClearPage();
    ShowPage(PageMask(showType));
}

void BagPanel::ClearPage() {
    for (auto& r : m_items)
        if (BagPanelItem* c = r.Get()) m_pool.Recycle(c);
    m_items.clear();
}

void BagPanel::ShowPage(std::uint32_t groups) {
    int first = 0;
    ItemHelp& bag = ItemHelp::Instance();
    engine::Ref<BagPanel> self(this);
    for (const auto* row : GameDataHelp::Instance().GetItemConfigs()) {
        const int type = row->type();
        // The range test comes before the shift, because shifting a 32-bit value by a negative
        // count or by 32 and more is undefined.
        if (type < 0 || type >= 32 || !((groups >> type) & 1u)) continue;
        if (bag.GetItemNum(row->id()) <= 0) continue;
        BagPanelItem* cell = m_pool.Spawn();
        if (!cell) break;
        cell->Init(row->id(), [self](int id) {
            if (BagPanel* p = self.Get()) p->OnItemSelected(id);
        });
        m_items.emplace_back(cell);
        // Ids are taken in table order, before the sort below; first stays 0 when the page is
        // empty.
        if (first == 0) first = row->id();
    }
    // Highest quality first. The stable sort keeps table order among items of equal quality.
    std::stable_sort(m_items.begin(), m_items.end(), [](const auto& a, const auto& b) {
        const auto* ca = a.Get() ? a->cfg() : nullptr;
        const auto* cb = b.Get() ? b->cfg() : nullptr;
        return (ca ? ca->quality() : 0) > (cb ? cb->quality() : 0);
    });
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (BagPanelItem* c = m_items[i].Get()) {
            c->transform().SetSiblingIndex(static_cast<int>(i) + 1);  // after the template
            c->Show();
        }
    // Selection follows the loop above because Show would wipe the mark again.
    ItemSelected(first);
    SetBG(Rows());
}

int BagPanel::Rows() const {
    const int cells = static_cast<int>(m_items.size());
    // Rounds up to full rows, with a floor of k_minRow: 56 cells give (56 + 4) / 5 = 12 rows,
    // while 3 cells give 1, raised to 11.
    return std::max((cells + k_column - 1) / k_column, k_minRow);
}

void BagPanel::ItemSelected(int id) {
    if (id == m_selected) return;
    m_selected = id;
    for (auto& r : m_items)
        if (BagPanelItem* c = r.Get()) c->OnSelected(id);
}

void BagPanel::SetBG(int rows) {
    const std::size_t want = static_cast<std::size_t>(k_column * std::max(rows, 0));
    // Only the difference is spawned or recycled, so going from 11 to 12 rows adds five
    // backgrounds and leaves the other 55 alone.
    while (m_bgs.size() < want) {
        engine::GameObject* g = m_poolBG.Spawn();
        if (!g) break;
        g->SetActive(true);
        m_bgs.emplace_back(g);
    }
    while (m_bgs.size() > want) {
        if (engine::GameObject* g = m_bgs.back().Get()) m_poolBG.Recycle(g);
        m_bgs.pop_back();
    }
    // Only the height changes: 11 rows make 11 * 200 = 2200. Update passes the size on to the item
    // content.
    if (engine::RectTransform* c = m_bgContent.Get()) c->SetSizeDelta({c->sizeDelta().x, static_cast<float>(rows) * kRowStep});
}

void BagPanel::CheckFusion() {
    bool can = false;
    ItemHelp& bag = ItemHelp::Instance();
    // The row describes the product: preId is the piece it is made from and nextNeed how many
    // pieces one takes. One possible fusion is enough, so the search stops there.
    for (const auto* row : GameDataHelp::Instance().GetItemConfigs())
        if (row->preId() > 0 && row->nextNeed() > 0 && bag.GetItemNum(row->preId()) >= row->nextNeed()) {
            can = true;
            break;
        }
    if (engine::GameObject* t = m_fusionTip.Get()) t->SetActive(can);
}

void BagPanel::RefreshMoney() {
    PlayerData& pd = PlayerData::Instance();
    if (engine::Text* t = m_diamondText.Get()) t->SetText(std::to_string(pd.GetDiamond()));
    if (engine::Text* t = m_creamText.Get()) t->SetText(std::to_string(pd.GetCream()));
}

void BagPanel::OnItemSelected(int id) {
    ItemSelected(id);
    UIManager::Instance().Show<UseAndSalePanel>(4, false, true, false, std::any(m_selected));
}

void BagPanel::OnFusionPanel() { UIManager::Instance().Show<FusionPanel>(4, true, true, true); }

void BagPanel::OnExchangePanel() { UIManager::Instance().Show<ExchangePanel>(4, true, true, false); }

void BagPanel::OnEnable() {
    BaseUI::OnEnable();
    for (MsgType t : {MsgType::ItemChange, MsgType::CreamChange, MsgType::DiamondChange})
        MsgCenter::Instance().RegisterObserver(t, EventListenerDelegate::Bind<&BagPanel::OnMsg>(this));
}

void BagPanel::OnDisable() {
    // The message centre may already be gone during teardown, so it is asked for only while it
    // exists.
    if (MsgCenter::HasInstance())
        for (MsgType t : {MsgType::ItemChange, MsgType::CreamChange, MsgType::DiamondChange})
            MsgCenter::Instance().RemoveObserver(t, EventListenerDelegate::Bind<&BagPanel::OnMsg>(this));
    BaseUI::OnDisable();
}

void BagPanel::OnMsg(MsgType type, const MsgArgs& args) {
    if (type != MsgType::ItemChange) {
        RefreshMoney();
        return;
    }
    // The pointer form of any_cast gives null for another type instead of throwing; without a
    // usable id only the grid and the hint are refreshed.
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int32_t>(&args[0]);
    if (id) {
        auto it = std::find_if(m_items.begin(), m_items.end(), [&](const auto& r) { return r.Get() && r->itemId() == *id; });
        if (it != m_items.end()) {
            if (ItemHelp::Instance().GetItemNum(*id) <= 0) {
                // The cell is recycled before the erase, which invalidates the iterator.
                m_pool.Recycle(it->Get());
                m_items.erase(it);
            } else {
                (*it)->Show();
            }
        }
    }
    // A removed cell can empty a row: going from 56 to 55 cells takes the grid from 12 rows to 11.
    SetBG(Rows());
    CheckFusion();
}

void BagPanel::Update() {
    engine::RectTransform* bg = m_bgContent.Get();
    engine::RectTransform* items = m_itemContent.Get();
    if (!bg || !items) return;
    // Size flows from the backgrounds to the items, position from the items to the backgrounds, so
    // scrolling the items carries the grid along. The comparisons avoid writing unchanged values.
    if (items->sizeDelta() != bg->sizeDelta()) items->SetSizeDelta(bg->sizeDelta());
    if (bg->anchoredPosition() != items->anchoredPosition()) bg->SetAnchoredPosition(items->anchoredPosition());
}
