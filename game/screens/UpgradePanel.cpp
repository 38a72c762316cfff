/*
 * Lists the player-level rewards that are not finished and grants their gold and chests. Init
 * filters the config rows against the saved flags and passes them to UpgradeScrollView, whose list
 * callback fills recycled UpgradeItem cells; the cells register themselves through the static
 * panel pointer. Gold is claimed in the cell at once, while a chest button opens a preview and the
 * claim comes back as a message that OnMsg routes to a cell by entry id. PlayerData holds the
 * lasting claim state, and the cell's flags are copies reread whenever the cell is filled.
 */
#include "screens/UpgradePanel.h"

#include <algorithm>

#include "data/ConfigMgr.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycleListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/text/NumberConvert.h"
#include "framework/text/TextFormat.h"
#include "framework/time/GameTime.h"
#include "framework/ui/UIManager.h"
#include "meta/Analytics.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"
#include "screens/ChestAwardPanel.h"
#include "screens/ScreenKit.h"

namespace {

// Returns a reference, so the empty array used when no config is loaded has to be static to
// outlive the call.
const DezureduzE::ConfigArray<DezureduzE::LevelRewardConfig>& Rewards() {
    static const DezureduzE::ConfigArray<DezureduzE::LevelRewardConfig> none;
    const auto& root = GameDataHelp::Instance().GameConfig();
    return root ? root->levelRewardConfig() : none;
}

// Accepts an unset or dead reference, so a template may leave out optional objects.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

std::string ItemIcon(std::int32_t id) {
    const auto* cfg = DezureduzE::ConfigMgr::Instance().GetConfig<DezureduzE::ItemConfig>(id);
    return cfg ? cfg->icon() : std::string();
}

void TaskEvent() { MsgCenter::Instance().SendMsg(MsgType::TaskEvent, {std::any(TaskType::GetUpgradeReward)}); }

}  // namespace

// ---- UpgradeItem ------------------------------------------------------------------------------

std::int32_t UpgradeItem::ID() const { return cfg ? cfg->id() : 0; }

// Runs each time the list gives this cell an entry, so everything is read again from PlayerData: a
// recycled cell still carries the flags of the entry it showed before. Registering first lets
// FindItem reach the cell for chest claims.
void UpgradeItem::UpdateContent(const DezureduzE::LevelRewardConfig& config) {
    if (UpgradePanel::panel) UpgradePanel::panel->RegisterItems(this);
    PlayerData& pd = PlayerData::Instance();
    const std::int32_t id = config.id();
    Init(config, pd.GetPlayerLevel(), UpgradePanel::panel ? UpgradePanel::panel->pastTime : 600,
         pd.GetPlayerUpgradeGetFlag(id), pd.GetPlayerUpgradeADFlag(id), pd.GetPlayerUpgradeBuyFlag(id),
         pd.GetPlayerUpgradeTime(id));
}

void UpgradeItem::Init(const DezureduzE::LevelRewardConfig& config, int curLevel, int, bool getGold, bool getAD,
                       bool getBuy, int) {
    // Keeps a pointer to the config row and not a copy, so the row must outlive the cell's use of
    // it.
    cfg = &config;
    isGetGold = getGold;
    isGetAD = getAD;
    isGetBuy = getBuy;
    // The level itself counts as reached: a level 5 entry is active for a player at level 5, and
    // not at 4.
    active = curLevel >= config.lv();
    if (engine::Text* t = levelInfo.Get()) t->SetText(std::to_string(config.lv()));
    if (engine::Image* i = adAwardIcon.Get()) i->SetSprite(ItemIcon(config.specialAward()));
    if (engine::Image* i = buyAwardIcon.Get()) i->SetSprite(ItemIcon(config.battleAward()));
    if (engine::Text* t = goldNum.Get()) t->SetText(NumberConvert::ConvertNumberToUnit(config.generalAward()));
    SetClickState();
}

