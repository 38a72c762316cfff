/*
 * Runs the hub's tabs, cells and entry checks on top of the counts, levels and bonus held by
 * PlayerData. OnCreate spawns one cell per dungeon record, and each cell keeps a pointer to its
 * record and a callback into the panel. Update redraws counts, locks and red dots every frame, so
 * nothing has to announce a change in PlayerData. A dungeon cell's tap goes from OnTap through
 * RunCallback to OnDaily or OnPlot, which open the hero line-up; a mini-game's button goes
 * straight to OnSpec, which checks, opens and counts the entry itself.
 */
#include "modes/DungeonMenuPanel.h"

#include <charconv>
#include <string>

#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/MsgCenter.h"
#include "framework/log/Log.h"
#include "framework/text/TextFormat.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "meta/Analytics.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"

namespace {

// First key of the counts in PlayerData. The ids of the three kinds overlap (mini-game 1, daily 1,
// plot 1), so a count is found only by kind and id together.
constexpr int kKindSpec = 0;
constexpr int kKindDaily = 1;
constexpr int kKindPlot = 2;

// Read afresh on each call and added to the limits below, so a change in it moves mini-games and
// dungeons alike.
int Bonus() { return PlayerData::Instance().GetSusbDungeonTimes(); }
int CountOf(int kind, int id) { return PlayerData::Instance().GetDungeonCount(kind, id); }

std::string CountText(int count, int limit) { return TextFormat::Format(ScreenKit::Text(141), count, limit); }

// A text key written as decimal text in a data field; 0 (no text) when it is not a number.
std::int32_t KeyOf(const std::string& field) {
    // from_chars takes no leading blank or plus sign and reports an overflow as an error. The end
    // check also rejects trailing characters: "142" gives 142, while "142a", "" and " 142" give 0.
    std::int32_t key = 0;
    auto [p, ec] = std::from_chars(field.data(), field.data() + field.size(), key);
    return ec == std::errc() && p == field.data() + field.size() ? key : 0;
}

std::string TextOf(const std::string& field) { return ScreenKit::Text(KeyOf(field)); }

void SetText(const engine::Ref<engine::Text>& t, std::string s) {
    if (engine::Text* x = t.Get()) x->SetText(std::move(s));
}

// Refresh calls this every frame, so SetActive runs only on a real change.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.Get(); g && g->activeSelf() != shown) g->SetActive(shown);
}

// Null for a null parent or a missing child, so a header built without one of its marks is simply
// passed over by the callers.
engine::GameObject* ChildOf(engine::GameObject* parent, const char* name) {
    engine::Transform* t = parent ? parent->transform().Find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

// ---- cells

DungeonMenuCell::DungeonMenuCell(const DungeonMenuCell& o)
    : engine::Behaviour(o),
      bgImage(o.bgImage),
      nameText(o.nameText),
      tipsText(o.tipsText),
      countText(o.countText),
      reward_template(o.reward_template),
      lockTrans(o.lockTrans),
      lockText(o.lockText),
      tapBtn(o.tapBtn),
      lockBtn(o.lockBtn) {}

// Map swaps a reference into the template for the matching object of this copy; a field left out
// would keep pointing at the template's own child. A new reference field has to be added both here
// and in the copy constructor.
void DungeonMenuCell::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    bgImage = map.Map(bgImage);
    nameText = map.Map(nameText);
    tipsText = map.Map(tipsText);
    countText = map.Map(countText);
    reward_template = map.Map(reward_template);
    lockTrans = map.Map(lockTrans);
    lockText = map.Map(lockText);
    tapBtn = map.Map(tapBtn);
    lockBtn = map.Map(lockBtn);
    // The template's buttons are built without handlers, so the copy's taps are wired here, after
    // tapBtn and lockBtn have been remapped.
    ScreenKit::Rebind(tapBtn, this, [](DungeonMenuCell& c) { c.OnTap(); });
    ScreenKit::Rebind(lockBtn, this, [](DungeonMenuCell& c) { c.OnLockedTap(); });
}

