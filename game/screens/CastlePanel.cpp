/*
 * Shows the castle's level, stats, hero slots and two tabs of upgrades, passive skills and towers,
 * and carries out the upgrades. Refresh reads the save and fills the widgets; a button set stores
 * the prices and the kind of payment, Update tests the balance again each frame, and OnUp tests
 * once more, raises the level, charges through Pay and refreshes. Skill and tower entries share
 * their display code in CastlePanelEntry. The stored prices belong to the level on screen, so
 * charging must come before the next refresh, which overwrites them.
 */
#include "screens/CastlePanel.h"

#include <algorithm>
#include <string>

#include "battle/BattlefieldSkillManager.h"
#include "battle/GameWorld.h"
#include "battle/MainScene.h"
#include "battle/TowerManager.h"
#include "data/ConfigMgr.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/log/Log.h"
#include "framework/text/NumberConvert.h"
#include "framework/text/TextFormat.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "meta/ADButton.h"
#include "meta/AdPlus.h"
#include "meta/Analytics.h"
#include "player/HeroDataManager.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"
#include "screens/QualityIcon.h"
#include "screens/ScreenKit.h"
#include "skills/EffectHelp.h"
#include "skills/MainSkill.h"

using Kind = UpgradeButtonSet::Kind;

namespace {

// These helpers accept null, so a reference left empty in the template skips one widget and the
// rest of the refresh goes on.
void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
void SetActive(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}
void SetSprite(engine::Image* i, const std::string& path) {
    if (i) i->SetSprite(path);
}
// What shows or hides an advert button: its block when a no-advert companion stands beside it
// (the companion decides which of the two is seen), else the button itself.
engine::GameObject* AdHost(ADButton* b) {
    if (!b) return nullptr;
    engine::Transform* parent = b->transform().parent();
    if (parent && parent->gameObject().GetComponent<AdPlus>()) return &parent->gameObject();
    return &b->gameObject();
}

// The node that shows the gate text: the text's parent.
engine::GameObject* GateOf(engine::Text* t) {
    if (!t) return nullptr;
    return t->transform().parent() ? &t->transform().parent()->gameObject() : &t->gameObject();
}

// Carries the kind alone, which TaskManager::ReadTaskEvent reads as an amount of 1.
void Task(TaskType type) { MsgCenter::Instance().SendMsg(MsgType::TaskEvent, {type}); }

// Charges a kind's cost; the caller has checked the balance.
void Pay(Kind type, double gold, int diamond, UseChannel channel) {
    PlayerData& pd = PlayerData::Instance();
    if (type == Kind::Diamond) {
        // The cost goes in as a negative amount; the result is the balance the analytics event
        // reports.
        const int balance = pd.AddDiamond(-diamond);
        Analytics::DiamondsCutEvent(channel, diamond, balance);
        MsgCenter::Instance().SendMsg(MsgType::DiamondChange);
    } else if (type == Kind::Gold) {
        pd.AddGold(-gold);
        MsgCenter::Instance().SendMsg(MsgType::GoldChange);
    }
}

}  // namespace

// ---- UpgradeButtonSet ------------------------------------------------------------------------

