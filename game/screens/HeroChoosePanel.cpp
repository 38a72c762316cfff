/*
 * Fills the picker with entries drawn from two pools, one for limited heroes and one for owned
 * heroes, and lets an entry change who stands on the slot. A show stores the slot and its type,
 * Init builds and sorts both lists, and Refresh then gives the entries their state. Choosing
 * changes the roster first and announces it afterwards through the message centre; the panel hears
 * ChooseHero there and closes itself. A fallen hero's entry counts down in its own Update, with
 * lastTime telling whether a countdown runs. Hiding the panel returns the entries to their pools.
 */
#include "screens/HeroChoosePanel.h"

#include <algorithm>
#include <string>

#include "data/ConfigMgr.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "data/HeroType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/log/Log.h"
#include "framework/text/TextFormat.h"
#include "framework/ui/UIManager.h"
#include "player/HeroDataManager.h"
#include "player/PlayerData.h"
#include "screens/HeroStar.h"
#include "screens/HeroViews.h"
#include "screens/PanelArgs.h"
#include "screens/QualityIcon.h"
#include "screens/ScreenKit.h"
#include "screens/ScreenWidgets.h"

using ScreenWidgets::SetActive;
using ScreenWidgets::SetPressable;
using ScreenWidgets::SetText;

namespace {

// Used both to register and to remove, so that the two stay matched.
const MsgType kPanelMsgs[] = {MsgType::ChooseHero, MsgType::HeroDead, MsgType::DiamondChange};

// The arguments are boxed as int32_t in the order hero, slot. A std::any gives its value back only
// under the exact type stored, and OnMsg reads an int32_t.
void Send(MsgType type, int hero, int slot) {
    MsgCenter::Instance().SendMsg(type, {std::any(static_cast<std::int32_t>(hero)), std::any(static_cast<std::int32_t>(slot))});
}

// The slot type: callers box it as the enumeration or as its int value.
int SlotType(const std::any& arg, int fallback) {
    // any_cast does not convert, so the enumeration is tried by itself before the integer read.
    if (const std::any* v = PanelArgs::At(arg, 1))
        if (const auto* t = std::any_cast<HeroType>(v)) return static_cast<int>(*t);
    return PanelArgs::Int(arg, 1, fallback);
}

void OpenShop(int tab) { UIManager::Instance().Show("ShopPanel", 4, true, true, true, std::any(static_cast<std::int32_t>(tab))); }

}  // namespace

// ---- HeroChooseItem --------------------------------------------------------------------------

int HeroChooseItem::star() const { return m_hero ? m_hero->star : 0; }

// Binds the entry to a hero; a null cfg is looked up by id. A pooled entry may have shown another
// hero before, so Init has to run before Refresh, which works from m_hero and m_cfg.
void HeroChooseItem::Init(int id, const DezureduzE::HeroConfig* cfg) {
    hero_id = id;
    m_hero = HeroDataManager::Instance().GetHero(id);
    m_cfg = cfg ? cfg : GameDataHelp::Instance().GetHeroConfig(id);
    if (engine::Image* t = type.Get(); t && m_cfg) t->SetSprite(m_cfg->flagIcon());
    gameObject().SetName(std::to_string(id));
}