// Called when the player levels up while the cell is on show; the claim flags stay as they are, as
// only the reached state can have changed.
void UpgradeItem::Upgrade(int curLevel) {
    if (cfg) active = curLevel >= cfg->lv();
    SetClickState();
}

// Derives the whole look of the cell from active and the three claim flags, so call it after
// changing any of them. An entry is locked, claimable (effect on) or claimed (check mark on).
void UpgradeItem::SetClickState() {
    SetActive(sliderLight1, active);
    SetActive(sliderLight2, active);
    // The countdown label's parent is hidden rather than the label, so whatever surrounds the text
    // goes with it.
    if (engine::Text* t = adAwardRemainTime.Get())
        if (engine::Transform* p = t->transform().parent()) p->gameObject().SetActive(false);
    SetActive(adAwardPast, false);

    if (engine::Button* b = goldAwardBtn.Get()) {
        b->SetEnabled(active);
        b->SetInteractable(active && !isGetGold);
    }
    SetActive(goldAwardEffect, active && !isGetGold);
    SetActive(goldCheck, active && isGetGold);

    // Both chests share these rules. Unlike the gold button, a chest button works before its level
    // is reached, because pressing it opens a preview and grants nothing. Once claimed it can't be
    // pressed and shows the opened box. For a player at level 7, the level 10 chest has no effect
    // or check mark but can still be pressed.
    auto chest = [&](engine::Button* b, engine::GameObject* effect, engine::GameObject* check, engine::Image* icon,
                     bool claimed, std::int32_t item) {
        const bool done = active && claimed;
        if (b) {
            b->SetEnabled(true);
            b->SetInteractable(!done);
        }
        if (effect) effect->SetActive(active && !claimed);
        if (check) check->SetActive(done);
        if (icon) icon->SetSprite(done ? boxOpenSprite : ItemIcon(item));
    };
    if (cfg) {
        chest(adAwardButton.Get(), adAwardEffect.Get(), adAwardCheck.Get(), adAwardIcon.Get(), isGetAD, cfg->specialAward());
        chest(buyAwardButton.Get(), buyAwardEffect.Get(), buyAwardCheck.Get(), buyAwardIcon.Get(), isGetBuy,
              cfg->battleAward());
    }
}

void UpgradeItem::OnGetGoldBtn() {
    // A second press, or a press on a locked entry, ends here without paying.
    if (!cfg || !active || isGetGold) return;
    isGetGold = true;
    PlayerData& pd = PlayerData::Instance();
    // The claim is recorded and the gold added before any message goes out, so listeners to
    // GoldChange and PlayerUpgradeAwardGet read the new state.
    pd.SetPlayerUpgradeGetFlag(cfg->id(), true);
    pd.AddGold(cfg->generalAward());
    SetClickState();
    MsgCenter& bus = MsgCenter::Instance();
    bus.SendMsg(MsgType::FlyGold, {std::any(1)});
    bus.SendMsg(MsgType::GoldChange);
    bus.SendMsg(MsgType::PlayerUpgradeAwardGet);
    TaskEvent();
    Analytics::UserExprewardGoldEvent(cfg->lv());
}

// Packs the preview's arguments by position: award type, chest item, entry id, whether the level
// is reached, and which chest. The entry id and flag are the two values a claim message must bring
// back, so keep this order in step with the panel that unpacks it.
void UpgradeItem::OpenChest(const char* panelName, std::int32_t chest, int flag) {
    if (!cfg) return;
    std::vector<std::any> args{std::any(static_cast<int>(ChestAwardType::Upgrade)), std::any(chest),
                               std::any(cfg->id()), std::any(active), std::any(flag)};
    UIManager::Instance().Show(panelName, 4, true, true, false, std::any(std::move(args)));
}

void UpgradeItem::OnAdBtn() {
    if (cfg) OpenChest("ChestAwardPanel", cfg->specialAward(), 0);
}

void UpgradeItem::OnBattlePassBtn() {
    if (cfg) OpenChest("BPRewardPanel", cfg->battleAward(), 1);
}

