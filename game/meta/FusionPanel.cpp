/*
 * Lets the player pick a product from paged lists, choose how many to make and fuse them from
 * pieces. Data flows one way: SetPage fills the cells, ItemSelected marks one, SetFlusion sets up
 * the preview and the largest count, and RefreshtFlusion redraws whatever depends on the count.
 * The count handlers enter at that last step. A successful fusion starts a routine that plays the
 * effect, opens the result panel and then sets up the preview afresh. Item messages redraw
 * matching cells and the page hints.
 */
#include "meta/FusionPanel.h"

#include <algorithm>
#include <vector>

#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/text/TextFormat.h"
#include "framework/ui/UIManager.h"
#include "meta/SliderCount.h"
#include "player/ItemHelp.h"
#include "screens/GetPanel.h"
#include "screens/QualityIcon.h"
#include "screens/ScreenKit.h"

namespace {

// Ids of 0 and below mean no item and give null, which the helpers below accept.
const DezureduzE::ItemConfig* Row(int id) { return id > 0 ? GameDataHelp::Instance().GetItemConfig(id) : nullptr; }

// Counts the pieces held for making this row's item, not the item itself.
std::int32_t Pieces(const DezureduzE::ItemConfig* row) {
    return row && row->preId() > 0 ? ItemHelp::Instance().GetItemNum(row->preId()) : 0;
}

// Without the test on nextNeed, a row needing 0 pieces would count as fusible with none held.
bool CanFuse(const DezureduzE::ItemConfig* row) {
    return row && row->preId() > 0 && row->nextNeed() > 0 && Pieces(row) >= row->nextNeed();
}

}  // namespace

// ---- FusionPanelItem -------------------------------------------------------------------------

void FusionPanelItem::Init(int itemId, std::function<void(int)> onSelecting) {
    id_ = itemId;
    m_action = std::move(onSelecting);
}

void FusionPanelItem::Show() {
    const auto* row = Row(id_);
    if (QualityIcon* q = m_icon.Get()) q->Set(row ? row->icon() : std::string(), row ? row->quality() : 0);
    if (engine::Text* t = m_info.Get()) t->SetText(row ? ScreenKit::Text(row->name()) : std::string());
    // Only type 0 has a badge and a selection mark to reset; the badge is the parent object of the
    // number text.
    if (m_type == 0) {
        if (engine::Text* n = m_num.Get())
            if (engine::Transform* badge = n->transform().parent()) badge->gameObject().SetActive(CanFuse(row));
        if (engine::GameObject* s = m_selected.Get()) s->SetActive(false);
    }
}

void FusionPanelItem::OnSelectedItem(int selectedId) {
    if (engine::GameObject* s = m_selected.Get()) s->SetActive(selectedId == id_);
}

void FusionPanelItem::RefreshFusionNum(int num, int need) {
    engine::Text* t = m_num.Get();
    if (!t) return;
    // Type 1 shows pieces held against pieces needed, red while short and green once enough: 7/10
    // is red, 10/10 green. Type 2 shows the bare count, and type 0 is left alone.
    if (m_type == 1) {
        const char* format = num < need ? "<color=#FF343C>{0}</color>/{1}" : "<color=#91F60E>{0}</color>/{1}";
        t->SetText(TextFormat::Format(format, num, need));
    } else if (m_type == 2) {
        t->SetText(std::to_string(num));
    }
}

void FusionPanelItem::OnClick() {
    if (m_type == 0 && m_action) m_action(id_);
}

void FusionPanelItem::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    // Points the clone's references at its own children instead of the template's.
    m_selected = map.Map(m_selected);
    m_info = map.Map(m_info);
    m_num = map.Map(m_num);
    m_icon = map.Map(m_icon);
}

// ---- FusionPanel -----------------------------------------------------------------------------

std::int32_t FusionPanel::MaxFusable(std::int32_t itemId) {
    const auto* row = Row(itemId);
    if (!row || row->preId() <= 0 || row->nextNeed() <= 0) return 0;
    // Whole fusions only: 25 pieces at 10 each give 2. The check above also rules out dividing by
    // zero.
    return Pieces(row) / row->nextNeed();
}

void FusionPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    // With -1 in both fields, neither SetPage nor ItemSelected can take the first choice for an
    // unchanged one and return early.
    m_selectedPage = -1;
    m_selectedItem = -1;
    SetPage(0);
    RedHotCheck();
}

void FusionPanel::SetPage(int page) {
    if (page == m_selectedPage) return;
    m_selectedItem = -1;
    m_selectedPage = page;
    InitPage();
}

void FusionPanel::InitPage() {
    if (m_selectedPage < 0 || m_selectedPage >= static_cast<int>(m_itmes.size())) return;
    const auto& ids = m_itmes[static_cast<std::size_t>(m_selectedPage)].items;
    engine::Ref<FusionPanel> self(this);
    for (std::size_t i = 0; i < m_itemsShow.size(); ++i) {
        FusionPanelItem* cell = m_itemsShow[i].Get();
        if (!cell) continue;
        // A cell beyond the end of the list gets id 0 and is hidden, so a page may have fewer
        // items than there are cells.
        const int id = i < ids.size() ? ids[i] : 0;
        if (id <= 0) {
            cell->gameObject().SetActive(false);
            continue;
        }
        // The callback holds a Ref, so a click that outlives the panel does nothing.
        cell->Init(id, [self](int selected) {
            if (FusionPanel* p = self.Get()) p->ItemSelected(selected);
        });
        cell->Show();
        cell->gameObject().SetActive(true);
    }
    // Comes after the loop because Show clears the mark on the list cells.
    if (!ids.empty()) ItemSelected(ids[0]);
}

void FusionPanel::ItemSelected(int id) {
    if (id == m_selectedItem) return;
    m_selectedItem = id;
    for (auto& r : m_itemsShow)
        if (FusionPanelItem* c = r.Get()) c->OnSelectedItem(id);
    SetFlusion();
}

void FusionPanel::SetFlusion() {
    const auto* row = Row(m_selectedItem);
    if (FusionPanelItem* n = m_nextShow.Get()) {
        // The preview cells get no action, so clicking them selects nothing.
        n->Init(m_selectedItem, nullptr);
        n->Show();
    }
    if (FusionPanelItem* p = m_preShow.Get()) {
        p->Init(row ? row->preId() : 0, nullptr);
        p->Show();
    }
    // At least 1, which keeps the clamp ranges valid. With too few pieces the count still reads 1,
    // and RefreshtFlusion turns the button off.
    m_maxNum = std::max(1, MaxFusable(m_selectedItem));
    m_num = 1;
    RefreshtFlusion();
}

void FusionPanel::RefreshtFlusion() {
    const auto* row = Row(m_selectedItem);
    const int need = row ? row->nextNeed() : 0;
    const int pieces = Pieces(row);
    if (FusionPanelItem* p = m_preShow.Get()) p->RefreshFusionNum(pieces, need);
    if (FusionPanelItem* n = m_nextShow.Get()) n->RefreshFusionNum(m_num, need);
    // Compared in 64 bits to avoid overflow. A count of 2 at 10 pieces each passes with 25 held,
    // as 20 <= 25; a count of 3 needs 30 and does not.
    const bool enough = need > 0 && static_cast<std::int64_t>(m_num) * need <= pieces;
    if (engine::Button* b = m_fusionBtn.Get()) b->SetInteractable(enough && !fusing_);
    if (engine::Text* t = m_fusionNum.Get()) t->SetText(std::to_string(m_num));
    if (engine::Text* t = m_fusionSliderNum.Get()) t->SetText(std::to_string(m_num));
    if (engine::Text* t = m_fusionInfo.Get()) t->SetText(TextFormat::Format(ScreenKit::Text(2174), need));
    // Set without notifying, so this redraw does not call OnNumChange in turn.
    if (engine::Slider* s = m_fusionSlider.Get()) s->SetValueWithoutNotify(SliderCount::ToValue(m_num, m_maxNum));
}