// Puts the entry into exactly one of three states: fallen, owned and alive, or not owned. It can
// be called again at any time, and the other methods use it to redraw after a change.
void HeroChooseItem::Refresh(int slotType, int slot) {
    hero_type = slotType;
    pos_id = slot;
    // -1 means that no countdown runs. The fallen branch below sets 0 instead, which differs from
    // the present time and so makes the next Update draw the countdown at once.
    lastTime = -1;
    if (!m_hero) return;
    if (QualityIcon* q = m_icon.Get()) q->Set(HeroViews::Icon(m_cfg, star()), star());
    HeroDataManager& roster = HeroDataManager::Instance();
    const bool owned = m_hero->isUnlock;
    const bool dead = owned && HeroDataManager::IsDead(*m_hero);
    SetActive(deadNode, dead);
    SetActive(aliveNode, owned && !dead);
    SetActive(notOwnedNode, !owned);
    if (dead) {
        lastTime = 0;
        revivalCoast = HeroDataManager::GetRevivalCoast(*m_hero, HeroDataManager::Now());
        SetPressable(revivalBtn, PlayerData::Instance().GetDiamond() >= revivalCoast);
        SetActive(choose_kuang, false);
    } else if (owned) {
        if (HeroStar* s = m_heroStar.Get()) s->Set(star(), false);
        // Three cases for a living hero: on no slot, it can be placed; on this slot, the same
        // button takes it off; on another slot, the button is blocked. The frame marks the last
        // two.
        if (!roster.IsHeroUse(hero_id)) {
            SetPressable(btn, true);
            SetText(btn_text, ScreenKit::Text(1873));
            SetActive(choose_kuang, false);
        } else if (roster.GetHeroUseList(slot) == hero_id) {
            SetPressable(btn, true);
            SetText(btn_text, ScreenKit::Text(1874));
            SetActive(choose_kuang, true);
        } else {
            SetPressable(btn, false);
            SetText(btn_text, ScreenKit::Text(1875));
            SetActive(choose_kuang, true);
        }
    } else {
        SetActive(choose_kuang, false);
        if (HeroStar* s = m_notOwned_heroStar.Get()) s->Set(star(), false);
    }
}

// Compares against the price last worked out by Refresh or Update, so it is cheap enough to run on
// every balance change.
void HeroChooseItem::CheckDiamond(int diamonds) {
    if (m_hero && m_hero->isUnlock && HeroDataManager::IsDead(*m_hero)) SetPressable(revivalBtn, diamonds >= revivalCoast);
}

// Example with hero 7 on slot 2: pressing 7 takes it off and sends UnLoadHero(7, 2). Pressing a
// free hero 9 sends the same message, then places 9 and sends ChooseHero(9, 2). The result tells
// whether the roster changed.
bool HeroChooseItem::OnChoose() {
    HeroDataManager& roster = HeroDataManager::Instance();
    // The button state may be a frame old: only an owned, living hero that stands on no other
    // slot may be put here, or else a hero would stand on two slots.
    if (!m_hero || !m_hero->isUnlock || HeroDataManager::IsDead(*m_hero)) return false;
    const int id = roster.GetHeroUseList(pos_id);
    if (id < 0) return false;
    // The hero already on this slot also counts as in use, so it is let through here to be taken
    // off below.
    if (id != hero_id && roster.IsHeroUse(hero_id)) return false;
    if (id > 0) {
        // The roster is changed before the message goes out, so an observer that reads the roster
        // finds the slot already cleared.
        roster.RemoveHeroUseList(id);
        Log::Info(TextFormat::Format("英雄下阵: {0} 位置 {1}", id, pos_id));
        Send(MsgType::UnLoadHero, id, pos_id);
        if (id == hero_id) {
            Refresh(hero_type, pos_id);
            return true;
        }
    }
    roster.SetHeroUseList(pos_id, hero_id);
    Log::Info(TextFormat::Format("英雄上阵: {0} 位置 {1}", hero_id, pos_id));
    Send(MsgType::ChooseHero, hero_id, pos_id);
    Refresh(hero_type, pos_id);
    return true;
}

// Pays the price last shown on the entry. When the revival is refused the entry stays as it is and
// goes on counting.
bool HeroChooseItem::OnRevival() {
    if (!HeroViews::ReviveEarly(hero_id, revivalCoast)) return false;
    Refresh(hero_type, pos_id);
    return true;
}

void HeroChooseItem::OnObtain() { OpenShop(0); }

void HeroChooseItem::OnEnable() {
    MsgCenter::Instance().RegisterObserver(MsgType::UnlockHero, EventListenerDelegate::Bind<&HeroChooseItem::OnUnlockHero>(this), 0);
}

