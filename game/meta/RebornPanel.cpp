/*
 * Runs the reborn screen: it computes the diamond reward, sells permanent bonus levels and starts
 * the reborn itself. RebornRules holds the formulas and the purchase, which read and write the
 * saved player data. A cell opens the tips panel with its id and level; a purchase there comes
 * back to the cells as a RebornChange message. The plain button and the advert both lead to Run,
 * which credits the diamonds at once and sends the Reborn message when its timer ends.
 */
#include "meta/RebornPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/ConfigMgr.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/log/Log.h"
#include "framework/text/TextFormat.h"
#include "framework/time/Timer.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "meta/ADButton.h"
#include "player/PlayerData.h"
#include "screens/PanelArgs.h"
#include "screens/ScreenKit.h"
#include "skills/EffectHelp.h"

namespace {

// Callers treat a null row as a bonus with no levels and nothing to buy.
const DezureduzE::RebornConfig* Row(std::int32_t id) { return GameDataHelp::Instance().GetRebornConfig(id); }

// Levels count from 1 and the values are hundredths: level 3 reads a[2], and 250 is shown as 2.5.
// A level outside the list takes the nearest entry, and an empty list returns the text with its
// placeholders unfilled.
std::string Describe(const DezureduzE::RebornConfig& cfg, int lv) {
    const auto& a = cfg.attribute();
    if (a.empty()) return ScreenKit::Text(cfg.tips());
    const std::size_t i = static_cast<std::size_t>(std::clamp(lv - 1, 0, static_cast<int>(a.size()) - 1));
    return TextFormat::Format(ScreenKit::Text(cfg.tips()), static_cast<float>(a[i]) / 100.0f);
}

// Three cases: not bought yet, a numbered level, and the last level, which shows a fixed text
// instead of its number.
std::string LevelText(int lv, int max) {
    if (lv <= 0) return ScreenKit::Text(158);
    if (lv < max) return TextFormat::Format("Lv.{0}", lv);
    return ScreenKit::Text(143);
}

}  // namespace

namespace RebornRules {

int Reward(int castle, int player, int highestLine, int lineLevels, int rebornTimes) {
    float sum = static_cast<float>(5 * static_cast<std::int64_t>(castle));
    sum += static_cast<float>(player);
    sum += static_cast<float>(3 * static_cast<std::int64_t>(highestLine));
    sum += 0.2f * static_cast<float>(lineLevels);
    sum -= static_cast<float>(10 * std::min(3, std::max(0, rebornTimes)));
    const float c = std::ceil(sum);
    if (!(c > 0.0f)) return 0;
    // 2147483520 is the largest float below 2^31; converting anything bigger to int would be
    // undefined, so the result saturates from there on.
    return c >= 2147483520.0f ? std::numeric_limits<int>::max() : static_cast<int>(c);
}

// n is the number of reborns already done: the first needs level 10, the fourth (n = 3) level 80.
// From the eleventh on the result is 0, which CheckReborn takes as no requirement.
int GateLevel(int n) {
    static constexpr int kLevels[] = {10, 30, 50, 80, 100, 120, 140, 160, 180, 200};
    return n >= 0 && n < 10 ? kLevels[n] : 0;
}

std::string GateMessage(int n) { return std::to_string(GateLevel(n)) + "级后可重生"; }

// Buys the level after the saved one. Its price sits at index lv, so going from level 2 to 3 costs
// diamond()[2]. A missing row, the last level, a price list that is too short and too few diamonds
// all end in the same toast, with nothing changed.
bool BuyLevel(std::int32_t id) {
    const auto* cfg = Row(id);
    PlayerData& pd = PlayerData::Instance();
    const int lv = pd.GetRebornLevel(id);
    const int max = cfg ? static_cast<int>(cfg->attribute().size()) : 0;
    const bool hasPrice = cfg && lv >= 0 && lv < max && lv < static_cast<int>(cfg->diamond().size());
    const int price = hasPrice ? cfg->diamond()[static_cast<std::size_t>(lv)] : -1;
    if (!hasPrice || pd.GetDiamond() < price || price < 0) {
        Toast::Show(ScreenKit::Text(152));
        return false;
    }
    // Pay first: a refused payment buys nothing.
    if (!pd.ChangeDiamond(-price).Applied()) {
        Toast::Show(ScreenKit::Text(152));
        return false;
    }
    // The first level also enters the bonus in the saved list of owned ones; the search keeps an
    // id already there from being added twice.
    if (lv == 0) {
        std::vector<std::int32_t> list = pd.GetRebornBuffList({});
        if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
        pd.SaveRebornBuffList(list);
    }
    pd.SetRebornLevel(id, lv + 1);
    // Both messages follow the save, because the cells read the level back from the player data.
    // The payload must be an int: OnRebornChange ignores an argument of another type.
    MsgCenter::Instance().SendMsg(MsgType::DiamondChange);
    MsgCenter::Instance().SendMsg(MsgType::RebornChange, MsgArgs{std::any(static_cast<int>(id))});
    return true;
}

}  // namespace RebornRules

