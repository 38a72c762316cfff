/*
 * Runs the shop screen: fills tabs with cells from config rows, repaints them from the player's
 * diamonds, keys and saved flags, and turns purchases into granted items. A cell keeps its row and
 * a callback; a press goes through the cell's OnBuy and hands the row id to the panel, which
 * grants the goods, shows the totals and refreshes. Selecting a tab builds its cells the first
 * time, before anything is painted. Chest openings run from OnBuyBox through a timer to
 * FinishOpening, sharing the pending record and the timer id. DiamondChange and ItemChange
 * messages bring open cells and chests up to date.
 */
#include "meta/ShopPanel.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "data/ConfigMgr.h"
#include "data/ConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/log/Log.h"
#include "framework/text/TextFormat.h"
#include "framework/time/Timer.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "meta/AdPlusShopGift.h"
#include "meta/RebornPanel.h"
#include "meta/ShopPanelItem.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"
#include "screens/GetPanel.h"
#include "screens/PanelArgs.h"
#include "screens/ScreenKit.h"
#include "screens/UpgradePanel.h"

using DezureduzE::ConfigMgr;
using DezureduzE::RebornConfig;
using DezureduzE::StoreConfig;

namespace {

// Item ids that gift rows of kind 6 and 7 add on top of their config row, five of each.
constexpr std::int32_t kSilverKey = 304;
constexpr std::int32_t kGoldKey = 305;

// GetPanel gets one boxed vector: the totals by item id first, then the chest type as a plain int.
// std::any is matched by exact type, so the cast has to stay.
void ShowGrant(const std::map<std::int32_t, std::int32_t>& totals) {
    std::vector<std::any> args{std::any(totals), std::any(static_cast<int>(ChestType::Shop))};
    UIManager::Instance().Show<GetPanel>(8, true, true, false, std::any(std::move(args)));
}

// Reads the digits at the start of the text and gives 0 for empty, non-numeric or out-of-range
// input. "304" gives 304, "12ab" gives 12, and "ab" gives 0. Store rows keep an item id as text in
// productID, which is why this is needed.
int ToInt(const std::string& s) {
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() ? v : 0;
}

// One cell copied from the template for every store row of the type, granting its row when bought.
template <class Cell>
void StoreCells(const engine::Ref<engine::GameObject>& cellTemplate, int type, std::vector<engine::Ref<Cell>>& cells,
                engine::Ref<ShopPanel> shop) {
    engine::GameObject* tpl = cellTemplate.Get();
    if (!tpl) return;
    auto& cfgs = ConfigMgr::Instance();
    // Row ids are taken to run from 1 up to the row count; an id without a row is skipped.
    const int n = cfgs.GetConfigSize<StoreConfig>();
    for (int id = 1; id <= n; ++id) {
        const StoreConfig* row = cfgs.GetConfig<StoreConfig>(id);
        if (!row || row->type() != type) continue;
        engine::GameObject* go = engine::Object::Instantiate(*tpl, tpl->transform().parent());
        auto* cell = go->GetComponent<Cell>();
        if (!cell) continue;
        // The callback finds the panel through its Ref at the moment of the press, so a cell that
        // outlives the panel does nothing. Only the row id travels; OnGiveAward looks the row up
        // again.
        cell->Init(row, [shop](int buyId) {
            if (ShopPanel* p = shop.Get()) p->OnGiveAward(buyId);
        });
        cells.emplace_back(cell);
    }
}

void Listen(MsgType type, const EventListenerDelegate& d) { MsgCenter::Instance().RegisterObserver(type, d, 0); }
// The bus is touched only if it exists, because objects can be disabled while the program is
// shutting down. The delegate has to match the one given to Listen, or the observer stays
// registered.
void Unlisten(MsgType type, const EventListenerDelegate& d) {
    if (MsgCenter::HasInstance()) MsgCenter::Instance().RemoveObserver(type, d);
}

}  // namespace

// ---- reborn bonus cell

void ShopPanelBuffItem::Init(const RebornConfig* cfg, std::function<void(int)> callback) {
    // A null row is accepted: icon and name become blank, Refresh returns at once, and the cell is
    // still activated.
    config = cfg;
    onBuyCallback = std::move(callback);
    if (engine::Image* i = iconImage.Get()) i->SetSprite(cfg ? cfg->icon() : std::string());
    if (engine::Text* t = nameText.Get()) t->SetText(cfg ? ScreenKit::Text(cfg->title()) : std::string());
    Refresh();
    gameObject().SetActive(true);
}