void HeroChooseItem::OnDisable() {
    // The message centre may already be gone when an entry is disabled, so it is asked for only
    // while it exists.
    if (MsgCenter::HasInstance())
        MsgCenter::Instance().RemoveObserver(MsgType::UnlockHero, EventListenerDelegate::Bind<&HeroChooseItem::OnUnlockHero>(this));
}

// Reacts to the unlocking of any hero, without looking at the id; for the other entries the redraw
// merely repeats their present state.
void HeroChooseItem::OnUnlockHero(MsgType, const MsgArgs&) { Refresh(hero_type, pos_id); }

// Runs the countdown of a fallen hero and redraws at most once per clock value. If the hero comes
// back to life by another way, the entry leaves the countdown and shows the living state.
void HeroChooseItem::Update() {
    if (lastTime == -1 || !m_hero || !m_hero->isUnlock) return;
    if (!HeroDataManager::IsDead(*m_hero)) {
        lastTime = -1;
        Refresh(hero_type, pos_id);
        return;
    }
    const std::int32_t now = HeroDataManager::Now();
    if (now == lastTime) return;
    // With reviveTime 1000 and now 940 this shows 60. The price is worked out anew with the same
    // time, so text, price and button agree.
    const int left = std::max(0, m_hero->reviveTime - now);
    revivalCoast = HeroDataManager::GetRevivalCoast(*m_hero, now);
    SetPressable(revivalBtn, PlayerData::Instance().GetDiamond() >= revivalCoast);
    SetText(diamondInfo, std::to_string(revivalCoast));
    SetText(revivalTime, TextFormat::Format("{0}", left) + ScreenKit::Text(1899));
    lastTime = now;
    if (left <= 0) {
        // Refresh decides what follows: should the hero still count as fallen, it sets lastTime to
        // 0 again and the countdown goes on in the next frame.
        lastTime = -1;
        Refresh(hero_type, pos_id);
    }
}

// ---- HeroChoosePanel -------------------------------------------------------------------------

HeroChooseItem* HeroChoosePanel::Pool::Spawn(const std::function<HeroChooseItem*(engine::Transform*)>& make,
                                             engine::Transform* parent) {
    // Entries destroyed while they lay in the pool come back as null and are dropped. A reused
    // entry is returned inactive and under its old parent, which fits because each list has its
    // own pool.
    while (!free.empty()) {
        HeroChooseItem* item = free.back().Get();
        free.pop_back();
        if (item) return item;
    }
    return make && parent ? make(parent) : nullptr;
}

// Switches the living entries off, keeps them for reuse and empties the list, so an entry is not
// in use and free at the same time.
void HeroChoosePanel::Pool::Recycle(std::vector<engine::Ref<HeroChooseItem>>& used) {
    for (auto& r : used)
        if (HeroChooseItem* item = r.Get()) {
            item->gameObject().SetActive(false);
            free.push_back(r);
        }
    used.clear();
}

// Slot and type must be set before Init, which filters the heroes by type. Without a type in the
// argument, the one from the last show stays.
void HeroChoosePanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    pos_id = PanelArgs::Int(arg, 0);
    hero_type = SlotType(arg, hero_type);
    Init();
    Refresh();
}

void HeroChoosePanel::OnHide() {
    BaseUI::OnHide();
    addPool.Recycle(add_item_list);
    limitedPool.Recycle(limited_item_list);
}

