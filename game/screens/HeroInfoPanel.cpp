/*
 * Shows one hero in full and carries out what can be bought for it: levels, stars, healing and the
 * unlocking itself. Refresh loads the hero's configuration and shared record, then redraws through
 * nested steps, so that a star change can start at Refresh2 and a level change at Refresh3. Update
 * follows what moves between redraws, namely the balance and the hero's health, and enables the
 * buttons accordingly. The purchase methods check their conditions again before taking payment,
 * then change the hero through HeroDataManager and redraw. Next and previous walk through a list
 * sorted once in Awake.
 */
#include "screens/HeroInfoPanel.h"

#include <algorithm>
#include <string>

#include "battle/FightControl.h"
#include "battle/CastleHero.h"
#include "battle/MainScene.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/core/Util.h"
#include "framework/log/Log.h"
#include "framework/pool/ResourcesBuilder.h"
#include "framework/text/TextFormat.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "meta/Analytics.h"
#include "player/HeroDataManager.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"
#include "screens/HeroStar.h"
#include "screens/HeroViews.h"
#include "screens/PanelArgs.h"
#include "screens/QualityIcon.h"
#include "screens/ScreenKit.h"
#include "screens/ScreenWidgets.h"
#include "skills/EffectHelp.h"

using ScreenWidgets::SetActive;
using ScreenWidgets::SetPressable;
using ScreenWidgets::SetText;
using Kind = UpgradeButtonSet::Kind;

namespace {

using HeroViews::ItemCount;

// An item without a configuration clears the icon: an empty name and quality 0.
void SetIcon(const engine::Ref<QualityIcon>& icon, int item) {
    QualityIcon* q = icon.Get();
    if (!q) return;
    const auto* cfg = GameDataHelp::Instance().GetItemConfig(item);
    q->Set(cfg ? cfg->icon() : std::string(), cfg ? cfg->quality() : 0);
}

// "have/need", the have part in orange while short.
std::string Needs(int have, int need, bool greenWhenMet) {
    // Have 3 and need 10 gives an orange 3 and a green /10. With 10 of 10 the whole text is green
    // or uncoloured, as greenWhenMet says.
    if (have < need) return TextFormat::Format("<color=#ff6914>{0}</color><color=#65e510>/{1}</color>", have, need);
    return TextFormat::Format(greenWhenMet ? "<color=#65e510>{0}/{1}</color>" : "{0}/{1}", have, need);
}

}  // namespace