// The level owned is also the index of the next level to buy. With attribute {500, 1000} and
// diamond {10, 20}, level 0 offers a price of 10, level 1 a price of 20, and level 2 is the
// maximum, with no button.
void ShopPanelBuffItem::Refresh() {
    if (!config) return;
    const int L = PlayerData::Instance().GetRebornLevel(config->id());
    const auto& attr = config->attribute();
    const auto& price = config->diamond();
    const int M = static_cast<int>(attr.size());
    const std::string D = ScreenKit::Text(config->tips());
    engine::Button* b = buyBtn.Get();
    if (b) b->gameObject().SetActive(true);
    // Attributes are stored in hundredths, so 500 is shown as 5. An index outside the list gives
    // 0, which covers value(-1) when a row has no levels at all.
    auto value = [&](int i) { return i >= 0 && i < M ? static_cast<float>(attr[static_cast<std::size_t>(i)]) / 100.0f : 0.0f; };
    const int d = PlayerData::Instance().GetDiamond();
    // Both lists must still have an entry at this level; a price list shorter than the attributes
    // ends the sale early instead of reading past its end.
    if (L < M && L < static_cast<int>(price.size())) {
        if (engine::Text* t = levelText.Get()) t->SetText(L == 0 ? ScreenKit::Text(158) : TextFormat::Format("Lv.{0}", L));
        // At level 0 the text previews the first level's value. From level 1 on it shows the value
        // already owned, one index below the level being sold.
        if (engine::Text* t = tipsText.Get()) t->SetText(TextFormat::Format(D, value(L == 0 ? 0 : L - 1)));
        const int p = price[static_cast<std::size_t>(L)];
        if (engine::Text* t = buyCount.Get()) t->SetText(std::to_string(p));
        if (b) b->SetInteractable(d >= p);
    } else {
        if (engine::Text* t = levelText.Get()) t->SetText(ScreenKit::Text(143));
        if (engine::Text* t = tipsText.Get()) t->SetText(TextFormat::Format(D, value(L - 1)));
        if (b) b->gameObject().SetActive(false);
    }
}

// Takes no payment here. The id goes to the panel's OnBuyBuff, which leaves the purchase to
// RebornRules::BuyLevel.
void ShopPanelBuffItem::OnBuy() {
    if (config && onBuyCallback) onBuyCallback(config->id());
}

// The delegate is bound to this object, so OnDisable has to remove exactly the same binding;
// otherwise the bus would go on calling a disabled cell.
void ShopPanelBuffItem::OnEnable() { Listen(MsgType::DiamondChange, EventListenerDelegate::Bind<&ShopPanelBuffItem::OnDiamond>(this)); }
void ShopPanelBuffItem::OnDisable() { Unlisten(MsgType::DiamondChange, EventListenerDelegate::Bind<&ShopPanelBuffItem::OnDiamond>(this)); }

// Replaces references copied from the template with the clone's own parts. A new Ref field needs a
// line here too, or clones would write into the template. buyBtn has to be mapped before Rebind,
// so that the handler lands on the clone's button.
void ShopPanelBuffItem::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    iconImage = map.Map(iconImage);
    levelText = map.Map(levelText);
    nameText = map.Map(nameText);
    tipsText = map.Map(tipsText);
    buyCount = map.Map(buyCount);
    buyBtn = map.Map(buyBtn);
    ScreenKit::Rebind(buyBtn, this, [](ShopPanelBuffItem& i) { i.OnBuy(); });
}

// ---- diamond box cell

void ShopPanelBoxItem::Init(const StoreConfig* cfg, std::function<void(int)> callback) {
    config = cfg;
    onBuyCallback = std::move(callback);
    // Without a row the cell stops here, before it is activated. The config is stored first
    // because RefreshBuyBtn reads it.
    if (!cfg) return;
    if (engine::Image* i = iconImage.Get()) i->SetSprite(cfg->icon());
    if (engine::Text* t = nameText.Get()) t->SetText(ScreenKit::Text(cfg->name()));
    if (engine::Text* t = tipsText.Get()) t->SetText(ScreenKit::Text(cfg->tips()));
    RefreshBuyBtn();
    if (engine::Text* t = buyCount.Get()) t->SetText(TextFormat::ToString(cfg->money()));
    gameObject().SetActive(true);
}

void ShopPanelBoxItem::RefreshBuyBtn() {
    if (!config) return;
    // Only rows with firstDouble set touch the double mark; others leave it as the template has
    // it. The mark shows until the product's first purchase has been recorded.
    if (config->firstDouble() == 1)
        if (engine::GameObject* r = reward2xTrans.Get())
            r->SetActive(!config->productID().empty() && PlayerData::Instance().GetShopIsFirst(config->productID()) == 0);
    if (engine::Button* b = buyBtn.Get())
        b->SetInteractable(PlayerData::Instance().GetDiamond() >= static_cast<int>(config->money()));
}

