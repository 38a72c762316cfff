/*
 * Builds the hero roster and keeps it current. HeroPanel makes pages and cards once, refreshes and
 * sorts them in OnShow, and turns most bus messages into bits of checkFlag that LateUpdate works
 * off once a frame. A HeroItem holds its hero's shared record and draws one of three states: dead,
 * owned or locked. HeroPanel::Update slides the scroll towards move_target unless a drag is
 * running or the slide has ended. A card must be refreshed before CheckDiamond and CheckHotDot,
 * which rely on the revive price and star-up flag stored in it.
 */
#include "screens/HeroPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/ConfigMgr.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/text/TextFormat.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "player/HeroDataManager.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"
#include "screens/HeroStar.h"
#include "screens/HeroViews.h"
#include "screens/QualityIcon.h"
#include "screens/ScreenKit.h"
#include "screens/ScreenWidgets.h"

using ScreenWidgets::SetActive;
using ScreenWidgets::SetPressable;
using ScreenWidgets::SetText;

namespace {

// OnEnable and OnDisable both walk this one list, so a type added here is registered and removed
// in step; OnMsg must then handle it too.
const MsgType kPanelMsgs[] = {MsgType::DiamondChange, MsgType::HeroDead,    MsgType::GoldChange,
                              MsgType::UpHeroStar,    MsgType::UpHeroLevel, MsgType::UnlockHero};

using HeroViews::ItemCount;

}  // namespace

// ---- HeroItem --------------------------------------------------------------------------------

bool HeroItem::is_unlock() const { return m_hero && m_hero->isUnlock; }
int HeroItem::star() const { return m_hero ? m_hero->star : 0; }

void HeroItem::Init(int heroId) {
    m_heroID = heroId;
    m_cfg = GameDataHelp::Instance().GetHeroConfig(heroId);
    m_hero = HeroDataManager::Instance().GetHero(heroId);
    if (m_cfg) {
        SetText(item_name, ScreenKit::Text(m_cfg->name()));
        if (engine::Image* t = type.Get()) t->SetSprite(m_cfg->flagIcon());
    }
    gameObject().SetName(std::to_string(heroId));
}

// The star record is looked up first because the steps after it read their item ids and counts
// from m_starConfig. Call this after a star change; Refresh1 alone keeps the old record.
void HeroItem::Refresh() {
    m_starConfig = GameDataHelp::Instance().GetHeroStarConfig(m_heroID, star());
    if (QualityIcon* q = icon.Get()) {
        q->SetGray(!is_unlock());
        q->Set(HeroViews::Icon(m_cfg, star()), star());
    }
    if (HeroStar* s = heroStar.Get()) s->Set(star(), false);
    Refresh1();
}

void HeroItem::Refresh1() {
    Refresh2();
    if (is_unlock() && !HeroDataManager::IsDead(*m_hero)) CheckUpgradStar();
}