void DungeonMenuCell::Clear() { rewardItemPool.RecycleAll(); }

void DungeonMenuCell::ShowRewards(const std::vector<std::int32_t>& ids) {
    // The icon pool is made on first use, from this copy's own icon template.
    if (!poolMade_) {
        // The copy constructor leaves out the pool and this flag, so a fresh cell starts with
        // neither. Creating the pool here, after OnCloned, means reward_template is already the
        // copy's own.
        poolMade_ = true;
        rewardItemPool.Create(reward_template.Get());
    }
    // Returns the icons of an earlier call first, so a second Init replaces the row and does not
    // lengthen it.
    Clear();
    for (std::int32_t id : ids)
        if (RewardIcon* icon = rewardItemPool.Spawn()) icon->Show(id, 0, "DungeonMenuPanel");
    rewardItemPool.LayoutRow(110.0f);
}

// Shared end of both Refresh methods: Count, Limit and Locked are virtual, so each kind of cell
// supplies its own numbers.
void DungeonMenuCell::RefreshCommon() {
    SetText(countText, CountText(Count(), Limit()));
    SetShown(lockTrans, Locked());
}

// The limit itself is already too many: with bonus 1 and 2 times in the record the limit is 3,
// counts 0 to 2 go on to the callback and 3 gives the toast. The lock is not tested here, because
// the cover lies over the cell and takes the tap.
void DungeonMenuCell::OnTap() {
    if (Count() >= Limit()) {
        Toast::Show(ScreenKit::Text(140));
        return;
    }
    RunCallback();
}

void DungeonMenuCell::OnLockedTap() const {
    if (const engine::Text* t = lockText.Get()) Toast::Show(t->text());
}

void DungeonMenuDailyItem::Init(const DezureduzE::LimitedDungeonConfig& cfg,
                                std::function<void(const DezureduzE::LimitedDungeonConfig&)> cb) {
    // Only the address is kept, so the record must outlive the cell. It has to be set before
    // Refresh, which returns at once without it.
    config = &cfg;
    onTapCallback = std::move(cb);
    gameObject().SetName("Daily" + std::to_string(cfg.id()));
    Refresh();
    // The template is inactive and so may be its copy; showing the cell after Refresh means it
    // appears with its texts filled in.
    gameObject().SetActive(true);
    ShowRewards(cfg.monsterDropID());
}

int DungeonMenuDailyItem::Count() const { return config ? CountOf(kKindDaily, config->id()) : 0; }
int DungeonMenuDailyItem::Limit() const { return Bonus() + (config ? config->times() : 0); }
bool DungeonMenuDailyItem::Locked() const {
    // The unlock level itself opens the cell: with unlocklv 30, level 29 is locked and 30 is not.
    // A cell without a record counts as unlocked.
    return config && PlayerData::Instance().GetPlayerLevel() < config->unlocklv();
}

void DungeonMenuDailyItem::Refresh() {
    if (!config) return;
    // The icon field is a text key here and the text found under it names the sprite; the plot
    // record's icon is used directly.
    if (engine::Image* bg = bgImage.Get()) bg->SetSprite(TextOf(config->icon()));
    SetText(nameText, TextOf(config->name()));
    SetText(tipsText, TextOf(config->tips()));
    RefreshCommon();
    // Written even while the cell is open. OnLockedTap shows this same text as its toast, so the
    // two cannot differ.
    SetText(lockText, TextFormat::Format(ScreenKit::Text(142), config->unlocklv()));
}

void DungeonMenuDailyItem::RunCallback() {
    if (onTapCallback && config) onTapCallback(*config);
}

void DungeonMenuPlotItem::OnCloned(const engine::CloneMap& map) {
    DungeonMenuCell::OnCloned(map);
    titleText = map.Map(titleText);
    flagTrans = map.Map(flagTrans);
}