void FusionPanel::OnAdd() {
    m_num = std::clamp(m_num + 1, 1, m_maxNum);
    RefreshtFlusion();
}

void FusionPanel::OnSub() {
    m_num = std::clamp(m_num - 1, 1, m_maxNum);
    RefreshtFlusion();
}

void FusionPanel::OnSetMax() {
    m_num = m_maxNum;
    RefreshtFlusion();
}

void FusionPanel::OnNumChange() {
    if (engine::Slider* s = m_fusionSlider.Get()) m_num = SliderCount::ToCount(s->value(), m_maxNum);
    RefreshtFlusion();
}

void FusionPanel::OnFusion() {
    // One fusion at a time: a second press during the effect would spend more pieces.
    if (fusing_) return;
    // The effect and the result only follow a fusion that took place.
    if (!ItemHelp::Instance().Fusion(m_selectedItem, m_num)) {
        RefreshtFlusion();
        return;
    }
    // The pieces are already spent here. Item and count are passed by value, since the player may
    // select something else while the routine waits.
    StartCoroutine(Fuse(m_selectedItem, m_num));
}

engine::Routine FusionPanel::Fuse(int itemId, int count) {
    fusing_ = true;
    if (engine::Button* b = m_fusionBtn.Get()) b->SetInteractable(false);
    if (engine::GameObject* e = m_fusionEffect.Get()) e->SetActive(true);
    co_await engine::WaitForSeconds{kFusionTime};
    // Cleared before SetFlusion, because RefreshtFlusion keeps the button off while it is set.
    fusing_ = false;
    if (engine::Button* b = m_fusionBtn.Get()) b->SetInteractable(true);
    if (engine::GameObject* e = m_fusionEffect.Get()) e->SetActive(false);
    std::vector<std::any> args{std::any(itemId), std::any(static_cast<int>(ChestType::Fusion)), std::any(count)};
    UIManager::Instance().Show<GetPanel>(8, true, true, false, std::any(std::move(args)));
    // The pieces held have changed, so the largest count is worked out again, the count returns to
    // 1 and the button gets its final state.
    SetFlusion();
}

void FusionPanel::RedHotCheck() {
    // All hints go off first, so one without a matching page stays off.
    for (auto& r : m_redhots)
        if (engine::GameObject* g = r.Get()) g->SetActive(false);
    for (std::size_t i = 0; i < m_itmes.size() && i < m_redhots.size(); ++i) {
        const auto& ids = m_itmes[i].items;
        const bool any = std::any_of(ids.begin(), ids.end(), [](int id) { return CanFuse(Row(id)); });
        if (engine::GameObject* g = m_redhots[i].Get()) g->SetActive(any);
    }
}

void FusionPanel::OnEnable() {
    BaseUI::OnEnable();
    MsgCenter::Instance().RegisterObserver(MsgType::ItemChange, EventListenerDelegate::Bind<&FusionPanel::OnMsg>(this));
}

void FusionPanel::OnDisable() {
    if (MsgCenter::HasInstance())
        MsgCenter::Instance().RemoveObserver(MsgType::ItemChange, EventListenerDelegate::Bind<&FusionPanel::OnMsg>(this));
    // A hidden panel's routine stops with it: leave the button usable for the next showing.
    fusing_ = false;
    // The routine that would have switched the effect off does not resume, so it is done here.
    if (engine::GameObject* e = m_fusionEffect.Get()) e->SetActive(false);
    BaseUI::OnDisable();
}

void FusionPanel::OnMsg(MsgType, const MsgArgs& args) {
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int32_t>(&args[0]);
    if (id)
        for (auto& r : m_itemsShow)
            if (FusionPanelItem* c = r.Get(); c && c->itemId() == *id) c->Show();
    // Runs for every message, even one without an id: more of a piece can make a product with a
    // different id fusible.
    RedHotCheck();
}