// Draws the state without touching the icon or stars. Each branch sets all the nodes it shares
// with the others, since a card moves between states while it is on screen.
void HeroItem::Refresh2() {
    engine::GameObject* bar = nullptr;
    if (engine::Image* s = slider.Get())
        if (engine::Transform* p = s->transform().parent()) bar = &p->gameObject();
    if (!m_hero) return;
    if (m_hero->isUnlock && HeroDataManager::IsDead(*m_hero)) {
        SetActive(infoNode, false);
        SetActive(info_btn, false);
        SetActive(unlock_mask, false);
        SetActive(revivalNode, true);
        SetActive(unlock_eff, false);
        // Zero makes the next Update differ from the current second, so the countdown and price
        // texts are written at once.
        lastTime = 0;
        revivalCoast = HeroDataManager::GetRevivalCoast(*m_hero, HeroDataManager::Now());
        SetPressable(revivalBtn, PlayerData::Instance().GetDiamond() >= revivalCoast);
    } else if (m_hero->isUnlock) {
        SetActive(unlock_mask, false);
        SetActive(unlock_eff, false);
        SetActive(revivalNode, false);
        if (bar) bar->SetActive(false);
        SetActive(infoNode, true);
        SetActive(info_btn, true);
    } else {
        // Without a star record the need is 0, which keeps ready false further down and leaves the
        // hero locked.
        const int need = m_starConfig ? m_starConfig->debrisNum() : 0;
        unlock_debris = ItemCount(m_starConfig ? m_starConfig->debris() : 0);
        SetText(collect_num, TextFormat::Format("{0} / {1}", unlock_debris, need));
        // A record without a fragment count cannot be unlocked from fragments.
        const float fill = need > 0 ? static_cast<float>(unlock_debris) / static_cast<float>(need) : 0.0f;
        // Surplus fragments are cut off at a full bar: 22 of 20 gives 1.1 and is drawn as 1.0.
        if (engine::Image* s = slider.Get()) s->SetFillAmount(std::min(fill, 1.0f));
        if (!m_debrisConfig && m_starConfig) {
            m_debrisConfig = GameDataHelp::Instance().GetItemConfig(m_starConfig->debris());
            if (engine::Image* d = m_debris.Get(); d && m_debrisConfig) d->SetSprite(m_debrisConfig->icon());
        }
        const bool ready = need > 0 && fill >= 1.0f;
        SetActive(unlock_eff, ready);
        SetActive(unlock_mask, ready);
        SetActive(info_btn, !ready);
        SetActive(revivalNode, false);
        SetActive(infoNode, true);
        if (bar) bar->SetActive(true);
    }
}

// Sets the flag that CheckHotDot reads. For an owned hero unlock_debris holds the count of the
// main item instead of the unlock fragments. With needs of 10 main and 5 sub items, 10 and 4 leave
// the flag false, 10 and 5 set it.
void HeroItem::CheckUpgradStar() {
    m_canUpgradeStar = false;
    if (!m_starConfig) return;
    unlock_debris = ItemCount(m_starConfig->mainItem());
    // The last star has no star-up items (their ids are 0).
    if (m_starConfig->mainItem() <= 0 && m_starConfig->subItem() <= 0) return;
    if (ItemCount(m_starConfig->subItem()) >= m_starConfig->subItemNum() && unlock_debris >= m_starConfig->mainItemNum())
        m_canUpgradeStar = true;
}

// Below the level cap the dot lights for an affordable level-up or a possible star-up; a missing
// growth record or a line not yet reached leaves only the star-up. A price of 0 means that
// currency is not offered, so it must not count as affordable. With a price of 50 gold and 0
// diamonds, 80 gold lights the dot, while 30 gold and many diamonds do not.
void HeroItem::CheckHotDot(double gold, int diamonds, int highestLine) {
    bool dot = false;
    if (is_unlock()) {
        const int cap = HeroDataManager::GetHeroMaxLevel(*m_hero);
        if (m_hero->level < cap) {
            const auto* g = HeroViews::Growth(m_cfg, m_hero->level);
            if (!g)
                dot = m_canUpgradeStar;
            else if (highestLine < g->unlockLine())
                dot = m_canUpgradeStar;
            else
                dot = (g->upgradeGold() > 0 && gold >= g->upgradeGold()) ||
                      (g->upgradeDiamod() > 0 && diamonds >= g->upgradeDiamod()) || m_canUpgradeStar;
        } else {
            // At the cap money no longer matters: the dot needs both a further star and the items
            // for it.
            dot = m_hero->star < GameDataHelp::Instance().GetHeroStarMax(m_heroID) && m_canUpgradeStar;
        }
    }
    SetActive(redDot, dot);
}

// Compares with the price last stored by Refresh2 or Update, so it costs no new price calculation.
void HeroItem::CheckDiamond(int diamonds) {
    if (m_hero && m_hero->isUnlock && HeroDataManager::IsDead(*m_hero)) SetPressable(revivalBtn, diamonds >= revivalCoast);
}

void HeroItem::OnHeroInfo() {
    // std::any_cast matches the exact type only, hence the explicit std::int32_t.
    std::vector<std::any> args{std::any(static_cast<std::int32_t>(m_heroID))};
    UIManager::Instance().Show("HeroInfoPanel", 5, true, true, true, std::any(std::move(args)));
}