void UpgradeButtonSet::Show(double upgradeGold, int upgradeDiamod, int upgradeAd, int unlockLine, int curLv, int maxLv,
                            std::function<void(bool)> onAd) {
    // Clearing first means a gated or finished level leaves no price behind, and CanPay refuses
    // while type is None.
    type = Kind::None;
    gold = 0.0;
    diamond = ad = 0;
    engine::GameObject* gate = GateOf(lineUnlockInfo.Get());
    const bool open = unlockLine <= 0 || PlayerData::Instance().GetHighestUnlockLevel() >= unlockLine;
    if (curLv < maxLv && open) {
        SetActive(gate, false);
        gold = upgradeGold;
        diamond = upgradeDiamod;
        ad = upgradeAd;
        if (engine::Button* b = goldBtn.Get()) {
            b->gameObject().SetActive(upgradeGold > 0);
            // Starts disabled; the next Check enables it when the balance covers the price.
            b->SetInteractable(false);
        }
        if (upgradeGold > 0) {
            SetText(goldInfo.Get(), NumberConvert::ConvertNumberToUnit(upgradeGold));
            // Later blocks overwrite this, so with several positive prices the last of gold,
            // diamond and advert names the kind that Check follows.
            type = Kind::Gold;
        }
        if (engine::Button* b = diamondBtn.Get()) {
            b->gameObject().SetActive(upgradeDiamod > 0);
            b->SetInteractable(false);
        }
        if (upgradeDiamod > 0) {
            SetText(diamondInfo.Get(), std::to_string(upgradeDiamod));
            type = Kind::Diamond;
        }
        if (ADButton* b = adBtn.Get()) {
            SetActive(AdHost(b), upgradeAd > 0);
            // Without an advert price the hook is emptied, or a callback from an earlier level
            // could still fire.
            b->onPlayed = upgradeAd > 0 ? std::move(onAd) : nullptr;
        }
        if (upgradeAd > 0) type = Kind::AD;
        return;
    }
    SetText(lineUnlockInfo.Get(), curLv < maxLv ? TextFormat::Format(ScreenKit::Text(135), unlockLine)
                                                : ScreenKit::Text(143));
    SetActive(gate, true);
    SetActive(goldBtn.Get(), false);
    SetActive(diamondBtn.Get(), false);
    if (ADButton* b = adBtn.Get()) {
        // A hidden button may still have an advert running; with no hook its end does nothing.
        b->onPlayed = nullptr;
        SetActive(AdHost(b), false);
    }
}

void UpgradeButtonSet::Hide() {
    type = Kind::None;
    // Prices go along with the buttons, so a press that arrives after hiding cannot pay.
    gold = 0.0;
    diamond = ad = 0;
    SetActive(goldBtn.Get(), false);
    SetActive(diamondBtn.Get(), false);
    SetActive(AdHost(adBtn.Get()), false);
    SetActive(GateOf(lineUnlockInfo.Get()), false);
}

bool UpgradeButtonSet::CanPay(Kind kind) const {
    if (type == Kind::None) return false;  // at the maximum or behind the gate
    PlayerData& pd = PlayerData::Instance();
    // Each kind is tested against its own price, not against type, so a kind whose price is 0 is
    // refused even with a full balance.
    switch (kind) {
        case Kind::Gold: return gold > 0 && pd.GetGold2() >= gold;
        case Kind::Diamond: return diamond > 0 && pd.GetDiamond() >= diamond;
        case Kind::AD: return ad > 0;
        case Kind::None: break;
    }
    return false;
}

void UpgradeButtonSet::Check() const {
    // Runs every frame from the owners' Update, since gold and diamonds change while the panel is
    // open. Advert buttons need no balance and are left as they are.
    if (type == Kind::Diamond) {
        if (engine::Button* b = diamondBtn.Get()) b->SetInteractable(CanPay(Kind::Diamond));
    } else if (type == Kind::Gold) {
        if (engine::Button* b = goldBtn.Get()) b->SetInteractable(CanPay(Kind::Gold));
    }
}

// ---- CastlePanelHeroItem ---------------------------------------------------------------------

void CastlePanelHeroItem::Init(int pos) {
    m_pos = pos;
    // Slots count from 0 and records from 1: slot 0 reads record 1.
    const auto* cfg = DezureduzE::ConfigMgr::Instance().GetConfig<DezureduzE::BattleFiledPosCfg>(pos + 1);
    // A missing record gives level 0, which CastleUpgrade treats as open from the start.
    m_unlockLV = cfg ? cfg->unlockLV() : 0;
    m_heroType = cfg ? cfg->type() : 0;
}

void CastlePanelHeroItem::CastleUpgrade(int castleLv, int heroID) {
    // The slot opens at the exact level: with m_unlockLV 10, castle level 9 shows the lock and
    // level 10 the slot. A hero id of 0 or less is an empty slot and shows m_add instead of the
    // icon.
    if (castleLv >= m_unlockLV) {
        SetActive(m_lockNode.Get(), false);
        SetActive(m_unlockNode.Get(), true);
        SetActive(m_add.Get(), heroID <= 0);
        SetActive(m_icon.Get(), heroID > 0);
        if (heroID > 0) ShowInfo(heroID);
    } else {
        SetText(m_unlockLv.Get(), TextFormat::Format("LV.{0}", m_unlockLV));
        SetActive(m_lockNode.Get(), true);
        SetActive(m_unlockNode.Get(), false);
    }
}