// ---- cell

void RebornItem::Init(std::int32_t bonusId) {
    id = bonusId;
    // Looked up before Refresh, which takes the level count and the price from it.
    cfg = Row(id);
    if (engine::Image* i = icon.Get()) i->SetSprite(cfg ? cfg->icon() : std::string());
    if (engine::Text* t = buffName.Get()) t->SetText(cfg ? ScreenKit::Text(cfg->title()) : std::string());
    Refresh();
}

void RebornItem::Refresh() {
    // Re-reads the saved level. DiamondCheck works with this copy, so after a purchase the hint is
    // right only once Refresh has run.
    lv = PlayerData::Instance().GetRebornLevel(id);
    const int max = cfg ? static_cast<int>(cfg->attribute().size()) : 0;
    if (engine::Text* g = gold.Get()) {
        const bool priced = cfg && lv < max && lv < static_cast<int>(cfg->diamond().size());
        // With no further level to buy the price label is hidden, and its old number is left
        // alone.
        g->gameObject().SetActive(priced);
        if (priced) g->SetText(std::to_string(cfg->diamond()[static_cast<std::size_t>(lv)]));
    }
    if (engine::Text* l = level.Get()) l->SetText(LevelText(lv, max));
}

void RebornItem::DiamondCheck(int diamond) {
    const int max = cfg ? static_cast<int>(cfg->attribute().size()) : 0;
    const bool can = cfg && lv < max && lv < static_cast<int>(cfg->diamond().size()) &&
                     diamond >= cfg->diamond()[static_cast<std::size_t>(lv)];
    if (engine::GameObject* t = tip.Get()) t->SetActive(can);
}

void RebornItem::OnClick() {
    // The order matters: RebornTipsPanel::OnShow reads the id at index 0 and the level at index 1.
    std::vector<std::any> args{std::any(static_cast<int>(id)), std::any(lv)};
    UIManager::Instance().Show("RebornTipsPanel", 4, true, true, true, std::any(std::move(args)));
}

void RebornItem::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    // Only widget references need mapping; id, row and level are set by Init on the new cell.
    buffName = map.Map(buffName);
    level = map.Map(level);
    gold = map.Map(gold);
    icon = map.Map(icon);
    tip = map.Map(tip);
}

// ---- screen

int RebornPanel::GetRebornDiamond() {
    PlayerData& pd = PlayerData::Instance();
    const int h = pd.GetHighestUnlockLevel();
    std::int64_t s = 0;
    for (int line = 1; line <= h; ++line) s += pd.GetSummonerLevel(line);
    return RebornRules::Reward(pd.GetBattlefieldLevel(), pd.GetPlayerLevel(), h,
                               static_cast<int>(std::min<std::int64_t>(s, std::numeric_limits<int>::max())), pd.GetRebornTimes());
}

bool RebornPanel::CheckReborn() {
    const int n = PlayerData::Instance().GetRebornTimes();
    // After one reborn the next needs level 30, so a player at 29 gets the toast and a refusal.
    // The level compared is the one stored by OnShow, not a fresh reading.
    const int need = RebornRules::GateLevel(n);
    if (need > 0 && playerLevel < need) {
        Toast::Show(RebornRules::GateMessage(n));
        return false;
    }
    return true;
}

void RebornPanel::OnEnable() {
    // The delegates are kept as members because OnDisable has to hand the same ones back to the
    // bus.
    diamondListener_ = EventListenerDelegate::Bind<&RebornPanel::OnDiamondChange>(this);
    rebornListener_ = EventListenerDelegate::Bind<&RebornPanel::OnRebornChange>(this);
    MsgCenter::Instance().RegisterObserver(MsgType::DiamondChange, diamondListener_, 0);
    MsgCenter::Instance().RegisterObserver(MsgType::RebornChange, rebornListener_, 0);
}