void HeroItem::OnUnlock() {
    if (!m_starConfig || !m_hero) return;
    const int need = m_starConfig->debrisNum();
    // Counted again: the card's count may be a frame old.
    unlock_debris = ItemCount(m_starConfig->debris());
    // An owned hero is turned away silently; only a locked one gets the tip. A need of 0 or less
    // refuses too, otherwise a record without a count would unlock for free.
    if (m_hero->isUnlock || need <= 0 || unlock_debris < need) {
        if (!m_hero->isUnlock) Toast::Show(ScreenKit::Text(154));
        return;
    }
    ItemHelp::Instance().AddItemNum(m_starConfig->debris(), -need, true);
    HeroDataManager::Instance().UnlockHero(m_heroID);
    Refresh();
}

// Offers the price the card last stored. On refusal nothing is redrawn; on success the star is
// unchanged, so Refresh1 is enough.
bool HeroItem::OnRevival() {
    if (!HeroViews::ReviveEarly(m_heroID, revivalCoast)) return false;
    Refresh1();
    return true;
}

void HeroItem::RevivalHero() {
    HeroDataManager::Instance().RevivalHero(m_heroID);
    Refresh1();
}

void HeroItem::OnEnable() {
    MsgCenter::Instance().RegisterObserver(MsgType::ItemChange, EventListenerDelegate::Bind<&HeroItem::OnItemChange>(this), 0);
}

void HeroItem::OnDisable() {
    // The check keeps teardown from asking for a message centre that no longer exists.
    if (MsgCenter::HasInstance())
        MsgCenter::Instance().RemoveObserver(MsgType::ItemChange, EventListenerDelegate::Bind<&HeroItem::OnItemChange>(this));
}

// Locked cards follow their unlock fragments, owned ones their star-up items. The second case only
// updates m_canUpgradeStar; the dot itself changes when CheckHotDot next runs. A first argument
// that is not an std::int32_t is ignored.
void HeroItem::OnItemChange(MsgType, const MsgArgs& args) {
    if (args.empty() || !m_starConfig) return;
    const std::int32_t* id = std::any_cast<std::int32_t>(&args[0]);
    if (!id) return;
    if (*id == m_starConfig->debris() && !is_unlock())
        Refresh2();
    else if ((*id == m_starConfig->mainItem() || *id == m_starConfig->subItem()) && is_unlock())
        CheckUpgradStar();
}

// Runs the countdown of a dead hero, at most once per clock second. When the time left reaches 0
// the card itself revives the hero, without charging.
void HeroItem::Update() {
    if (!m_hero || !m_hero->isUnlock || !HeroDataManager::IsDead(*m_hero)) return;
    const std::int32_t now = HeroDataManager::Now();
    if (now == lastTime) return;
    // Clamped because the clock may already be past reviveTime, for instance after the card was
    // inactive; the text then shows 0 instead of a negative number.
    const int left = std::max(0, m_hero->reviveTime - now);
    revivalCoast = HeroDataManager::GetRevivalCoast(*m_hero, now);
    SetText(revivalDiamond, std::to_string(revivalCoast));
    SetText(revivalTime, TextFormat::Format(ScreenKit::Text(155), left));
    lastTime = now;
    if (left <= 0) RevivalHero();
}

// ---- HeroPanel -------------------------------------------------------------------------------

void HeroPanel::Awake() {
    BaseUI::Awake();
    Build();
}