void CastlePanelHeroItem::ShowInfo(int heroID) {
    QualityIcon* icon = m_icon.Get();
    const auto* hero = GameDataHelp::Instance().GetHeroConfig(heroID);
    const auto data = HeroDataManager::Instance().GetHero(heroID);
    // A hero without a record or save data keeps the icon's previous content.
    if (!icon || !hero || !data) return;
    icon->Set(hero->battle_icon().empty() ? std::string() : hero->battle_icon().front(), data->star);
}

void CastlePanelHeroItem::OnClick() {
    std::vector<std::any> args{m_pos, m_heroType};
    UIManager::Instance().Show("HeroChoosePanel", 4, true, true, false, std::any(std::move(args)));
}

// ---- CastlePanelEntry ------------------------------------------------------------------------

template <class Cfg>
bool CastlePanelEntry::Show(const Cfg* cfg, int castleLv, int maxLv, Skill::MainSkill* skill) {
    // Cleared before the early returns: an entry without a record, or still locked, must not
    // accept a press or draw the cooldown of a skill it showed before.
    buttons.type = Kind::None;
    m_skill = {};
    if (!cfg) {
        SetActive(m_lockNode.Get(), false);
        SetActive(m_unlockNode.Get(), false);
        return false;
    }
    const auto* skillCfg = GameDataHelp::Instance().GetSkillConfig(cfg->skillID());
    const std::string icon = skillCfg ? skillCfg->icon() : std::string();
    // The castle level decides between the locked and the unlocked view. The battle line is a
    // second gate, which buttons.Show handles inside the unlocked view.
    if (castleLv < cfg->unlockLV()) {
        SetActive(m_lockNode.Get(), true);
        SetActive(m_unlockNode.Get(), false);
        SetText(m_lockInfo.Get(), TextFormat::Format(ScreenKit::Text(136), cfg->unlockLV()));
        SetSprite(m_lockIcon.Get(), icon);
        SetText(m_skillInfo.Get(), ScreenKit::Text(cfg->info()));
        return false;
    }
    SetActive(m_lockNode.Get(), false);
    SetActive(m_unlockNode.Get(), true);
    m_skill = skill;
    SetSprite(m_unlockIcon.Get(), icon);
    SetText(m_title.Get(), ScreenKit::Text(cfg->title()));
    SetText(m_info.Get(), ScreenKit::Text(cfg->info()));
    SetText(m_cdInfo.Get(), ScreenKit::Text(cfg->cdInfo()));
    SetActive(m_cdInfo.Get(), true);
    // Refresh must have set m_level already; it is both the number shown and the level compared
    // with the maximum.
    SetText(m_lv.Get(), TextFormat::Format("LV.{0}", m_level));
    engine::Ref<CastlePanelEntry> self(this);
    buttons.Show(cfg->upgradeGold(), cfg->upgradeDiamod(), cfg->upgradeAd(), cfg->unlockLine(), m_level, maxLv,
                 [self](bool ret) {
                     if (CastlePanelEntry* e = self.Get()) e->OnAdUpgradeBtn(ret);
                 });
    return true;
}

template <class Cfg>
bool CastlePanelEntry::HotDot(const Cfg* cfg, int maxLv, double gold, int diamond, int highestLine, int castleLv) const {
    if (!cfg || m_level >= maxLv || castleLv < cfg->unlockLV() || highestLine < cfg->unlockLine()) return false;
    // One payable price is enough. Adverts are left out, so an upgrade that only an advert can buy
    // never lights the dot.
    return (cfg->upgradeGold() > 0 && gold >= cfg->upgradeGold()) ||
           (cfg->upgradeDiamod() > 0 && diamond >= cfg->upgradeDiamod());
}

void CastlePanelEntry::PlayLevelUp() {
    if (engine::GameObject* node = m_upgradeNode.Get()) EffectHelp::PlayEffect(kLevelUpEffect, &node->transform(), 2.0f);
}

void CastlePanelEntry::Update() {
    if (Skill::MainSkill* skill = m_skill.Get(); skill && m_cdImg.Get()) {
        const float cd = skill->CD();
        // GetPlayTime lies ahead of now by the wait left: cooldown 10, play time 25 and now 19
        // give 6 / 10 = 0.6. No cooldown gives 0, and the clamp covers a play time already past.
        const float left = cd > 0.0f ? (skill->GetPlayTime() - engine::Time::time()) / cd : 0.0f;
        m_cdImg->SetFillAmount(std::clamp(left, 0.0f, 1.0f));
    }
    buttons.Check();
}