void ShopPanelBoxItem::OnBuy() {
    if (!config) return;
    // Payment comes before the grant. On false, Pay has already shown its toast, so there is
    // nothing left to do.
    if (!ShopPrice::Pay(static_cast<std::int32_t>(std::lround(config->money())))) return;
    if (onBuyCallback) onBuyCallback(config->id());
    // Sent after the grant, so that listeners repaint with both the new balance and the recorded
    // first purchase.
    MsgCenter::Instance().SendMsg(MsgType::DiamondChange);
}

void ShopPanelBoxItem::OnShowTips() {
    if (!config) return;
    std::vector<std::any> args{std::any(static_cast<int>(config->id()))};
    UIManager::Instance().Show<ShopTipsPanel>(4, true, true, true, std::any(std::move(args)));
}

void ShopPanelBoxItem::OnEnable() { Listen(MsgType::DiamondChange, EventListenerDelegate::Bind<&ShopPanelBoxItem::OnDiamond>(this)); }
void ShopPanelBoxItem::OnDisable() { Unlisten(MsgType::DiamondChange, EventListenerDelegate::Bind<&ShopPanelBoxItem::OnDiamond>(this)); }

void ShopPanelBoxItem::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    iconImage = map.Map(iconImage);
    nameText = map.Map(nameText);
    tipsText = map.Map(tipsText);
    buyCount = map.Map(buyCount);
    reward2xTrans = map.Map(reward2xTrans);
    buyBtn = map.Map(buyBtn);
    ScreenKit::Rebind(buyBtn, this, [](ShopPanelBoxItem& i) { i.OnBuy(); });
    // The Info button isn't a field, so it is found by name under the clone's own transform and
    // needs no mapping.
    if (engine::Transform* t = transform().Find("Info"))
        ScreenKit::Rebind(engine::Ref<engine::Button>(t->gameObject().GetComponent<engine::Button>()), this,
                          [](ShopPanelBoxItem& i) { i.OnShowTips(); });
}

// ---- gift and subscription rows

void ShopPanelGiftBagItem::Init() { m_config = ConfigMgr::Instance().GetConfig<StoreConfig>(m_configID); }

// Sets the row up again for its kind on every call. Handlers are cleared before one is added,
// since otherwise each refresh would add another and a single press would run several times.
void ShopPanelGiftBagItem::Refresh() {
    engine::Button* b = m_buyBtn.Get();
    engine::Text* info = m_buyInfo.Get();
    PlayerData& pd = PlayerData::Instance();
    engine::Ref<ShopPanelGiftBagItem> self(this);
    auto bind = [&](void (ShopPanelGiftBagItem::*fn)()) {
        if (b) b->onClick.Add([self, fn] {
                if (ShopPanelGiftBagItem* r = self.Get()) (r->*fn)();
            });
    };
    if (IsSubs() || (m_itemType >= 5 && m_itemType <= 7)) {
        if (b) b->onClick.Clear();
    }
    // Subscription rows start visible with a dead button. The cases below switch the button on for
    // kinds 8 and 9, hide kind 10, and leave kind 11 disabled.
    if (IsSubs()) {
        if (b) b->SetInteractable(false);
        gameObject().SetActive(true);
    }
    switch (m_itemType) {
        case 5:
            if (info) info->SetText(ScreenKit::Text(1970));
            if (b) b->SetInteractable(true);
            bind(&ShopPanelGiftBagItem::OnSkip);
            break;
        case 6:
        case 7: {
            // Kinds 6 and 7 each have their own daily flag. Once it is set, the label changes, the
            // button goes dead and no handler is attached.
            const bool taken = m_itemType == 6 ? pd.GetShopWeekDaily() : pd.GetShopMonthDaily();
            if (info) info->SetText(ScreenKit::Text(taken ? 1919 : 1918));
            if (b) b->SetInteractable(!taken);
            if (!taken) bind(&ShopPanelGiftBagItem::OnWeekOrMonthDaily);
            break;
        }
        case 8:
        case 9: {
            // Kinds 8 and 9 read the same counter, so claiming either one marks both as taken.
            const bool taken = pd.GetSusbDungeonTimes() != 0;
            if (info) info->SetText(ScreenKit::Text(taken ? 1919 : 1918));
            if (b) b->SetInteractable(!taken);
            if (!taken) bind(&ShopPanelGiftBagItem::OnSubsDaily);
            break;
        }
        case 10: gameObject().SetActive(false); break;
        case 11:
            if (info) info->SetText(ScreenKit::Text(1916));
            break;
        case 15:
            if (AdPlusShopGift* a = m_adPlus.Get()) {
                a->Init(true);
                // Assigned rather than added, so repeated refreshes replace this callback and
                // never stack it.
                a->onBuyCallback = [self] {
                    if (ShopPanelGiftBagItem* r = self.Get()) r->OnGiveAward();
                };
            }
            break;
        default: break;
    }
}