void RebornPanel::OnDisable() {
    // During shutdown the bus may be gone already, and Instance() must not be called then.
    if (MsgCenter::HasInstance()) {
        MsgCenter::Instance().RemoveObserver(MsgType::DiamondChange, diamondListener_);
        MsgCenter::Instance().RemoveObserver(MsgType::RebornChange, rebornListener_);
    }
    ClearItem();
}

void RebornPanel::ClearItem() {
    // Cells that were destroyed by other means give an empty reference and are skipped.
    for (auto& r : items)
        if (RebornItem* i = r.Get()) engine::Object::Destroy(&i->gameObject());
    items.clear();
}

void RebornPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    PlayerData& pd = PlayerData::Instance();
    refreshGold = true;
    // Fixed for this showing: the texts and both buttons use this number, so the player receives
    // what was displayed.
    reborn = GetRebornDiamond();
    if (engine::Text* t = rebornShow.Get()) t->SetText(std::to_string(reborn));
    if (engine::Text* t = rebornShow2.Get()) t->SetText(std::to_string(reborn));
    if (engine::Text* t = adText.Get()) t->SetText(TextFormat::Format(ScreenKit::Text(151), reborn));
    if (engine::GameObject* t = tips.Get()) t->SetActive(false);
    if (ADButton* a = adBtn.Get()) a->SetInteractable(false);
    playerLevel = pd.GetPlayerLevel();
    historyHighestUnlockLevel = pd.GetHistoryHighestUnlockLevel();
    // Showing the panel again without disabling it first would otherwise double the cells.
    ClearItem();
    if (engine::GameObject* tpl = templateCell.Get()) {
        const int n = DezureduzE::ConfigMgr::Instance().GetConfigSize<DezureduzE::RebornConfig>();
        // Relies on the ids running from 1 to n without gaps; an id with no row would yield a cell
        // without icon, title or price.
        for (int id = 1; id <= n; ++id) {
            engine::GameObject* cell = engine::Object::Instantiate(*tpl, tpl->transform().parent());
            auto* item = cell->GetComponent<RebornItem>();
            if (!item) item = cell->AddComponent<RebornItem>();
            ScreenKit::Rebind(engine::Ref<engine::Button>(cell->GetComponent<engine::Button>()), item,
                              [](RebornItem& i) { i.OnClick(); });
            item->Init(id);
            cell->SetActive(true);
            items.emplace_back(item);
        }
    }
    for (auto& r : items)
        if (RebornItem* i = r.Get()) i->DiamondCheck(pd.GetDiamond());
    engine::Ref<RebornPanel> self(this);
    if (ADButton* a = adBtn.Get()) {
        a->onPlayed = [self](bool ret) {
            if (RebornPanel* p = self.Get()) p->OnADComplate(ret);
        };
        // Refuses when the panel is gone, a sequence is running or the level is too low.
        // OnADComplate repeats the last two tests, since the state can change before the result
        // arrives.
        a->clickCheck = [self] {
            RebornPanel* p = self.Get();
            return p && !p->Running() && p->CheckReborn();
        };
    }
}

void RebornPanel::Update() {
    // Repeated every frame of the sequence, so a button enabled from elsewhere does not stay
    // enabled.
    if (running_) {
        if (engine::Button* b = rebornBtn.Get()) b->SetInteractable(false);
        if (ADButton* a = adBtn.Get()) a->SetInteractable(false);
    }
    // The flag limits the work to one redraw per frame, however many times it was set.
    if (!refreshGold) return;
    refreshGold = false;
    const int d = PlayerData::Instance().GetDiamond();
    if (engine::Text* t = diamondShow.Get()) t->SetText(std::to_string(d));
    for (auto& r : items)
        if (RebornItem* i = r.Get()) i->DiamondCheck(d);
}

void RebornPanel::OnRebornChange(MsgType, const MsgArgs& args) {
    if (args.empty()) return;
    // The pointer form of any_cast yields null for another type instead of throwing.
    if (const auto* id = std::any_cast<int>(&args[0])) Refresh(*id);
}

void RebornPanel::Refresh(std::int32_t id) {
    for (auto& r : items)
        if (RebornItem* i = r.Get(); i && i->ID() == id) i->Refresh();
}