// Ids are handed out from 1 upwards, so the hero table has to be numbered without gaps. built_ is
// set before the templates are checked, so they and the parents must be in place by the first
// call.
void HeroPanel::Build() {
    if (built_) return;
    built_ = true;
    const int n = DezureduzE::ConfigMgr::Instance().GetConfigSize<DezureduzE::HeroConfig>();
    unlock_hero_length = n;
    SetText(unlock_hero_text2, TextFormat::Format("/{0}", n));
    // Rounds up: 19 heroes give (19 + 8) / 9 = 3 pages, and none give 0.
    max_page = (n + kPerPage - 1) / kPerPage;
    if (!cardTemplate || !pageTemplate || !parent.Get()) return;
    int id = 1;
    for (int p = 1; p <= max_page; ++p) {
        engine::GameObject* page = pageTemplate(parent.Get());
        if (!page) break;
        page->SetName("Page_" + std::to_string(p));
        page->SetActive(true);
        page_list.emplace_back(&page->transform());
        if (pointTemplate && parent_page_point.Get())
            if (engine::GameObject* dot = pointTemplate(parent_page_point.Get())) {
                dot->SetActive(true);
                // The list keeps the dot's first child, the mark that is switched, while the dot
                // itself stays visible.
                if (dot->transform().childCount() > 0) page_point_list.emplace_back(&dot->transform().GetChild(0)->gameObject());
            }
        // The last page takes the remainder, for 19 heroes 19 - 18 = 1 card.
        const int cards = p < max_page ? kPerPage : n - kPerPage * (max_page - 1);
        for (int c = 0; c < cards; ++c) {
            HeroItem* item = cardTemplate(&page->transform());
            if (!item) continue;
            item->Init(id++);
            item_list.emplace_back(item);
            item->gameObject().SetActive(true);
        }
    }
}

void HeroPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    SetText(unlock_hero_text, std::to_string(HeroDataManager::Instance().GetHeroUnlockCount()));
    SetPageIndex(0, false);
    for (auto& r : item_list)
        if (HeroItem* i = r.Get()) i->Refresh();
    SortHeroList();
    // Both bits are set so that the first LateUpdate checks revive buttons and red dots without
    // waiting for a message.
    checkFlag = 3;
}