// Kind 5 grants nothing: it closes the shop and opens UpgradePanel in its place.
void ShopPanelGiftBagItem::OnSkip() {
    UIManager::Instance().Hide("ShopPanel");
    UIManager::Instance().Show<UpgradePanel>(4, true, true, true);
}

void ShopPanelGiftBagItem::OnWeekOrMonthDaily() {
    PlayerData& pd = PlayerData::Instance();
    // Once a day, however the press arrives.
    if ((m_itemType == 6 && pd.GetShopWeekDaily()) || (m_itemType == 7 && pd.GetShopMonthDaily())) return;
    // OnGiveAward sets the daily flag itself, so the refresh that follows already paints the row
    // as taken.
    OnGiveAward();
    Refresh();
    MsgCenter::Instance().SendMsg(MsgType::FlyGold, MsgArgs{std::any(2)});
}

void ShopPanelGiftBagItem::OnSubsDaily() {
    PlayerData& pd = PlayerData::Instance();
    if (pd.GetSusbDungeonTimes() != 0) return;
    // Kind 9 stores 2, sets the award and adds one of item 235; kind 8 only stores 1. Any value
    // other than 0 closes both rows until the counter is back at 0.
    if (m_itemType == 9) {
        pd.SetSusbDungeonTimes(2);
        pd.SetSusbDungeonAward(1.0f);
        ItemHelp::Instance().AddItemNum(235, 1, true);
    } else if (m_itemType == 8) {
        pd.SetSusbDungeonTimes(1);
    }
    Refresh();
}

void ShopPanelGiftBagItem::OnGiveAward() {
    std::vector<std::pair<std::int32_t, std::int32_t>> table;
    PlayerData& pd = PlayerData::Instance();
    // The flags are set before any item is given, so a repaint or another press during the grant
    // already finds the day used.
    if (m_itemType == 6) pd.SetShopWeekDaily(true);
    if (m_itemType == 7) pd.SetShopMonthDaily(true);
    if (m_itemType == 6 || m_itemType == 7) {
        table.emplace_back(kSilverKey, 5);
        table.emplace_back(kGoldKey, 5);
    }
    // Ids and counts are paired by index and the shorter list ends the loop: ids {7, 8, 9} with
    // counts {10, 20} give 10 of 7 and 20 of 8. With no config row only the fixed keys remain.
    if (m_config)
        for (std::size_t i = 0; i < m_config->itemID().size() && i < m_config->num().size(); ++i)
            table.emplace_back(m_config->itemID()[i], m_config->num()[i]);
    std::map<std::int32_t, std::int32_t> totals;
    // Entries are granted one by one but shown merged. If a kind 6 row's config also holds 3 of
    // item 304, UseItem runs with 5 and then 3, and the panel shows 8. A positive count gives
    // items; the chest payment passes a negative one.
    for (const auto& [id, n] : table) {
        ItemHelp::Instance().UseItem(id, n, OutPutChannel::ShopBuy, true);
        totals[id] += n;
    }
    ShowGrant(totals);
    Refresh();
}

void ShopPanelGiftBagItem::OnShowTips() {
    std::vector<std::any> args{std::any(m_configID)};
    UIManager::Instance().Show<ShopTipsPanel>(4, true, true, true, std::any(std::move(args)));
}

// ---- description pop-up

void ShopTipsPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    id = PanelArgs::Int(arg, 0);
    // Looked up on every show, because the same panel can be opened for a different row each time.
    cfg = ConfigMgr::Instance().GetConfig<StoreConfig>(id);
    Refresh();
}

// A missing row blanks both texts, so the previous row's description doesn't linger.
void ShopTipsPanel::Refresh() {
    if (engine::Text* t = titleText.Get()) t->SetText(cfg ? ScreenKit::Text(cfg->name()) : std::string());
    if (engine::Text* t = tipsText.Get()) t->SetText(cfg ? ScreenKit::Text(cfg->info()) : std::string());
}