void UpgradeItem::OnGetAdAward(int flag) {
    if (!cfg) return;
    PlayerData& pd = PlayerData::Instance();
    // A repeated or late claim message must not grant a chest twice, nor one of a level not
    // reached; the saved flags are the truth, the cell may be older.
    if (flag == 1 && active && !pd.GetPlayerUpgradeBuyFlag(cfg->id())) {
        isGetBuy = true;
        pd.SetPlayerUpgradeBuyFlag(cfg->id(), true);
        ItemHelp::Instance().UseItem(cfg->battleAward(), 1, OutPutChannel::levelReward2, true);
        Analytics::UserExprewardBuyEvent(cfg->lv());
    } else if (flag == 0 && active && !pd.GetPlayerUpgradeADFlag(cfg->id())) {
        isGetAD = true;
        pd.SetPlayerUpgradeADFlag(cfg->id(), true);
        ItemHelp::Instance().UseItem(cfg->specialAward(), 1, OutPutChannel::levelReward1, true);
        Analytics::UserExprewardAdEvent();
    }
    SetClickState();
    TaskEvent();
}

// After a copy the references still point into the template; each is mapped to its counterpart in
// the new cell. A reference field added to the class needs a line here, or the copies would drive
// the template's object.
void UpgradeItem::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    levelInfo = map.Map(levelInfo);
    sliderLight1 = map.Map(sliderLight1);
    sliderLight2 = map.Map(sliderLight2);
    adAwardIcon = map.Map(adAwardIcon);
    adAwardEffect = map.Map(adAwardEffect);
    adAwardButton = map.Map(adAwardButton);
    adAwardCheck = map.Map(adAwardCheck);
    adAwardRemainTime = map.Map(adAwardRemainTime);
    adAwardPast = map.Map(adAwardPast);
    buyAwardIcon = map.Map(buyAwardIcon);
    buyAwardEffect = map.Map(buyAwardEffect);
    buyAwardButton = map.Map(buyAwardButton);
    buyAwardCheck = map.Map(buyAwardCheck);
    goldAwardBtn = map.Map(goldAwardBtn);
    goldAwardEffect = map.Map(goldAwardEffect);
    goldNum = map.Map(goldNum);
    goldCheck = map.Map(goldCheck);
    // The cell's buttons were bound to the template's own cell; bind them to this copy.
    engine::Ref<UpgradeItem> self(this);
    // Binding has to follow the mapping above, so that it reaches this copy's buttons. Clear drops
    // the handlers that came from the template, and the handler holds a Ref instead of a raw this,
    // so a click after the cell is destroyed does nothing.
    auto bind = [&](const engine::Ref<engine::Button>& b, void (UpgradeItem::*f)()) {
        if (engine::Button* x = b.Get()) {
            x->onClick.Clear();
            x->onClick.Add([self, f] {
                if (UpgradeItem* p = self.Get()) (p->*f)();
            });
        }
    };
    bind(goldAwardBtn, &UpgradeItem::OnGetGoldBtn);
    bind(adAwardButton, &UpgradeItem::OnAdBtn);
    bind(buyAwardButton, &UpgradeItem::OnBattlePassBtn);
}

// ---- UpgradeScrollView -----------------------------------------------------------------------

void UpgradeScrollView::Awake() {
    engine::Ref<UpgradeScrollView> self(this);
    if (engine::RecycleListView* l = list.Get()) {
        // Only the height is replaced by this view's setting; the width stays as the list has it.
        l->cellSize = {l->cellSize.x, cellSize};
        l->onUpdateCell = [self](engine::RectTransform& cell, int index) {
            UpgradeScrollView* v = self.Get();
            // The list calls back with an index into data_, so one outside the current entries is
            // ignored and the cell keeps its content.
            if (!v || index < 0 || index >= static_cast<int>(v->data_.size())) return;
            if (UpgradeItem* item = cell.GetComponent<UpgradeItem>()) item->UpdateContent(*v->data_[static_cast<std::size_t>(index)]);
        };
    }
}