void DungeonMenuPlotItem::Init(const DezureduzE::PlotdungeonConfig& cfg,
                               std::function<void(const DezureduzE::PlotdungeonConfig&)> cb) {
    config = &cfg;
    onTapCallback = std::move(cb);
    gameObject().SetName("Plot" + std::to_string(cfg.id()));
    Refresh();
    gameObject().SetActive(true);
    ShowRewards(cfg.monsterDropID());
}

int DungeonMenuPlotItem::Count() const { return config ? CountOf(kKindPlot, config->id()) : 0; }
int DungeonMenuPlotItem::Limit() const { return Bonus() + (config ? config->times() : 0); }
bool DungeonMenuPlotItem::Locked() const {
    // Plot dungeons open by the highest unlocked level, not by the player level that the daily
    // ones use.
    return config && PlayerData::Instance().GetHighestUnlockLevel() < config->unlockline();
}

void DungeonMenuPlotItem::Refresh() {
    if (!config) return;
    if (engine::Image* bg = bgImage.Get()) bg->SetSprite(config->icon());
    SetText(titleText, TextOf(config->title()));
    SetText(nameText, TextOf(config->name()));
    SetText(tipsText, TextOf(config->tips()));
    SetShown(flagTrans, false);
    RefreshCommon();
    SetText(lockText, TextFormat::Format(ScreenKit::Text(135), config->unlockline()));
}

void DungeonMenuPlotItem::RunCallback() {
    if (onTapCallback && config) onTapCallback(*config);
}

// ---- panel

void DungeonMenuPanel::OnCreate(const std::any& arg) {
    BaseUI::OnCreate(arg);
    // Set before the first spawn, so that a cell going back to its pool also leaves the screen.
    mCellPool_Daily.Recycled = [](DungeonMenuDailyItem* c) { c->gameObject().SetActive(false); };
    mCellPool_Plot.Recycled = [](DungeonMenuPlotItem* c) { c->gameObject().SetActive(false); };
    if (DungeonMenuDailyItem* t = cellTemplate_Daily.Get()) mCellPool_Daily.CreatePool(t, 0);
    if (DungeonMenuPlotItem* t = cellTemplate_Plot.Get()) mCellPool_Plot.CreatePool(t, 0);
    for (Spec& s : spec) s.rewards.Create(s.reward_template.Get());
    GameDataHelp& help = GameDataHelp::Instance();
    // The cells' callbacks hold this reference and test it on each tap, so they do not depend on a
    // bare pointer to the panel.
    engine::Ref<DungeonMenuPanel> self(this);
    const int daily = help.GetLimitedDungeonCount();
    for (int id = 1; id <= daily; ++id) {
        const DezureduzE::LimitedDungeonConfig* cfg = help.GetLimitedDungeonConfig(id);
        DungeonMenuDailyItem* cell = cfg && mCellPool_Daily.Template() ? mCellPool_Daily.Spawn() : nullptr;
        if (!cell) continue;
        cell->Init(*cfg, [self](const DezureduzE::LimitedDungeonConfig& c) {
            if (DungeonMenuPanel* p = self.Get()) p->OnDaily(c);
        });
        mCells_Daily.emplace_back(cell);
    }
    const int plot = help.GetPlotDungeonCount();
    for (int id = 1; id <= plot; ++id) {
        const DezureduzE::PlotdungeonConfig* cfg = help.GetPlotDungeonConfig(id);
        DungeonMenuPlotItem* cell = cfg && mCellPool_Plot.Template() ? mCellPool_Plot.Spawn() : nullptr;
        if (!cell) continue;
        cell->Init(*cfg, [self](const DezureduzE::PlotdungeonConfig& c) {
            if (DungeonMenuPanel* p = self.Get()) p->OnPlot(c);
        });
        mCells_Plot.emplace_back(cell);
    }
    Selected(0);
}

void DungeonMenuPanel::OnEnable() {
    // Builds the mini-games' icon rows once; without the flag each further enable would add the
    // same icons again. The spawns need the pools that OnCreate makes.
    if (specRewardsBuilt_) return;
    specRewardsBuilt_ = true;
    for (Spec& s : spec) {
        for (std::int32_t id : s.rewardItemIds)
            if (RewardIcon* icon = s.rewards.Spawn()) icon->Show(id, 0, "DungeonMenuPanel");
        s.rewards.LayoutRow(130.0f);
    }
}

void DungeonMenuPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    // The pointer form of any_cast gives null for an empty argument or another type instead of
    // throwing. The argument has to be a std::string: a plain "daily" literal stored in the any is
    // a const char* and opens tab 0.
    const auto* s = std::any_cast<std::string>(&arg);
    Selected(s && *s == "story" ? 2 : s && *s == "daily" ? 1 : 0);
    Refresh();
}

// Headers and views are matched by position, so both lists must be in tab order. An index outside
// them hides every view.
void DungeonMenuPanel::Selected(int index) {
    selected_ = index;
    for (std::size_t i = 0; i < headerBtns.size(); ++i) {
        engine::GameObject* b = headerBtns[i].Get();
        const bool on = static_cast<int>(i) == index;
        if (engine::GameObject* e = ChildOf(b, "Enable")) e->SetActive(on);
        if (engine::GameObject* d = ChildOf(b, "Disable")) d->SetActive(!on);
    }
    for (std::size_t i = 0; i < scrollViews.size(); ++i) SetShown(scrollViews[i], static_cast<int>(i) == index);
}

// The tab is read from the button's object name, so the names given at build time are part of the
// logic. A name with none of the three words leaves the tab as it is.
void DungeonMenuPanel::OnHeaderTap(engine::GameObject* button) {
    if (!button) return;
    const std::string& n = button->name();
    if (n.find("Spec") != std::string::npos)
        Selected(0);
    else if (n.find("Daily") != std::string::npos)
        Selected(1);
    else if (n.find("Plot") != std::string::npos)
        Selected(2);
}

void DungeonMenuPanel::OnSpec(int index) {
    // Mini-games are numbered from 1, while the spec array starts at 0.
    if (index != 1 && index != 2) return;
    PlayerData& pd = PlayerData::Instance();
    const int level = index == 2 ? kDigLevel : kHookLevel;
    // Both refusals come before anything is opened, counted or reported, so a refused tap changes
    // no state. Level is tested first, so a locked game shows the level text even when its entries
    // are used up.
    if (pd.GetPlayerLevel() < level) {
        Toast::Show(TextFormat::Format(ScreenKit::Text(142), level));
        return;
    }
    if (pd.GetDungeonCount(kKindSpec, index) >= Bonus() + kSpecTimes) {
        Toast::Show(ScreenKit::Text(140));
        return;
    }
    const char* head = index == 2 ? "act_gold_miner_" : "act_mystery_cavern_";
    UIManager::Instance().Show(index == 2 ? "MiniMinerGamePanel" : "MiningGamePanel", 4, true, true, true);
    const int first = index == 2 ? 102 : 101;
    // A flag separate from the daily count, kept under 100 + index (101 or 102). Setting it inside
    // the branch makes the unlock and first-entry events go out once per game, while the plain
    // enter event below goes out on each entry.
    if (pd.GetDungeonFrist(kKindSpec, first) == 0) {
        Analytics::Fuben(head, AFfubenState::unlock);
        Analytics::Fuben(head, AFfubenState::enter_first);
        pd.SetDungeonFrist(kKindSpec, first);
    }
    pd.SetDungeonCount(kKindSpec, index);
    MsgCenter::Instance().SendMsg(MsgType::TaskEvent, {std::any(TaskType::LightGame)});
    Analytics::Fuben(head, AFfubenState::enter);
    Analytics::ReamlEvent(1, index);
    Log::Info("进入小游戏: " + std::to_string(index));
}

void DungeonMenuPanel::OnDaily(const DezureduzE::LimitedDungeonConfig& cfg) {
    // The argument is a vector of type and id, both stored as int. No entry is counted here, so
    // closing the line-up without starting the battle costs nothing.
    UIManager::Instance().Show("DungeonHeroReadyPanel", 4, true, true, true,
                               std::any(std::vector<std::any>{std::any(1), std::any(cfg.id())}));
}