// ---- shop

void ShopPanel::OnCreate(const std::any& arg) {
    BaseUI::OnCreate(arg);
    // A chest's row is the type 12 row whose productID is the chest's key id written as text. The
    // row's address is kept, so the config rows have to outlive the panel. A chest with no match
    // keeps a null cfg and OnBuyBox refuses it.
    for (const StoreConfig& row : ConfigMgr::Instance().GetAllConfig<StoreConfig>()) {
        if (row.type() != 12) continue;
        if (row.productID() == std::to_string(silveryBox.keyId)) silveryBox.cfg = &row;
        if (row.productID() == std::to_string(goldBox.keyId)) goldBox.cfg = &row;
    }
    engine::Ref<ShopPanel> self(this);
    // Each chest has four buttons, one for each mix of currency and single or ten opening. They
    // share one handler that differs only in the captured values.
    auto bind = [&](engine::Ref<engine::Button>& b, int type, bool dmd, bool ten) {
        if (engine::Button* btn = b.Get())
            btn->onClick.Add([self, type, dmd, ten] {
                if (ShopPanel* p = self.Get()) p->OnBuyBox(type, dmd, ten);
            });
    };
    // ChestOf returns a chest for 1 and 2 only, so the dereference below relies on this list.
    for (int type : {1, 2}) {
        Chest& c = *ChestOf(type);
        bind(c.buyBtn, type, false, false);
        bind(c.dmdBuyBtn, type, true, false);
        bind(c.tenBuyBtn, type, false, true);
        bind(c.dmd10BuyBtn, type, true, true);
        // The diamond prices are written once here; key costs are rewritten by RefreshChest.
        if (engine::Text* t = c.dmdBuyText.Get()) t->SetText(std::to_string(c.dmdCost));
        if (engine::Text* t = c.dmd10BuyText.Get()) t->SetText(std::to_string(c.dmd10Cost));
    }
    Selected(static_cast<int>(ShopType::GiftBag));
}

void ShopPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    // Asks LateUpdate to write the balance, which may have changed while the shop was closed.
    isRefreshDiamond = true;
    int tab = currentSelect == ShopType::None ? 0 : static_cast<int>(currentSelect);
    // A boxed int picks the tab. The pointer form of any_cast gives null for an empty or
    // differently typed argument, and then the last selected tab is kept.
    if (const auto* t = std::any_cast<int>(&arg)) tab = *t;
    Selected(tab);
}

void ShopPanel::OnEnable() {
    Listen(MsgType::DiamondChange, EventListenerDelegate::Bind<&ShopPanel::OnDiamond>(this));
    Listen(MsgType::ItemChange, EventListenerDelegate::Bind<&ShopPanel::OnItem>(this));
}

void ShopPanel::OnDisable() {
    Unlisten(MsgType::DiamondChange, EventListenerDelegate::Bind<&ShopPanel::OnDiamond>(this));
    Unlisten(MsgType::ItemChange, EventListenerDelegate::Bind<&ShopPanel::OnItem>(this));
    // Leaving the screen during the animation drops the opening. Payment comes only at the end, so
    // nothing has been spent.
    CancelOpening();
}

void ShopPanel::OnDiamond(MsgType, const MsgArgs&) {
    // The balance label is only flagged here, so several changes in one frame cost one text
    // update, while the cells refresh at once.
    isRefreshDiamond = true;
    Refresh();
}

void ShopPanel::Selected(int type) {
    // Anything outside 0 to 4 falls back to the gift tab; None is a marker and not a tab.
    if (type < 0 || type >= static_cast<int>(ShopType::None)) type = static_cast<int>(ShopType::GiftBag);
    currentSelect = static_cast<ShopType>(type);
    PlayerData& pd = PlayerData::Instance();
    for (std::size_t i = 0; i < headerBtns.size(); ++i) {
        engine::Transform* h = headerBtns[i].Get();
        if (!h) continue;
        const bool on = static_cast<int>(i) == type;
        if (engine::Transform* e = h->Find("Enable")) e->gameObject().SetActive(on);
        if (engine::Transform* d = h->Find("Disable")) d->gameObject().SetActive(!on);
        if (engine::Transform* dot = h->Find("Red Dot")) {
            // The selected tab is marked as seen before its dot is read on the next line, so its
            // own dot goes out right away.
            if (on) pd.SetRedDot4Shop(static_cast<int>(i), 1);
            dot->gameObject().SetActive(pd.GetRedDot4Shop(static_cast<int>(i)) == 0);
        }
    }
    // Has to follow the currentSelect assignment, which InitItems reads, and come before Refresh,
    // which paints the new cells.
    InitItems();
    for (std::size_t i = 0; i < scrollViews.size(); ++i)
        if (engine::Transform* v = scrollViews[i].Get()) v->gameObject().SetActive(static_cast<int>(i) == type);
    Refresh();
}