// data_ is replaced before the list hears the new count, because its cell callback reads data_ by
// index. The pointers are borrowed from the config rows.
void UpgradeScrollView::UpdateData(std::vector<const DezureduzE::LevelRewardConfig*> data) {
    data_ = std::move(data);
    if (engine::RecycleListView* l = list.Get()) l->UpdateData(static_cast<int>(data_.size()));
}

void UpgradeScrollView::ScrollTo(int index) {
    if (engine::RecycleListView* l = list.Get()) l->ScrollToIndex(index, 2.0f, 0.5f);
}

// Has the list refresh its cells from the entries already in data_; the panel calls it when it
// becomes visible again.
void UpgradeScrollView::Test() {
    if (engine::RecycleListView* l = list.Get()) l->Refresh();
}

void UpgradeScrollView::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    list = map.Map(list);
}

// ---- UpgradePanel ----------------------------------------------------------------------------

void UpgradePanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    // Set before Init, since cells filled during Init use this pointer to register and to read
    // pastTime.
    panel = this;
    Init();
    if (engine::Button* b = buyBtn.Get()) b->SetInteractable(false);
    if (engine::Text* t = buyBtnInfo.Get()) t->SetText(ScreenKit::Text(1916));
}

void UpgradePanel::OnHide() {
    BaseUI::OnHide();
    // Forgets the cells of this showing; they register again when UpdateContent next fills them.
    items.clear();
}

void UpgradePanel::OnDestroy() {
    // Cleared only when it still points here, so destroying an old panel doesn't unhook a newer
    // one that has taken its place.
    if (panel == this) panel = nullptr;
    BaseUI::OnDestroy();
}

// A recycled cell comes here each time it is filled, so one already in the list is not added
// again.
void UpgradePanel::RegisterItems(UpgradeItem* item) {
    if (!item) return;
    for (const auto& r : items)
        if (r.Get() == item) return;
    items.emplace_back(item);
}

// Matches the entry a cell shows now, not the one it first registered with, and returns null when
// no registered cell shows the id.
UpgradeItem* UpgradePanel::FindItem(std::int32_t id) const {
    for (const auto& r : items)
        if (UpgradeItem* i = r.Get(); i && i->ID() == id) return i;
    return nullptr;
}

void UpgradePanel::Init() {
    const auto& rewards = Rewards();
    // The last row is taken as the highest level, which relies on the config rows being in
    // ascending order of level.
    const int top = rewards.empty() ? 0 : rewards.back()->lv();
    const std::int32_t now = GameTime::CurrentTimeToSeconds();
    PlayerData& pd = PlayerData::Instance();
    playerLevel = pd.GetPlayerLevel();
    std::vector<const DezureduzE::LevelRewardConfig*> list;
    int target = -1;
    for (const auto* r : rewards) {
        const std::int32_t id = r->id();
        const bool reached = playerLevel >= r->lv();
        const std::int32_t time = pd.GetPlayerUpgradeTime(id);
        // The advert chest stops holding an entry in the list once it is claimed, its time is
        // negative, or pastTime has run out: with a time of 1000 and pastTime 600 it is done from
        // 1600 on.
        const bool adDone = pd.GetPlayerUpgradeADFlag(id) || time < 0 || now >= time + pastTime;
        const bool finished = reached && pd.GetPlayerUpgradeGetFlag(id) && pd.GetPlayerUpgradeBuyFlag(id) && adDone;
        if (finished) continue;
        list.push_back(r);
        // Counts positions in the filtered list, not config rows. At level 12 with rows for 5, 10
        // and 15 and nothing finished, target is 1; with level 5 finished it is 0. It stays -1,
        // and nothing scrolls, when no listed entry is reached.
        if (reached) target = static_cast<int>(list.size()) - 1;
    }
    if (UpgradeScrollView* v = scrollView.Get()) {
        v->UpdateData(std::move(list));
        if (target >= 0) v->ScrollTo(target);
    }
    SetEnd(playerLevel >= top);
    SetExp(true);
}