void HeroInfoPanel::Awake() {
    BaseUI::Awake();
    m_showList = HeroDataManager::Instance().GetHeroList();
    // Unlocked heroes with more stars come first, and locked ones count as 0: stars 5, 2 and
    // locked sort as -5, -2, 0. The list is made once, so a star gained later does not move a hero
    // while the player pages through.
    auto key = [](const std::shared_ptr<HeroData>& h) { return h && h->isUnlock ? -h->star : 0; };
    std::stable_sort(m_showList.begin(), m_showList.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

void HeroInfoPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    m_heroID = PanelArgs::Int(arg, 0);
    Refresh();
}

void HeroInfoPanel::OnHide() {
    BaseUI::OnHide();
    // Ends a held level-up press, which could otherwise go on spending gold after the panel is
    // hidden.
    OnPointerUp();
    UnloadHeroShow();
}

void HeroInfoPanel::OnEnable() {
    BaseUI::OnEnable();
    MsgCenter::Instance().RegisterObserver(MsgType::ItemChange, EventListenerDelegate::Bind<&HeroInfoPanel::OnItemChange>(this), 0);
}

void HeroInfoPanel::OnDisable() {
    if (MsgCenter::HasInstance())
        MsgCenter::Instance().RemoveObserver(MsgType::ItemChange, EventListenerDelegate::Bind<&HeroInfoPanel::OnItemChange>(this));
    BaseUI::OnDisable();
}

void HeroInfoPanel::UnloadHeroShow() {
    engine::Transform* root = m_heroRoot.Get();
    if (!root) return;
    // Goes from the last child to the first, because a child that leaves the root while being
    // recycled would shift the indices of those behind it.
    for (int i = root->childCount() - 1; i >= 0; --i) ResourcesBuilder::Instance().Recycle(&root->GetChild(i)->gameObject());
}

// The old model goes first, so an unknown hero leaves the stage empty. Configuration and record
// must both be there before the steps below, which use them without a check.
void HeroInfoPanel::Refresh() {
    UnloadHeroShow();
    GameDataHelp& data = GameDataHelp::Instance();
    m_cfg = data.GetHeroConfig(m_heroID);
    m_hero = HeroDataManager::Instance().GetHero(m_heroID);
    if (!m_cfg || !m_hero) return;
    m_starConfig = data.GetHeroStarConfig(m_heroID, m_hero->star);
    RefreshInfo();
    Refresh2();
}

void HeroInfoPanel::RefreshInfo() {
    GameDataHelp& data = GameDataHelp::Instance();
    if (HeroStar* s = m_stars.Get()) s->Set(m_hero->star, false);
    SetText(m_heroName, ScreenKit::Text(m_cfg->name()));
    if (const auto* skill = data.GetHeroSkillConfig(m_heroID, m_hero->level, m_hero->star)) {
        SetText(m_skillName, ScreenKit::Text(skill->name()));
        SetText(m_skillInfo, ScreenKit::Text(skill->tip()));
    }
    if (engine::Image* p = m_profession.Get()) p->SetSprite(m_cfg->flagIcon());
    engine::Transform* root = m_heroRoot.Get();
    if (!root) return;
    const auto& res = m_cfg->uiRes();
    // One model per star, with the last one serving all higher stars. With two models, star 0 or 1
    // gives index 0, star 2 gives 1, and star 3 gives 2, cut to 1.
    const std::size_t i = static_cast<std::size_t>(std::max(1, m_hero->star) - 1);
    const std::string path = res.empty() ? std::string() : res[std::min(i, res.size() - 1)];
    engine::GameObject* model = engine::Templates::Exists(path) ? ResourcesBuilder::Instance().GetGameObject(path) : nullptr;
    if (model) {
        model->transform().SetParent(root, false);
        Util::Normalize(model->transform());
    } else {
        // Without a display model the hero's picture stands in for it.
        engine::Image* pic = engine::UiFactory::CreateImage("Model", root, HeroViews::Icon(m_cfg, m_hero->star));
        pic->rectTransform().SetSizeDelta({360.0f, 360.0f});
        // The picture is decoration and must not catch touches meant for the controls.
        pic->SetRaycastTarget(false);
        model = &pic->gameObject();
    }
    model->SetActive(true);
}

// Entry point after a star change or an unlock: the star row is read again, since it belongs to
// the current star count. RefreshStar runs before Refresh3; for a locked hero it decides on the
// unlock button, and RefreshUpgradeBtn then leaves that alone.
void HeroInfoPanel::Refresh2() {
    if (!m_cfg || !m_hero) return;
    m_starConfig = GameDataHelp::Instance().GetHeroStarConfig(m_heroID, m_hero->star);
    RefreshHpInfo();
    RefreshStar();
    Refresh3();
}

void HeroInfoPanel::Refresh3() {
    RefreshLevel();
    RefreshAtt();
    RefreshUpgradeBtn();
}

void HeroInfoPanel::RefreshLevel() {
    SetActive(m_lvNode, m_hero->isUnlock);
    if (!m_hero->isUnlock) return;
    const int cap = HeroDataManager::GetHeroMaxLevel(*m_hero);
    SetText(m_lvMin, TextFormat::Format("LV.{0}", m_hero->level));
    SetText(m_lvMax, TextFormat::Format("LV.{0}", cap));
    // The bar runs from level 1 to the cap of the present stars: level 5 of 9 gives 4/8 = 0.5. A
    // cap of 1 would divide by zero and shows a full bar.
    if (engine::Slider* s = m_slider.Get())
        s->SetValueWithoutNotify(cap > 1 ? static_cast<float>(m_hero->level - 1) / static_cast<float>(cap - 1) : 1.0f);
}

void HeroInfoPanel::RefreshAtt() {
    GameDataHelp& data = GameDataHelp::Instance();
    const int lv = m_hero->level, star = m_hero->star;
    const int hp = data.GetHeroHp(m_heroID, lv, star), atk = data.GetHeroAtk(m_heroID, lv, star);
    const auto* skill = data.GetHeroSkillConfig(m_heroID, lv, star);
    const float cd = skill ? skill->cd() : 0.0f;
    // Measured against the hero's final level, not the cap of its stars. A hero held back by its
    // stars therefore still sees what the next level would bring.
    const bool last = lv >= data.GetHeroMaxLevel(m_heroID);
    SetActive(m_attNode, !last);
    SetActive(m_attMaxNode, last);
    if (last) {
        SetText(m_maxHp, std::to_string(hp));
        SetText(m_maxAtk, std::to_string(atk));
        SetText(m_maxCD, TextFormat::Format("{0}", cd));
        return;
    }
    const int hpNext = data.GetHeroHp(m_heroID, lv + 1, star), atkNext = data.GetHeroAtk(m_heroID, lv + 1, star);
    const auto* skillNext = data.GetHeroSkillConfig(m_heroID, lv + 1, star);
    // Without a skill row for the next level the cooldown counts as unchanged, and the gain shows
    // 0.
    const float cdNext = skillNext ? skillNext->cd() : cd;
    SetText(m_hp, std::to_string(hp));
    SetText(m_atk, std::to_string(atk));
    SetText(m_cd, TextFormat::Format("{0}", cd));
    SetText(m_hpNext, std::to_string(hpNext));
    SetText(m_atkNext, std::to_string(atkNext));
    SetText(m_cdNext, TextFormat::Format("{0}", cdNext));
    SetText(m_hpUp, std::to_string(hpNext - hp));
    SetText(m_atkUp, std::to_string(atkNext - atk));
    // A cooldown improves by falling, so the difference is taken the other way round: 8 to 7.5
    // shows 0.5.
    SetText(m_cdUp, TextFormat::Format("{0}", cd - cdNext));
}

// Starts with everything hidden and then shows one outcome. With a star cap of 10 and a final
// level of 30, level 9 gets the buttons, level 10 the hint to raise the stars, and level 30 the
// hint that the end is reached.
void HeroInfoPanel::RefreshUpgradeBtn() {
    buttons.Hide();
    SetActive(m_upgradeStarTip, false);
    SetActive(m_maxLevelTip, false);
    if (!m_hero->isUnlock) return;
    SetActive(m_unlockBtn, false);
    const int lv = m_hero->level;
    const int cap = HeroDataManager::GetHeroMaxLevel(*m_hero);
    const int last = GameDataHelp::Instance().GetHeroMaxLevel(m_heroID);
    if (lv >= last) {
        SetActive(m_maxLevelTip, true);
    } else if (lv < cap) {
        const auto* g = HeroViews::Growth(m_cfg, lv);
        // The advert's result can arrive after the panel has been destroyed; the Ref then gives
        // null and the result is dropped.
        engine::Ref<HeroInfoPanel> self(this);
        if (g)
            buttons.Show(g->upgradeGold(), g->upgradeDiamod(), g->upgradeAd(), g->unlockLine(), lv, cap, [self](bool ret) {
                if (HeroInfoPanel* p = self.Get()) p->OnAdUpgradeBtn(ret);
            });
    } else {
        SetActive(m_upgradeStarTip, true);
    }
}

// Buys one level. The checks come before the payment, so a refused press costs nothing. The level
// then rises through HeroDataManager, and the panel redraws from the shared record.
bool HeroInfoPanel::OnUp(UpgradeLevelType type) {
    if (type == UpgradeLevelType::None || !m_hero || !m_hero->isUnlock) return false;
    GameDataHelp& data = GameDataHelp::Instance();
    if (m_hero->level >= HeroDataManager::GetHeroMaxLevel(*m_hero)) {
        // The message depends on whether more stars could still lift the cap.
        Toast::Show(ScreenKit::Text(m_hero->star >= data.GetHeroStarMax(m_heroID) ? 143 : 145));
        return false;
    }
    // The button state may be a frame old: a press without the balance, past the last level or
    // behind the line gate gives nothing.
    const Kind kind = static_cast<Kind>(type);
    if (m_hero->level >= data.GetHeroMaxLevel(m_heroID) || !buttons.CanPay(kind)) return false;
    // The row of the level being left holds the price, the same row that RefreshUpgradeBtn showed
    // on the buttons. It has to be read before UpHero raises the level.
    const auto* g = HeroViews::Growth(m_cfg, m_hero->level);
    if (!g) return false;
    PlayerData& pd = PlayerData::Instance();
    if (kind == Kind::Diamond) {
        const int balance = pd.AddDiamond(-g->upgradeDiamod());
        Analytics::DiamondsCutEvent(UseChannel::HeroProgress, g->upgradeDiamod(), balance);
        MsgCenter::Instance().SendMsg(MsgType::DiamondChange);
    } else if (kind == Kind::Gold) {
        pd.AddGold(-g->upgradeGold());
        MsgCenter::Instance().SendMsg(MsgType::GoldChange);
    }
    HeroDataManager::Instance().UpHero(m_heroID);
    Log::Info(TextFormat::Format("英雄升级: {0} 等级 {1}", m_heroID, m_hero->level));
    // The effect of the previous level is given back first, so quick repeats do not pile up
    // effects on the model.
    if (engine::Transform* e = m_upgradeEffect.Get()) EffectHelp::Recycle(e);
    if (engine::Transform* root = m_heroRoot.Get()) m_upgradeEffect = EffectHelp::PlayEffect(kLevelUpEffect, root->position(), 2.0f);
    Refresh3();
    return true;
}

// Holding repeats for gold alone. An earlier repeat is stopped first, so two loops cannot spend at
// the same time.
void HeroInfoPanel::OnPointerDown() {
    if (buttons.type != Kind::Gold) return;
    OnPointerUp();
    repeat_ = StartCoroutine(BtnLong());
}

void HeroInfoPanel::OnPointerUp() {
    if (repeat_.isRunning()) StopCoroutine(repeat_);
    repeat_ = {};
}

// Nothing is bought in the first half second, which leaves a short tap to the normal click. After
// that it buys up to about 20 levels a second.
engine::Routine HeroInfoPanel::BtnLong() {
    co_await engine::WaitForSeconds{0.5f};
    for (;;) {
        engine::Button* gold = buttons.goldBtn.Get();
        // Looked at again before every purchase, because the last one may have used up the gold or
        // reached the cap and changed the buttons.
        if (buttons.type != Kind::Gold || !gold || !gold->IsInteractable()) co_return;
        OnUp(UpgradeLevelType::Gold);
        co_await engine::WaitForSeconds{0.05f};
    }
}

void HeroInfoPanel::RefreshHpInfo() {
    // -1 stands for "not drawn yet": the next Update sees a different health value and calls
    // CheckHpInfo, which draws the bar and decides on healing.
    m_lastHP = -1;
    m_hpGetWellCost = -1;
    SetActive(m_hpNode, m_hero->isUnlock);
    // Starts blocked; Update frees it once healing is on offer and the balance covers it.
    if (m_hero->isUnlock) SetPressable(m_hpButton, false);
}

void HeroInfoPanel::CheckHpInfo() {
    if (HeroDataManager::IsDead(*m_hero)) {
        SetActive(m_hpNode, false);
        m_lastHP = -1;
        m_hpGetWellCost = -1;
        return;
    }
    const int full = GameDataHelp::Instance().GetHeroHp(m_heroID, m_hero->level, m_hero->star);
    const int hp = m_hero->hp;
    // Health 90 of 200 gives 0.45 and offers healing, while 100 of 200 gives exactly 0.5 and does
    // not. A full value of 0 counts as healthy and avoids the division.
    const float value = full > 0 ? std::clamp(static_cast<float>(hp) / static_cast<float>(full), 0.0f, 1.0f) : 1.0f;
    if (engine::Slider* s = m_hpSlider.Get()) s->SetValueWithoutNotify(value);
    // The text is kept within 0 and full as well, so 250 of 200 reads 200/200.
    SetText(m_hpInfo, TextFormat::Format("{0}/{1}", std::min(std::max(hp, 0), full), full));
    const bool low = value < 0.5f;
    SetActive(m_hpButton, low);
    m_hpGetWellCost = low ? kHealCost : -1;
    if (low) SetText(m_hpCost, std::to_string(kHealCost));
}

bool HeroInfoPanel::OnGetWellBtn() {
    // Only a living hero below half health, and only with the diamonds.
    PlayerData& pd = PlayerData::Instance();
    // The cost also serves as the offer itself: CheckHpInfo makes it positive below half health
    // and sets it to -1 otherwise, so the test for cost <= 0 refuses a healthy hero.
    const int cost = m_hpGetWellCost;
    if (!m_hero || !m_hero->isUnlock || HeroDataManager::IsDead(*m_hero) || cost <= 0 || pd.GetDiamond() < cost) return false;
    const int balance = pd.AddDiamond(-cost);
    Analytics::DiamondsCutEvent(UseChannel::HeroProgress, cost, balance);
    const int full = GameDataHelp::Instance().GetHeroHp(m_heroID, m_hero->level, m_hero->star);
    MainScene* scene = MainScene::Active();
    FightControl* fc = scene ? scene->fightControl() : nullptr;
    // A hero standing in the active scene is healed through its own object and to that object's
    // maximum. Otherwise the roster record is set to the full value for its level and stars. The
    // bar follows when Update notices the new health.
    if (CastleHero* h = fc ? fc->FindHero(m_heroID) : nullptr)
        h->SetHP(h->MaxHP());
    else
        HeroDataManager::Instance().SetHeroHP(m_heroID, full);
    MsgCenter::Instance().SendMsg(MsgType::DiamondChange);
    return true;
}

void HeroInfoPanel::RefreshStar() {
    // None switches off the star handling in Update and OnItemChange. It stays that way for a
    // locked hero and for one with all its stars.
    m_upgradeStarType = UpgradeStarType::None;
    GameDataHelp& data = GameDataHelp::Instance();
    if (!m_hero->isUnlock) {
        SetActive(m_starUnlock, false);
        if (engine::Image* l = m_starLock.Get()) l->SetColor(engine::Color::white);
        SetActive(m_starLock, true);
        SetActive(m_starMaxTip, false);
        RefreshUnlock();
        return;
    }
    if (m_hero->star >= data.GetHeroStarMax(m_heroID) || !m_starConfig) {
        SetActive(m_starUnlock, false);
        if (engine::Image* l = m_starLock.Get()) l->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.35f));
        SetActive(m_starLock, false);
        SetActive(m_starMaxTip, true);
        return;
    }
    SetActive(m_starUnlock, true);
    SetActive(m_starLock, false);
    SetActive(m_starMaxTip, false);
    const int main = ItemCount(m_starConfig->mainItem()), sub = ItemCount(m_starConfig->subItem());
    const bool short1 = main < m_starConfig->mainItemNum(), short2 = sub < m_starConfig->subItemNum();
    SetText(m_debrisNum, Needs(main, m_starConfig->mainItemNum(), true));
    SetIcon(m_debrisIcon, m_starConfig->mainItem());
    SetText(m_itemNum, Needs(sub, m_starConfig->subItemNum(), false));
    SetIcon(m_itemIcon, m_starConfig->subItem());
    // Item means that an item is short, Diamond that just the balance is left to decide. Main 10
    // of 10 with sub 2 of 5 gives Item.
    m_upgradeStarType = short1 || short2 ? UpgradeStarType::Item : UpgradeStarType::Diamond;
    // Blocked in both cases at first; Update frees the button in the Diamond case alone, when the
    // balance suffices.
    SetPressable(m_upgradeBtn, false);
    SetText(m_upgradeDiamond, std::to_string(m_starConfig->diamod()));
}