// Finds the tab by comparing transforms, so headerBtns must be in ShopType order. A null or
// unlisted button leads to the Shop tab.
void ShopPanel::OnHeaderTap(engine::Button* button) {
    for (std::size_t i = 0; i < headerBtns.size(); ++i)
        if (button && headerBtns[i].Get() == &button->transform()) {
            Selected(static_cast<int>(i));
            return;
        }
    Selected(static_cast<int>(ShopType::Shop));
}

void ShopPanel::InitItems() {
    // One bit for each tab already built. GiftBag sets 1 and Shop sets 1 << 3 = 8, so after both
    // the flag is 9 and neither is built again.
    const int bit = 1 << static_cast<int>(currentSelect);
    if (initFlag & bit) return;
    // Read before the bit is added, since afterwards the flag can't be 0.
    const bool first = initFlag == 0;
    initFlag |= bit;
    engine::Ref<ShopPanel> self(this);
    if (currentSelect == ShopType::Shop) {
        auto& cfgs = ConfigMgr::Instance();
        if (engine::GameObject* tpl = cellTemplate_BUFF.Get()) {
            const int n = cfgs.GetConfigSize<RebornConfig>();
            for (int id = 1; id <= n; ++id) {
                engine::GameObject* go = engine::Object::Instantiate(*tpl, tpl->transform().parent());
                auto* cell = go->GetComponent<ShopPanelBuffItem>();
                if (!cell) continue;
                cell->Init(cfgs.GetConfig<RebornConfig>(id), [self](int buyId) {
                    if (ShopPanel* p = self.Get()) p->OnBuyBuff(buyId);
                });
                mCells_BUFF.emplace_back(cell);
            }
        }
        StoreCells(cellTemplate_BOX, 2, mCells_BOX, self);
    }
    // The diamond page: the advert offers.
    if (currentSelect == ShopType::Diamond) StoreCells(cellTemplate_ITEM, 1, mCells_ITEM, self);
    // Gift and subscription rows are placed in the scene, not cloned. Both lists are prepared on
    // the first build, whichever tab it is for, because Refresh walks both from then on.
    if (first) {
        for (auto& r : giftBagItems)
            if (ShopPanelGiftBagItem* g = r.Get()) {
                g->Init();
                g->gameObject().SetActive(true);
            }
        for (auto& r : subsItems)
            if (ShopPanelGiftBagItem* g = r.Get()) {
                g->Init();
                g->gameObject().SetActive(true);
            }
    }
}

void ShopPanel::RefreshChest(Chest& c) {
    ItemHelp& items = ItemHelp::Instance();
    if (engine::Text* t = c.costText.Get()) t->SetText(std::to_string(c.key_cost));
    if (engine::Text* t = c.tenCostText.Get()) t->SetText(std::to_string(c.key_10cost));
    if (engine::Text* t = c.stockText.Get()) t->SetText(std::to_string(c.cfg ? items.GetItemNum(ToInt(c.cfg->productID())) : 0));
    const int k = items.GetItemNum(c.keyId);
    const int d = PlayerData::Instance().GetDiamond();
    // The key button and the diamond button take turns. With 3 keys and costs of 1 and 10, the
    // single opening is offered for a key and the ten opening for diamonds.
    if (engine::Button* b = c.buyBtn.Get()) b->gameObject().SetActive(k >= c.key_cost);
    if (engine::Button* b = c.dmdBuyBtn.Get()) {
        b->gameObject().SetActive(k < c.key_cost);
        b->SetInteractable(d >= c.dmdCost && !Opening());
    }
    if (engine::Button* b = c.tenBuyBtn.Get()) b->gameObject().SetActive(k >= c.key_10cost);
    if (engine::Button* b = c.dmd10BuyBtn.Get()) {
        b->gameObject().SetActive(k < c.key_10cost);
        b->SetInteractable(d >= c.dmd10Cost && !Opening());
    }
    if (engine::Button* b = c.buyBtn.Get()) b->SetInteractable(!Opening());
    if (engine::Button* b = c.tenBuyBtn.Get()) b->SetInteractable(!Opening());
}