void HeroChoosePanel::Init() {
    // A show over a show (reuse) starts from empty lists.
    addPool.Recycle(add_item_list);
    limitedPool.Recycle(limited_item_list);
    if (engine::Transform* p = parent.Get()) p->SetLocalPosition(engine::Vector3::zero);
    GameDataHelp& data = GameDataHelp::Instance();
    for (const auto& cfg : data.GetHeroConfigs()) {
        // Limited heroes are listed from the configuration, so those not owned appear too; the
        // loop further down starts from the unlocked heroes.
        if (!cfg || cfg->limited() == 0 || cfg->type() != hero_type) continue;
        if (HeroChooseItem* item = limitedPool.Spawn(limitedItem_template, limitedContent.Get())) {
            limited_item_list.emplace_back(item);
            item->Init(cfg->id(), cfg);
            item->gameObject().SetActive(true);
        }
    }
    HeroDataManager& roster = HeroDataManager::Instance();
    const auto owned = roster.GetHeroUnlockList();
    for (const auto& hero : owned) {
        const auto* cfg = hero ? data.GetHeroConfig(hero->id) : nullptr;
        if (!cfg || cfg->type() != hero_type || cfg->limited() == 1) continue;
        if (HeroChooseItem* item = addPool.Spawn(addItem_template, addContent.Get())) {
            add_item_list.emplace_back(item);
            item->Init(hero->id, cfg);
            item->gameObject().SetActive(true);
        }
    }
    SetActive(no, owned.empty());
    auto sort = [](std::vector<engine::Ref<HeroChooseItem>>& list) {
        // More stars come first: 5 stars give -5, which sorts before -2. Equal stars keep the
        // order in which they were added.
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return (a.Get() ? -a->star() : 0) < (b.Get() ? -b->star() : 0);
        });
        // The sorted list alone does not move anything on screen; the sibling index carries its
        // order over to the layout.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (HeroChooseItem* item = list[i].Get()) item->transform().SetSiblingIndex(static_cast<int>(i));
    };
    sort(add_item_list);
    sort(limited_item_list);
}

void HeroChoosePanel::Refresh() {
    const int diamonds = PlayerData::Instance().GetDiamond();
    for (auto* list : {&add_item_list, &limited_item_list})
        for (auto& r : *list)
            if (HeroChooseItem* item = r.Get()) {
                item->Refresh(hero_type, pos_id);
                item->CheckDiamond(diamonds);
            }
    SetText(unlock_hero_text, TextFormat::Format("{0}/{1}", HeroDataManager::Instance().GetHeroUnlockCount(),
                                                 DezureduzE::ConfigMgr::Instance().GetConfigSize<DezureduzE::HeroConfig>()));
}

void HeroChoosePanel::OpenShopPanel() { OpenShop(2); }

void HeroChoosePanel::OnEnable() {
    BaseUI::OnEnable();
    for (MsgType t : kPanelMsgs)
        MsgCenter::Instance().RegisterObserver(t, EventListenerDelegate::Bind<&HeroChoosePanel::OnMsg>(this), 0);
}

void HeroChoosePanel::OnDisable() {
    if (MsgCenter::HasInstance())
        for (MsgType t : kPanelMsgs)
            MsgCenter::Instance().RemoveObserver(t, EventListenerDelegate::Bind<&HeroChoosePanel::OnMsg>(this));
    BaseUI::OnDisable();
}

// A chosen hero closes the picker. UnLoadHero is not observed, so taking a hero off leaves it
// open. A new balance touches just the revival buttons, and HeroDead redraws the entry whose
// hero_id matches.
void HeroChoosePanel::OnMsg(MsgType type, const MsgArgs& args) {
    if (type == MsgType::ChooseHero) {
        Hide();
        return;
    }
    if (type == MsgType::DiamondChange) {
        const int diamonds = PlayerData::Instance().GetDiamond();
        for (auto* list : {&add_item_list, &limited_item_list})
            for (auto& r : *list)
                if (HeroChooseItem* item = r.Get()) item->CheckDiamond(diamonds);
        return;
    }
    const std::int32_t* id = args.empty() ? nullptr : std::any_cast<std::int32_t>(&args[0]);
    if (!id) return;
    for (auto* list : {&add_item_list, &limited_item_list})
        for (auto& r : *list)
            if (HeroChooseItem* item = r.Get(); item && item->hero_id == *id) item->Refresh(hero_type, pos_id);
}