void CastlePanelEntry::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    // References to child nodes have to be mapped to the clone's own nodes; one added to the
    // header and not here would keep pointing at the source object.
    for (auto* r : {&m_lockInfo, &m_skillInfo, &m_title, &m_lv, &m_cdInfo, &m_info}) *r = map.Map(*r);
    m_lockNode = map.Map(m_lockNode);
    m_unlockNode = map.Map(m_unlockNode);
    m_upgradeNode = map.Map(m_upgradeNode);
    m_lockIcon = map.Map(m_lockIcon);
    m_unlockIcon = map.Map(m_unlockIcon);
    m_cdImg = map.Map(m_cdImg);
    buttons.goldInfo = map.Map(buttons.goldInfo);
    buttons.goldBtn = map.Map(buttons.goldBtn);
    buttons.diamondInfo = map.Map(buttons.diamondInfo);
    buttons.diamondBtn = map.Map(buttons.diamondBtn);
    buttons.adBtn = map.Map(buttons.adBtn);
    buttons.lineUnlockInfo = map.Map(buttons.lineUnlockInfo);
}

// ---- CastlePanelSkillItem --------------------------------------------------------------------

void CastlePanelSkillItem::Init(int type) {
    m_type = type;
    m_level = PlayerData::Instance().GetBattlefieldSkillLevel(type);
}

void CastlePanelSkillItem::Refresh(int castleLv) {
    PlayerData& pd = PlayerData::Instance();
    GameDataHelp& data = GameDataHelp::Instance();
    m_level = pd.GetBattlefieldSkillLevel(m_type);
    Skill::MainSkill* skill =
        BattlefieldSkillManager::HasInstance() ? BattlefieldSkillManager::Instance().GetSkill(m_type) : nullptr;
    // Show has to stay on the left of &&, since it draws the entry; the unlock is then saved only
    // while its stored value is not yet 1.
    if (Show(data.GetBattlefieldSkillConfig(m_type, m_level), castleLv, data.GetBattlefieldSkillMaxLevel(m_type), skill) &&
        pd.GetBattlefieldSkillUnlock(m_type) != 1)
        pd.SetBattlefieldSkillUnlock(m_type);
}

bool CastlePanelSkillItem::CheckHotDot(double gold, int diamond, int highestLine, int castleLv) const {
    GameDataHelp& data = GameDataHelp::Instance();
    return HotDot(data.GetBattlefieldSkillConfig(m_type, m_level), data.GetBattlefieldSkillMaxLevel(m_type), gold,
                  diamond, highestLine, castleLv);
}

void CastlePanelSkillItem::OnAdUpgradeBtn(bool ret) {
    // The click counts for both outcomes, the reward only when OnUp really gave the level.
    Analytics::CastleskillADEventClick();
    if (!ret) {
        Analytics::CastleskillADEventFail();
        return;
    }
    if (OnUp(Kind::AD)) Analytics::CastleskillADEventReward();
}

bool CastlePanelSkillItem::OnUp(Kind type) {
    // A stale press (balance spent, maximum reached) must not charge or level anything.
    if (type == Kind::None || !buttons.CanPay(type)) return false;
    const int castleLv = PlayerData::Instance().GetBattlefieldLevel();
    // The manager may still refuse (a type the castle does not hold): charge only a done level.
    if (BattlefieldSkillManager::HasInstance()) {
        if (!BattlefieldSkillManager::Instance().UpgradeSkill(m_type)) return false;
    } else {
        // With no manager running the level goes straight to the save, where Refresh finds it.
        PlayerData::Instance().SetBattlefieldSkillLevel(m_type, m_level + 1);
    }
    // Pay has to stand before Refresh, which replaces these prices with those of the next level.
    Pay(type, buttons.gold, buttons.diamond, UseChannel::CastlePassive);
    Refresh(castleLv);
    PlayLevelUp();
    return true;
}

// ---- CastlePanelTowerItem --------------------------------------------------------------------