// Repaints all tabs built so far, not just the visible one. Lists of unbuilt tabs are empty, and
// cells that no longer exist are skipped through their Refs.
void ShopPanel::Refresh() {
    for (auto& r : mCells_BUFF)
        if (ShopPanelBuffItem* c = r.Get()) c->Refresh();
    for (auto& r : mCells_BOX)
        if (ShopPanelBoxItem* c = r.Get()) c->RefreshBuyBtn();
    for (auto& r : mCells_ITEM)
        if (ShopPanelItem* c = r.Get()) {
            c->RefreshBuyBtn();
            // The saved advert counts (renewed by the daily reset) are the truth.
            if (ShopButton* b = c->adBuyBtn.Get(); b && b->gameObject().activeSelf()) b->OnInit();
        }
    for (auto& r : giftBagItems)
        if (ShopPanelGiftBagItem* g = r.Get()) g->Refresh();
    for (auto& r : subsItems)
        if (ShopPanelGiftBagItem* g = r.Get()) g->Refresh();
    RefreshChest(silveryBox);
    RefreshChest(goldBox);
}

void ShopPanel::LateUpdate() {
    if (!isRefreshDiamond) return;
    isRefreshDiamond = false;
    if (engine::Text* t = diamond.Get()) t->SetText(std::to_string(PlayerData::Instance().GetDiamond()));
}

// Only compares, spends nothing, and reports the price through openBoxCost. An unknown type
// reports a cost of 0 and true, so callers must reject such types themselves, as OnBuyBox does
// beforehand.
bool ShopPanel::CheckCanBuyBox(int type, bool useDiamond, bool is10, int& openBoxCost) {
    Chest* c = ChestOf(type);
    if (!c) {
        openBoxCost = 0;
        return true;
    }
    openBoxCost = useDiamond ? (is10 ? c->dmd10Cost : c->dmdCost) : (is10 ? c->key_10cost : c->key_cost);
    const int have = useDiamond ? PlayerData::Instance().GetDiamond() : ItemHelp::Instance().GetItemNum(c->keyId);
    return have >= openBoxCost;
}

void ShopPanel::ShowIdle(bool on) {
    if (engine::GameObject* g = silveryBox.particle.Get()) g->SetActive(on);
    if (engine::GameObject* g = goldBox.particle.Get()) g->SetActive(on);
}

void ShopPanel::OnBuyBox(int type, bool useDiamond, bool is10) {
    // One opening at a time: a press during the animation does nothing.
    if (Opening()) return;
    Chest* c = ChestOf(type);
    if (!c || !c->cfg) return;
    int cost = 0;
    if (!CheckCanBuyBox(type, useDiamond, is10, cost)) return;
    // Freezes the choice, price, key id and row at the moment of the press, so FinishOpening works
    // from what the player agreed to.
    opening_ = Pending{type, useDiamond, is10, cost, ToInt(c->cfg->productID()), c->cfg};
    ShowIdle(false);
    if (engine::GameObject* g = openBoxNode.Get()) g->SetActive(true);
    if (engine::GameObject* g = openGoldBox.Get()) g->SetActive(type == 2);
    if (engine::GameObject* g = openSilveryBox.Get()) g->SetActive(type == 1);
    engine::Ref<ShopPanel> self(this);
    // A non-zero timer id is what Opening() tests. It has to be stored before the Refresh below,
    // which disables the chest buttons for the length of the animation.
    timerID = Timer::Instance().AddTimer(showDuration, [self] {
        if (ShopPanel* p = self.Get()) p->FinishOpening();
    });
    Refresh();
}