// Sorts by one number: owned heroes first, higher stars ahead, then locked ones with lower stars
// ahead, and by id within equal stars. Owned hero 3 at star 1 gets 3 - 1000 = -997, locked hero 1
// at star 1 gets 1001. This holds while ids stay below 1000 and owned heroes have at least one
// star.
void HeroPanel::SortHeroList() {
    auto key = [](const engine::Ref<HeroItem>& r) {
        const HeroItem* i = r.Get();
        if (!i) return 0;
        return i->m_heroID + i->star() * (i->is_unlock() ? -1000 : 1000);
    };
    std::stable_sort(item_list.begin(), item_list.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    for (std::size_t j = 0; j < item_list.size(); ++j) {
        HeroItem* i = item_list[j].Get();
        const std::size_t page = j / kPerPage;
        if (!i || page >= page_list.size() || !page_list[page].Get()) continue;
        i->transform().SetParent(page_list[page].Get(), false);
        // Moving each card to the end in sorted order makes the sibling order match the list.
        i->transform().SetAsLastSibling();
    }
}

float HeroPanel::Position() const {
    engine::ScrollRect* s = scroll.Get();
    return s ? s->horizontalNormalizedPosition() : 0.0f;
}

void HeroPanel::SetPosition(float p) {
    if (engine::ScrollRect* s = scroll.Get()) s->SetHorizontalNormalizedPosition(p);
}

// Spreads the pages evenly over 0 to 1, so three pages sit at 0, 0.5 and 1. With fewer than two
// the divisor would be 0 or negative, hence the fixed 0.
float HeroPanel::PageTarget(int page) const {
    return max_page >= 2 ? static_cast<float>(page) / static_cast<float>(max_page - 1) : 0.0f;
}

void HeroPanel::SetPageIndex(int index, bool animate) {
    stop_move = false;
    move_target = PageTarget(index);
    if (!animate) {
        SetPosition(move_target);
        stop_move = true;
    }
    SetPagePoint(index);
}

void HeroPanel::SetPagePoint(int index) {
    for (std::size_t i = 0; i < page_point_list.size(); ++i) SetActive(page_point_list[i], static_cast<int>(i) == index);
}

// The lit dot is the record of the current page; without dots the answer is 0.
int HeroPanel::PageIndex() const {
    for (std::size_t i = 0; i < page_point_list.size(); ++i)
        if (const engine::GameObject* g = page_point_list[i].Get(); g && g->activeSelf()) return static_cast<int>(i);
    return 0;
}

void HeroPanel::OnBeginDrag() {
    is_start_drag = true;
    startDragHorizontal = Position();
    sliderIndex = 0;
    if (max_page < 2) return;
    // Larger than any distance within the 0 to 1 range, so the first page always replaces it. On a
    // tie the lower page stays.
    float best = 2.0f;
    for (int k = 0; k < max_page; ++k) {
        const float d = std::fabs(PageTarget(k) - startDragHorizontal);
        if (d < best) {
            best = d;
            sliderIndex = k;
        }
    }
}

// Turns one page from sliderIndex at most, however far the drag went. With three pages the
// threshold is 0.2 / 3 = 0.067: from 0 to 0.1 turns to page 1, to 0.05 slides back. Clearing
// is_start_drag lets Update begin the slide.
void HeroPanel::OnEndDrag() {
    const float p = Position();
    int page = sliderIndex;
    if (max_page > 0 && std::fabs(p - startDragHorizontal) > sensitivity / static_cast<float>(max_page))
        page = std::clamp(p < startDragHorizontal ? sliderIndex - 1 : sliderIndex + 1, 0, max_page - 1);
    move_target = max_page > 0 ? PageTarget(page) : 0.0f;
    stop_move = false;
    SetPagePoint(page);
    is_start_drag = false;
}

void HeroPanel::OnEnable() {
    BaseUI::OnEnable();
    for (MsgType t : kPanelMsgs) MsgCenter::Instance().RegisterObserver(t, EventListenerDelegate::Bind<&HeroPanel::OnMsg>(this), 0);
}

void HeroPanel::OnDisable() {
    if (MsgCenter::HasInstance())
        for (MsgType t : kPanelMsgs) MsgCenter::Instance().RemoveObserver(t, EventListenerDelegate::Bind<&HeroPanel::OnMsg>(this));
    BaseUI::OnDisable();
}

// Bit 1 asks for the revive buttons, bit 2 for the red dots, so many balance changes in one frame
// cost one pass. The cards are not sorted again here: a hero just unlocked keeps its place for
// now.
void HeroPanel::OnMsg(MsgType type, const MsgArgs& args) {
    if (type == MsgType::DiamondChange) {
        checkFlag |= 1;
        return;
    }
    if (type == MsgType::GoldChange) {
        checkFlag |= 2;
        return;
    }
    const std::int32_t* id = args.empty() ? nullptr : std::any_cast<std::int32_t>(&args[0]);
    if (type == MsgType::HeroDead) {
        for (auto& r : item_list)
            if (HeroItem* i = r.Get(); i && id && i->m_heroID == *id) i->Refresh();
        return;
    }
    checkFlag |= 2;
    if (type == MsgType::UnlockHero) SetText(unlock_hero_text, std::to_string(HeroDataManager::Instance().GetHeroUnlockCount()));
    for (auto& r : item_list)
        if (HeroItem* i = r.Get(); i && id && i->m_heroID == *id) {
            i->Refresh();
            break;
        }
}

void HeroPanel::Update() {
    if (is_start_drag || stop_move) return;
    const float p = Position();
    // Speed is a share of the scroll range: 4 / 3 of it per second with three pages. The min and
    // max in the next step stop at the target instead of swinging past it.
    const float step = engine::Time::deltaTime() * smooting / static_cast<float>(std::max(1, max_page));
    float next = p < move_target ? std::min(p + step, move_target) : std::max(p - step, move_target);
    if (std::fabs(next - move_target) < 0.001f) {
        next = move_target;
        stop_move = true;
    }
    SetPosition(next);
}

void HeroPanel::LateUpdate() {
    if (checkFlag & 1) {
        const int diamonds = PlayerData::Instance().GetDiamond();
        for (auto& r : item_list)
            if (HeroItem* i = r.Get()) i->CheckDiamond(diamonds);
    }
    if (checkFlag & 2) {
        PlayerData& pd = PlayerData::Instance();
        const double gold = pd.GetGold2();
        const int diamonds = pd.GetDiamond();
        const int line = pd.GetHighestUnlockLevel();
        for (auto& r : item_list)
            if (HeroItem* i = r.Get()) i->CheckHotDot(gold, diamonds, line);
    }
    checkFlag = 0;
}