namespace {

TowerManager* Towers() {
    // Null while there is no second scene; callers then work on the save alone.
    MainScene2* scene = GameWorld::HasInstance() ? GameWorld::Instance().GetMainScene2() : nullptr;
    return scene ? dynamic_cast<TowerManager*>(scene->towerManager()) : nullptr;
}

}  // namespace

void CastlePanelTowerItem::Init(int id) {
    m_id = id;
    m_level = PlayerData::Instance().GetBattlefieldTowerLevel(id);
}

void CastlePanelTowerItem::Refresh(int castleLv) {
    PlayerData& pd = PlayerData::Instance();
    GameDataHelp& data = GameDataHelp::Instance();
    m_level = pd.GetBattlefieldTowerLevel(m_id);
    // Without a tower object the entry still shows its level and prices, just without a cooldown.
    Tower* tower = Towers() ? Towers()->GetTower(m_id) : nullptr;
    if (Show(data.GetBattlefieldTowerConfig(m_id, m_level), castleLv, data.GetBattlefieldTowerMaxLevel(m_id),
             tower ? tower->skill() : nullptr) &&
        pd.GetBattlefieldTowerUnlock(m_id) != 1)
        pd.SetBattlefieldTowerUnlock(m_id);
}

bool CastlePanelTowerItem::CheckHotDot(double gold, int diamond, int highestLine, int castleLv) const {
    GameDataHelp& data = GameDataHelp::Instance();
    return HotDot(data.GetBattlefieldTowerConfig(m_id, m_level), data.GetBattlefieldTowerMaxLevel(m_id), gold, diamond,
                  highestLine, castleLv);
}

void CastlePanelTowerItem::OnAdUpgradeBtn(bool ret) {
    Analytics::CastlesHeroSkillADEventClick();
    if (!ret) {
        Analytics::CastleHeroSkillADEventFail();
        return;
    }
    if (OnUp(Kind::AD)) Analytics::CastleHeroSkillADEventReward();
}

bool CastlePanelTowerItem::OnUp(Kind type) {
    PlayerData& pd = PlayerData::Instance();
    // Tested again before the payment: the level must still be the one shown and below the maximum.
    if (type == Kind::None || !buttons.CanPay(type) || pd.GetBattlefieldTowerLevel(m_id) != m_level ||
        m_level >= GameDataHelp::Instance().GetBattlefieldTowerMaxLevel(m_id))
        return false;
    Pay(type, buttons.gold, buttons.diamond, UseChannel::CastleBattery);
    // Kept because Refresh raises m_level: from level 4 the events below must report 5, and
    // reading m_level + 1 there would give 6.
    const int lv = m_level;
    pd.SetBattlefieldTowerLevel(m_id, lv + 1);
    if (TowerManager* towers = Towers()) towers->UpgradeTower(m_id);
    Refresh(pd.GetBattlefieldLevel());
    Task(TaskType::TowerUpgrade);
    Analytics::DefensiveTurretEvent(TextFormat::Format("{0}_{1}", m_id, lv + 1));
    Log::Info(TextFormat::Format("炮塔升级: {0} 等级 {1}", m_id, lv + 1));
    PlayLevelUp();
    return true;
}

// ---- CastlePanel -----------------------------------------------------------------------------

void CastlePanel::Awake() {
    BaseUI::Awake();
    // Hero slots are numbered from 0 here, skill types below from 1.
    for (std::size_t i = 0; i < heroItems.size(); ++i)
        if (CastlePanelHeroItem* h = heroItems[i].Get()) h->Init(static_cast<int>(i));
    for (std::size_t i = 0; i < skills.size(); ++i)
        if (CastlePanelSkillItem* s = skills[i].Get()) s->Init(static_cast<int>(i) + 1);
}

void CastlePanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    Refresh();
}

void CastlePanel::OnEnable() {
    BaseUI::OnEnable();
    MsgCenter& bus = MsgCenter::Instance();
    // The same three types must be removed in OnDisable, or the bus would go on calling a disabled
    // panel.
    for (MsgType t : {MsgType::ChooseHero, MsgType::UnLoadHero, MsgType::StartSecondScene})
        bus.RegisterObserver(t, EventListenerDelegate::Bind<&CastlePanel::OnMsg>(this));
}

void CastlePanel::OnDisable() {
    if (MsgCenter::HasInstance())
        for (MsgType t : {MsgType::ChooseHero, MsgType::UnLoadHero, MsgType::StartSecondScene})
            MsgCenter::Instance().RemoveObserver(t, EventListenerDelegate::Bind<&CastlePanel::OnMsg>(this));
    BaseUI::OnDisable();
}