void ShopPanel::FinishOpening() {
    // Cleared first, so Opening() is false for the refreshes below and the buttons come back.
    timerID = 0;
    if (engine::GameObject* g = openBoxNode.Get()) g->SetActive(false);
    if (engine::GameObject* g = openSilveryBox.Get()) g->SetActive(false);
    if (engine::GameObject* g = openGoldBox.Get()) g->SetActive(false);
    ShowIdle(true);
    // Copied and reset before paying, because the messages and panels that follow can call back
    // into this panel.
    const Pending o = opening_;
    opening_ = {};
    // Paid now, at the end of the animation; granted only when the payment went through.
    bool paid = false;
    if (o.useDiamond) {
        // The balance is checked again because diamonds may have been spent during the animation,
        // and the change counts only if it reports being applied.
        paid = PlayerData::Instance().GetDiamond() >= o.cost && PlayerData::Instance().ChangeDiamond(-o.cost).Applied();
        if (paid) MsgCenter::Instance().SendMsg(MsgType::DiamondChange);
    } else if (ItemHelp::Instance().GetItemNum(o.keyId) >= o.cost) {
        // The negative count takes the keys away.
        ItemHelp::Instance().UseItem(o.keyId, -o.cost, OutPutChannel::None, false);
        MsgCenter::Instance().SendMsg(MsgType::ItemChange, MsgArgs{std::any(o.keyId)});
        paid = true;
    }
    if (!paid || !o.row) {
        Log::Waring("开箱支付失败");
        Toast::Show(o.useDiamond ? ScreenKit::Text(152) : std::string(ScreenKit::Text(2636)));
        // The buttons were disabled for the animation, and this path skips OnGiveAward, whose own
        // Refresh would have restored them.
        Refresh();
        return;
    }
    Log::Info("开箱: 宝箱 " + std::to_string(o.type) + (o.useDiamond ? " 钻石 " : " 钥匙 ") + std::to_string(o.cost));
    // The opening is counted and granted before the task event goes out, so its listeners see the
    // final state.
    PlayerData::Instance().SetOpenBoxCount(o.type, o.is10 ? 10 : 1);
    OnGiveAward(o.row->id(), o.is10);
    MsgCenter::Instance().SendMsg(MsgType::TaskEvent, MsgArgs{std::any(TaskType::OpenBox)});
}

void ShopPanel::CancelOpening() {
    if (!Opening()) return;
    // Stops the timer first, so that FinishOpening doesn't run for an opening that has been
    // dropped.
    if (Timer::HasInstance()) Timer::Instance().RemoveTimer(timerID);
    timerID = 0;
    opening_ = {};
    if (engine::GameObject* g = openBoxNode.Get()) g->SetActive(false);
    if (engine::GameObject* g = openSilveryBox.Get()) g->SetActive(false);
    if (engine::GameObject* g = openGoldBox.Get()) g->SetActive(false);
    ShowIdle(true);
}

void ShopPanel::OnGiveAward(int buyId, bool is10) {
    const StoreConfig* row = ConfigMgr::Instance().GetConfig<StoreConfig>(buyId);
    // Both lists are read at index 0 below, so a row with either one empty is refused before
    // anything is granted.
    if (!row || row->itemID().empty() || row->num().empty()) {
        Log::Error("商店配置不存在:" + std::to_string(buyId));
        return;
    }
    // Type 1 rows without a product id are the advert offers and are booked under their own
    // channel.
    const OutPutChannel channel = row->type() == 1 && row->productID().empty() ? OutPutChannel::ShopAD : OutPutChannel::ShopBuy;
    PlayerData& pd = PlayerData::Instance();
    ItemHelp& items = ItemHelp::Instance();
    lastGrant_.clear();
    // Exactly one probability entry means a fixed grant of the first item; otherwise items are
    // rolled.
    if (row->Prob().size() == 1) {
        std::int32_t count = row->num()[0];
        if (row->firstDouble() == 1 && pd.GetShopIsFirst(row->productID()) == 0) {
            // Doubled in 64 bits and then capped, so a large count can't overflow: 60 becomes 120,
            // while 1500000000 becomes 2147483647. Recording the product id afterwards makes the
            // doubling happen once per product.
            count = static_cast<std::int32_t>(std::min<std::int64_t>(2LL * count, std::numeric_limits<std::int32_t>::max()));
            pd.SetShopIsFirst(row->productID());
        }
        items.UseItem(row->itemID()[0], count, channel, true);
        lastGrant_[row->itemID()[0]] += count;
    } else {
        // num[0] is the number of rolls in one opening, so with 3 a ten opening makes 30 rolls.
        const int openings = is10 ? 10 : 1;
        const std::int32_t one = 1;
        std::vector<std::int32_t> ones(row->itemID().size(), 1);
        for (int i = 0; i < openings; ++i)
            for (int d = 0; d < row->num()[0]; ++d) {
                // The starting values are ones the check below rejects, so a roll that fills in
                // neither grants nothing.
                std::int32_t id = -1, n = 0;
                items.RollItemAutoExchange(row->Prob(), row->itemID(), ones, one, 0, id, n);
                if (id <= 0 || n <= 0) continue;
                items.UseItem(id, 1, channel, true);
                lastGrant_[id] += 1;
            }
    }
    ShowGrant(lastGrant_);
    Refresh();
}

void ShopPanel::OnBuyBuff(int buyId) {
    // A refused purchase leaves the cells untouched. After a successful one they repaint, since
    // each price depends on the new level.
    if (!RebornRules::BuyLevel(buyId)) return;
    for (auto& r : mCells_BUFF)
        if (ShopPanelBuffItem* c = r.Get()) c->Refresh();
}