void HeroInfoPanel::RefreshUnlock() {
    if (!m_starConfig) return;
    SetIcon(m_lockDebris, m_starConfig->debris());
    const int n = ItemCount(m_starConfig->debris()), need = m_starConfig->debrisNum();
    // A requirement of 0 or less does not count as met, and OnUnlock refuses it in the same way.
    const bool ready = need > 0 && n >= need;
    SetActive(m_unlockBtn, ready);
    SetActive(m_unlockTip, !ready);
    if (ready) return;
    SetText(m_lockDebrisInfo, TextFormat::Format("{0}/{1}", n, need));
    // 15 of 50 pieces fill 0.3 of the bar.
    if (engine::Image* s = m_lockDebrisSlider.Get()) s->SetFillAmount(need > 0 ? static_cast<float>(n) / static_cast<float>(need) : 0.0f);
}

// Items are tested first, then diamonds, and payment starts after both have passed, so the player
// cannot lose one part of the price for lack of another.
bool HeroInfoPanel::OnUpStar() {
    if (!m_hero || !m_hero->isUnlock) return false;
    if (m_hero->star >= GameDataHelp::Instance().GetHeroStarMax(m_heroID) || !m_starConfig) {
        Toast::Show(ScreenKit::Text(143));
        return false;
    }
    // The price is copied before anything changes, because Refresh2 later points m_starConfig at
    // the row of the new star.
    const int main = m_starConfig->mainItem(), mainNum = m_starConfig->mainItemNum();
    const int sub = m_starConfig->subItem(), subNum = m_starConfig->subItemNum(), diamonds = m_starConfig->diamod();
    if (ItemCount(main) < mainNum || ItemCount(sub) < subNum) {
        Toast::Show(ScreenKit::Text(144));
        return false;
    }
    PlayerData& pd = PlayerData::Instance();
    if (pd.GetDiamond() < diamonds) return false;  // the button follows the balance; a stale press pays nothing
    const int balance = pd.AddDiamond(-diamonds);
    Analytics::DiamondsCutEvent(UseChannel::HeroProgress, diamonds, balance);
    ItemHelp::Instance().AddItemNum(main, -mainNum, true);
    ItemHelp::Instance().AddItemNum(sub, -subNum, true);
    HeroDataManager::Instance().UpStar(m_heroID);
    Log::Info(TextFormat::Format("英雄升星: {0} 星级 {1}", m_heroID, m_hero->star));
    if (HeroStar* s = m_stars.Get()) s->Set(m_hero->star, true);
    Refresh2();
    MsgCenter::Instance().SendMsg(MsgType::DiamondChange);
    return true;
}