void CastlePanel::OnMsg(MsgType type, const MsgArgs&) {
    // The second scene brings in towers and another default tab, so everything is drawn again; a
    // hero change touches the slots alone.
    if (type == MsgType::StartSecondScene)
        Refresh();
    else
        RefreshHero(PlayerData::Instance().GetBattlefieldLevel());
}

void CastlePanel::Refresh() {
    GameDataHelp& data = GameDataHelp::Instance();
    PlayerData& pd = PlayerData::Instance();
    const int lv = pd.GetBattlefieldLevel();
    m_battlefieldLevel = lv;
    int begin = lv;
    // The slider covers one stage: at level 14 in a stage from 10 to 20 it stands at 4 / 10 = 0.4.
    int end = data.GetBattlefieldNextLevel(lv, begin);
    // -1 means there is no later stage, so the overall maximum closes this one.
    if (end == -1) end = data.GetBattlefieldMaxLevel();
    const auto* cfg = data.GetBattlefieldModelConfig(lv);

    SetText(m_lvMin.Get(), TextFormat::Format("LV:{0}", lv));
    SetText(m_lvMax.Get(), TextFormat::Format("LV:{0}", end));
    // A stage of a single level has nothing left to fill: show it full.
    if (engine::Slider* s = m_lvSlider.Get())
        s->SetValueWithoutNotify(end == begin ? 1.0f : static_cast<float>(lv - begin) / static_cast<float>(end - begin));
    SetSprite(m_castleIcon.Get(), cfg ? cfg->icon() : std::string());

    SetText(m_hp.Get(), std::to_string(cfg ? cfg->hp() : 0));
    // The next hp appears only inside the stage; at its end there is nothing to compare with.
    const auto* next = lv < end ? data.GetBattlefieldModelConfig(lv + 1) : nullptr;
    SetActive(m_hpNextNode.Get(), next != nullptr);
    if (next) SetText(m_hpNext.Get(), std::to_string(next->hp()));

    engine::Ref<CastlePanel> self(this);
    // The stage's end is the limit passed on. Without a record, lv goes in twice, so Show sees the
    // maximum reached and hides the buttons.
    if (cfg)
        buttons.Show(cfg->upgradeGold(), cfg->upgradeDiamod(), cfg->upgradeAd(), cfg->unlockLine(), lv, end,
                     [self](bool ret) {
                         if (CastlePanel* p = self.Get()) p->OnAdUpgradeBtn(ret);
                     });
    else
        buttons.Show(0.0, 0, 0, 0, lv, lv, nullptr);

    RefreshHero(lv);
    // Must run before SwapPage, which refreshes and shows the entries in towers.
    InitTowers();
    // The towers' tab opens first once they stand; a tab chosen earlier stays.
    SwapPage(m_page != 0 ? m_page : (pd.IsSecondSceneStart() ? 2 : 1));
}

void CastlePanel::InitTowers() {
    // Built once: a filled list ends the call, so both Refresh and the tab button can ask for it.
    if (!PlayerData::Instance().IsSecondSceneStart() || !towers.empty() || !towerTemplate) return;
    const int n = GameDataHelp::Instance().GetBattlefieldTowerNum();
    for (int i = 0; i < n; ++i) {
        // The factory may return null for an index; ids still come from i, so later towers keep
        // theirs.
        CastlePanelTowerItem* t = towerTemplate(i);
        if (!t) continue;
        t->Init(i + 1);
        t->gameObject().SetActive(true);
        towers.emplace_back(t);
    }
}

void CastlePanel::RefreshHero(int lv) {
    const std::vector<std::int32_t> list = PlayerData::Instance().LoadHeroUseList();
    int used = 0;
    for (std::size_t i = 0; i < heroItems.size(); ++i) {
        // A saved list shorter than the slots reads as empty slots; two heroes in five slots show
        // 2/5.
        const int id = i < list.size() ? list[i] : 0;
        if (id > 0) ++used;
        if (CastlePanelHeroItem* h = heroItems[i].Get()) h->CastleUpgrade(lv, id);
    }
    SetText(m_heroNum.Get(), TextFormat::Format("{0}/{1}", used, static_cast<int>(heroItems.size())));
}