// Expects the caller to have checked the level and that no sequence is running. The credit comes
// first because it can be refused; until it succeeds neither the counters nor running_ change, so
// the player can try again.
void RebornPanel::Run(int diamonds) {
    PlayerData& pd = PlayerData::Instance();
    if (engine::GameObject* t = tips.Get()) t->SetActive(false);
    // A reward of 0 (progress below the penalty) credits nothing and the reborn still runs.
    if (diamonds != 0 && !pd.ChangeDiamond(diamonds).Applied()) {
        // A reward beyond what one change may credit: say so, and keep the reborn for later.
        Log::Waring("重生奖励无法发放: " + std::to_string(diamonds));
        Toast::Show(ScreenKit::Text(2616));
        return;
    }
    running_ = true;
    MsgCenter::Instance().SendMsg(MsgType::DiamondChange);
    if (engine::Transform* e = effectRoot.Get()) EffectHelp::PlayEffect("Effect/UiEffect/P_UiEffect_TimeTunnel_01", e->position(), 4.0f);
    pd.SetRebornBuffTime(pd.GetRebornBuffTime() + 1);
    // Counted at once and not when the timer ends, so the next requirement and deduction already
    // apply if the panel closes early.
    pd.AddRebornTimes(1);
    engine::Ref<RebornPanel> self(this);
    Timer::Instance().AddTimer(kSequenceSeconds, [self] {
        // Sent even when the panel no longer exists; the reborn is already paid and counted. Only
        // the button and the closing depend on the panel.
        MsgCenter::Instance().SendMsg(MsgType::Reborn);
        if (RebornPanel* p = self.Get()) {
            // Cleared before the button is enabled, otherwise the next Update would switch it off
            // again.
            p->running_ = false;
            if (engine::Button* b = p->rebornBtn.Get()) b->SetInteractable(true);
            p->Hide();
        }
    });
}

void RebornPanel::OnReborn() {
    // One credit per sequence: presses during it do nothing.
    if (running_ || !CheckReborn()) return;
    Run(reborn);
}

void RebornPanel::OnADComplate(bool ret) {
    if (running_ || !CheckReborn() || !ret) return;
    // Doubled in 64 bits and capped: 78 becomes 156, and a reward already at the int maximum stays
    // there.
    const std::int64_t twice = 2 * static_cast<std::int64_t>(reborn);
    Run(static_cast<int>(std::min<std::int64_t>(twice, std::numeric_limits<int>::max())));
}

void RebornPanel::OnOpenTips() {
    if (engine::GameObject* t = tips.Get()) t->SetActive(true);
}

void RebornPanel::OnCloseTips() {
    if (engine::GameObject* t = tips.Get()) t->SetActive(false);
}

// ---- tips panel

void RebornTipsPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    id = PanelArgs::Int(arg, 0);
    lv = PanelArgs::Int(arg, 1);
    const auto* cfg = Row(id);
    if (engine::Image* i = icon.Get()) i->SetSprite(cfg ? cfg->icon() : std::string());
    if (engine::Text* t = title.Get()) t->SetText(cfg ? ScreenKit::Text(cfg->title()) : std::string());
    Refresh(lv);
}

void RebornTipsPanel::Refresh(int l) {
    const auto* cfg = Row(id);
    // The last level is reached when either the values or the prices run out, and a missing row
    // counts as such. The null test stands before the price list is read.
    const int max = cfg ? static_cast<int>(cfg->attribute().size()) : 0;
    const bool atMax = l >= max || !cfg || l >= static_cast<int>(cfg->diamond().size());
    if (engine::Text* t = level.Get()) t->SetText(LevelText(l, max));
    if (engine::GameObject* o = unlockObj.Get()) o->SetActive(l == 0 && !atMax);
    if (engine::GameObject* o = upgradeObj.Get()) o->SetActive(l > 0 && !atMax);
    // At level 0 the text describes what level 1 will give.
    if (engine::Text* t = tip.Get()) t->SetText(cfg ? Describe(*cfg, std::max(l, 1)) : std::string());
    if (engine::Button* b = btn.Get()) b->gameObject().SetActive(!atMax);
    // -1 marks that nothing is for sale, and OnClick returns on it.
    price = atMax ? -1 : cfg->diamond()[static_cast<std::size_t>(l)];
    if (engine::Text* g = gold.Get()) g->SetText(atMax ? std::string() : std::to_string(price));
}

void RebornTipsPanel::OnClick() {
    if (price < 0) return;
    // The saved level is the truth (the shop may have raised it meanwhile).
    if (!RebornRules::BuyLevel(id)) return;
    // Read back rather than counted up, since the purchase may have started from a higher level
    // than the one shown.
    lv = PlayerData::Instance().GetRebornLevel(id);
    Refresh(lv);
    if (engine::Image* i = icon.Get())
        EffectHelp::PlayEffect("Effect/UiEffect/P_Effect_RebornTipsPanel_Effect_01", i->transform().position(), 0.5f);
}