// Trades the hero's debris for the hero. The amount is checked here again, whatever the button
// showed. Refresh2 afterwards switches the panel from the locked view to the owned one.
bool HeroInfoPanel::OnUnlock() {
    if (!m_hero || m_hero->isUnlock || !m_starConfig) return false;
    const int need = m_starConfig->debrisNum();
    if (need <= 0 || ItemCount(m_starConfig->debris()) < need) {
        Toast::Show(ScreenKit::Text(154));
        return false;
    }
    ItemHelp::Instance().AddItemNum(m_starConfig->debris(), -need, true);
    HeroDataManager::Instance().UnlockHero(m_heroID);
    Refresh2();
    return true;
}

// Finds the item by comparing game objects, so the pressed button has to sit on the same object as
// the icon. A button that matches none of the three opens no tip.
void HeroInfoPanel::OnTipBtn(const engine::Button* button) {
    if (!button || !m_starConfig) return;
    auto on = [button](const engine::Ref<QualityIcon>& icon) {
        const QualityIcon* q = icon.Get();
        return q && button->gameObject().id() == q->gameObject().id();
    };
    int item = 0;
    if (on(m_debrisIcon))
        item = m_starConfig->mainItem();
    else if (on(m_itemIcon))
        item = m_starConfig->subItem();
    else if (on(m_lockDebris))
        item = m_starConfig->debris();
    if (item <= 0) return;
    std::vector<std::any> args{std::any(static_cast<std::int32_t>(item)), std::any(std::string("HeroInfoPanel")),
                               std::any(std::string("HeroPanel"))};
    UIManager::Instance().Show("ItemTipPanel", 10, false, true, false, std::any(std::move(args)));
}