bool CastlePanel::OnUp(Kind type) {
    // The button state is a frame old: test the cost and the stage's end again before anything
    // is saved, so a stale press or a late advert cannot give a level.
    if (type == Kind::None || !buttons.CanPay(type) || m_battlefieldLevel != PlayerData::Instance().GetBattlefieldLevel())
        return false;
    PlayerData& pd = PlayerData::Instance();
    const int lv = pd.GetBattlefieldLevel();
    pd.SetBattlefieldLevel(lv + 1);
    Analytics::CastleExpEvent(lv + 1);
    Log::Info(TextFormat::Format("城堡升级: 等级 {0}", lv + 1));
    // Charged at the prices on screen; Refresh at the end loads the next level's.
    Pay(type, buttons.gold, buttons.diamond, UseChannel::CastleUpgrade);
    MsgCenter& bus = MsgCenter::Instance();
    bus.SendMsg(MsgType::BattlefieldUpgrade);
    if (engine::GameObject* node = m_upgradeNode.Get())
        if (engine::Transform* fx = EffectHelp::PlayEffect(kLevelUpEffect, &node->transform(), 1.5f)) {
            fx->SetLocalPosition(engine::Vector3::zero);
            fx->SetLocalScale(engine::Vector3::one);
        }
    // One level feeds two task kinds, each with an amount of 1.
    Task(TaskType::UpCastle);
    Task(TaskType::UpCastle2Lv16);
    Refresh();
    return true;
}

void CastlePanel::SwapPage(int page) {
    // 0 means no tab chosen yet, which lets Refresh pick a default.
    m_page = page;
    const int lv = PlayerData::Instance().GetBattlefieldLevel();
    if (engine::Button* b = m_towerBtn.Get()) b->SetInteractable(page != 2);
    if (engine::Button* b = m_skillBtn.Get()) b->SetInteractable(page != 1);
    if (page == 1)
        for (auto& r : skills)
            if (CastlePanelSkillItem* s = r.Get()) s->Refresh(lv);
    if (page == 2)
        for (auto& r : towers)
            if (CastlePanelTowerItem* t = r.Get()) t->Refresh(lv);
    // A dot belongs to the tab that is not open. Here its object is switched on or off; Update
    // then enables the image when an entry there can be paid for.
    SetActive(m_skillRedDot.Get(), page == 2);
    SetActive(m_towerRedDot.Get(), page == 1 && !towers.empty());
    for (auto& r : skills)
        if (CastlePanelSkillItem* s = r.Get()) s->gameObject().SetActive(page == 1);
    for (auto& r : towers)
        if (CastlePanelTowerItem* t = r.Get()) t->gameObject().SetActive(page == 2);
}

void CastlePanel::OnSwapSkillBtn() {
    if (m_page != 1) SwapPage(1);
}

void CastlePanel::OnSwapTowerBtn() {
    // The towers stand in the second scene only.
    if (!PlayerData::Instance().IsSecondSceneStart()) {
        Toast::Show(ScreenKit::Text(134));
        return;
    }
    // Covers a second scene started since the last Refresh.
    InitTowers();
    if (m_page != 2) SwapPage(2);
}

template <class Entry>
bool CastlePanel::Dot(const std::vector<engine::Ref<Entry>>& entries, int castleLv) {
    // Balances are read once for the whole scan, which stops at the first entry worth upgrading.
    // Hidden entries compare with the level from their last Init or Refresh.
    PlayerData& pd = PlayerData::Instance();
    const double gold = pd.GetGold2();
    const int diamond = pd.GetDiamond();
    const int line = pd.GetHighestUnlockLevel();
    for (auto& r : entries)
        if (Entry* e = r.Get(); e && e->CheckHotDot(gold, diamond, line, castleLv)) return true;
    return false;
}

void CastlePanel::Update() {
    buttons.Check();
    // Only the closed tab is scanned, with the castle level stored by Refresh.
    if (m_page == 1 && !towers.empty()) {
        if (engine::Image* i = m_towerRedDot.Get()) i->SetEnabled(Dot(towers, m_battlefieldLevel));
    } else if (m_page == 2) {
        if (engine::Image* i = m_skillRedDot.Get()) i->SetEnabled(Dot(skills, m_battlefieldLevel));
    }
}