void UpgradePanel::SetEnd(bool full) {
    // Repeated at each Init, because siblings added since then would otherwise come after the end
    // marker.
    if (engine::GameObject* e = end.Get()) e->transform().SetAsLastSibling();
    SetActive(endLight, full);
    SetActive(endGray, !full);
}

// With changeLevel false only the bar and the experience text are updated, which is enough while
// the level stands still. Callers must refresh playerLevel first when it has changed.
void UpgradePanel::SetExp(bool changeLevel) {
    if (changeLevel)
        if (engine::Text* t = curLevel.Get()) t->SetText(TextFormat::Format("Lv.{0}", playerLevel));
    const int need = GameDataHelp::Instance().GetNeedExp(playerLevel);
    // -1 means there is no further level, so the bar is shown full and there is no ratio to work
    // out.
    if (need == -1) {
        if (changeLevel) {
            if (engine::Text* t = nextLevel.Get()) t->SetText(ScreenKit::Text(143));
            if (engine::Slider* s = expSlider.Get()) s->SetValueWithoutNotify(1.0f);
        }
        return;
    }
    if (changeLevel)
        if (engine::Text* t = nextLevel.Get()) t->SetText(TextFormat::Format("Lv.{0}", playerLevel + 1));
    const int exp = PlayerData::Instance().GetPlayerExp();
    if (engine::Slider* s = expSlider.Get())
        s->SetValueWithoutNotify(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f);
    if (engine::Text* t = expInfo.Get()) t->SetText(TextFormat::Format("{0}/{1}", exp, need));
}

void UpgradePanel::OnEnable() {
    BaseUI::OnEnable();
    MsgCenter& bus = MsgCenter::Instance();
    for (MsgType t : {MsgType::ExpChange, MsgType::PlayerUpgrade, MsgType::PlayerUpgradeAwardAD})
        bus.RegisterObserver(t, EventListenerDelegate::Bind<&UpgradePanel::OnMsg>(this));
}

void UpgradePanel::OnDisable() {
    // During shutdown the message centre may already be gone, and then there is nothing to
    // unregister. The message types must match those in OnEnable.
    if (MsgCenter::HasInstance())
        for (MsgType t : {MsgType::ExpChange, MsgType::PlayerUpgrade, MsgType::PlayerUpgradeAwardAD})
            MsgCenter::Instance().RemoveObserver(t, EventListenerDelegate::Bind<&UpgradePanel::OnMsg>(this));
    BaseUI::OnDisable();
}

void UpgradePanel::OnMsg(MsgType type, const MsgArgs& args) {
    if (type == MsgType::ExpChange) {
        SetExp(false);
    } else if (type == MsgType::PlayerUpgrade) {
        playerLevel = PlayerData::Instance().GetPlayerLevel();
        // Only the registered cells change here. The list is not filtered again, so an entry
        // finished while the panel is open stays until the next OnShow.
        for (const auto& r : items)
            if (UpgradeItem* i = r.Get()) i->Upgrade(playerLevel);
        SetExp(true);
    } else if (type == MsgType::PlayerUpgradeAwardAD) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a
        // message that is short or whose values are not exactly int is dropped.
        const auto* id = args.size() > 0 ? std::any_cast<int>(&args[0]) : nullptr;
        const auto* flag = args.size() > 1 ? std::any_cast<int>(&args[1]) : nullptr;
        if (!id || !flag) return;
        if (UpgradeItem* i = FindItem(*id)) i->OnGetAdAward(*flag);
    }
}

void UpgradePanel::Update() {
    // The manager scales the shell to zero while a higher exclusive panel covers it.
    engine::Transform* shell = transform().parent();
    const bool visible = shell && shell->localScale().x != 0.0f;
    // flag remembers that this visible spell has had its refresh, so the list is refreshed once
    // per reveal and not every frame; being covered resets it.
    if (visible && !flag) {
        if (UpgradeScrollView* v = scrollView.Get()) v->Test();
        flag = true;
    } else if (!visible) {
        flag = false;
    }
}