void HeroInfoPanel::Step(int by) {
    const int n = static_cast<int>(m_showList.size());
    for (int i = 0; i < n; ++i)
        if (m_showList[static_cast<std::size_t>(i)] && m_showList[static_cast<std::size_t>(i)]->id == m_heroID) {
            // Wraps at both ends. In C++ -1 % 5 is -1, so the length is added before the second
            // remainder: stepping back from index 0 of 5 gives 4.
            m_heroID = m_showList[static_cast<std::size_t>(((i + by) % n + n) % n)]->id;
            // A hold begun on the previous hero must not go on buying levels for the next one.
            OnPointerUp();
            Refresh();
            return;
        }
}

void HeroInfoPanel::OnNext() { Step(1); }
void HeroInfoPanel::OnPre() { Step(-1); }

void HeroInfoPanel::OnItemChange(MsgType, const MsgArgs& args) {
    if (m_upgradeStarType == UpgradeStarType::None || args.empty() || !m_starConfig) return;
    const std::int32_t* id = std::any_cast<std::int32_t>(&args[0]);
    // Just the two items of the next star matter here. The redraw can turn a shortage into the
    // Diamond state, or back.
    if (id && (*id == m_starConfig->mainItem() || *id == m_starConfig->subItem())) RefreshStar();
}

// Reads the balance in every frame, so the star, level and heal buttons follow it without the
// panel having to observe the currency messages.
void HeroInfoPanel::Update() {
    if (!m_hero || !m_cfg) return;
    PlayerData& pd = PlayerData::Instance();
    if (m_upgradeStarType == UpgradeStarType::Diamond && m_starConfig)
        SetPressable(m_upgradeBtn, pd.GetDiamond() >= m_starConfig->diamod());
    buttons.Check();
    if (!m_hero->isUnlock) return;
    // Health can change while the panel is open, so the bar is redrawn when the value differs from
    // the one last seen.
    if (m_hero->hp != m_lastHP) {
        m_lastHP = m_hero->hp;
        CheckHpInfo();
    }
    if (m_hpGetWellCost > 0) SetPressable(m_hpButton, pd.GetDiamond() >= m_hpGetWellCost);
}