void DungeonMenuPanel::OnPlot(const DezureduzE::PlotdungeonConfig& cfg) {
    UIManager::Instance().Show("DungeonHeroReadyPanel", 4, true, true, true,
                               std::any(std::vector<std::any>{std::any(2), std::any(cfg.id())}));
}

void DungeonMenuPanel::Update() { Refresh(); }

void DungeonMenuPanel::Refresh() {
    for (const auto& c : mCells_Daily)
        if (DungeonMenuDailyItem* cell = c.Get()) cell->Refresh();
    for (const auto& c : mCells_Plot)
        if (DungeonMenuPlotItem* cell = c.Get()) cell->Refresh();
    const int level = PlayerData::Instance().GetPlayerLevel();
    const int limit = Bonus() + kSpecTimes;
    for (int i = 0; i < 2; ++i) {
        const int unlock = i == 1 ? kDigLevel : kHookLevel;
        // Array slot i belongs to game i + 1, and both games share one limit: with bonus 2 it is
        // 5.
        SetText(spec[i].count, CountText(CountOf(kKindSpec, i + 1), limit));
        SetShown(spec[i].lock, level < unlock);
        SetText(spec[i].lockedText, TextFormat::Format(ScreenKit::Text(142), unlock));
    }
    for (std::size_t i = 0; i < headerBtns.size(); ++i)
        if (engine::GameObject* dot = ChildOf(headerBtns[i].Get(), "Red Dot")) {
            const bool on = CheckRedDot(static_cast<int>(i));
            if (dot->activeSelf() != on) dot->SetActive(on);
        }
}

void DungeonMenuPanel::Clear() {
    for (Spec& s : spec) s.rewards.RecycleAll();
    // Each cell gives back its icons before it goes back itself. The lists are emptied last, so
    // Refresh no longer touches recycled cells.
    for (auto& c : mCells_Daily)
        if (DungeonMenuDailyItem* cell = c.Get()) {
            cell->Clear();
            mCellPool_Daily.Recycle(cell);
        }
    for (auto& c : mCells_Plot)
        if (DungeonMenuPlotItem* cell = c.Get()) {
            cell->Clear();
            mCellPool_Plot.Recycle(cell);
        }
    mCells_Daily.clear();
    mCells_Plot.clear();
}

bool DungeonMenuPanel::CheckRedDot(int tab) {
    PlayerData& pd = PlayerData::Instance();
    const int limit = Bonus() + kSpecTimes;
    GameDataHelp& help = GameDataHelp::Instance();
    switch (tab) {
        case 0: {
            const int level = pd.GetPlayerLevel();
            // The second game counts only from its own level on. With bonus 0, level 50 and game 1
            // played 3 times the dot stays off, although game 2 has entries left; at level 200
            // those entries light it.
            return level >= kHookLevel &&
                   (CountOf(kKindSpec, 1) < limit || (level >= kDigLevel && CountOf(kKindSpec, 2) < limit));
        }
        case 1: {
            const int n = help.GetLimitedDungeonCount();
            for (int id = 1; id <= n; ++id)
                if (const auto* c = help.GetLimitedDungeonConfig(id);
                    c && c->unlocklv() <= pd.GetPlayerLevel() && CountOf(kKindDaily, c->id()) < limit)
                    return true;
            return false;
        }
        case 2: {
            const int n = help.GetPlotDungeonCount();
            for (int id = 1; id <= n; ++id)
                if (const auto* c = help.GetPlotDungeonConfig(id);
                    c && c->unlockline() <= pd.GetHighestUnlockLevel() && CountOf(kKindPlot, c->id()) < limit)
                    return true;
            return false;
        }
        default: return false;
    }
}

// Static and based on PlayerData and the records alone, so it can be asked while no hub is open.
// It stops at the first tab with a dot.
bool DungeonMenuPanel::Check() { return CheckRedDot(0) || CheckRedDot(1) || CheckRedDot(2); }
