/*
 * Shows one line's panel in one of three views (running, for sale, waiting for revival) and passes
 * its button presses on to the ProduceLine. Build creates the objects, Init ties a panel to its
 * line, and SetUnlockState picks the view. Refresh methods write the texts and choose in uiCheck_
 * the one condition that Update then polls each frame. Handlers ask the line again before they
 * act, so the line's rules decide, not the look of a button. Values wanted by many panels are read
 * once per frame and shared.
 */
#include "mine/ProduceLineUI.h"

#include <algorithm>
#include <string>

#include "battle/MainScene.h"
#include "data/GameDataHelp.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/text/NumberConvert.h"
#include "framework/text/TextFormat.h"
#include "meta/AD.h"
#include "meta/ADButton.h"
#include "meta/AdPlus.h"
#include "meta/Analytics.h"
#include "meta/MetaText.h"
#include "player/PlayerData.h"
#include "screens/ScreenWidgets.h"
#include "skills/EffectHelp.h"

using HT = ProduceLine::HandleType;

namespace {

using ScreenWidgets::SetActive;
using ScreenWidgets::SetPressable;
using ScreenWidgets::SetText;

// Switches the row around a text rather than the text itself, so its backdrop goes too. Does
// nothing without a text or parent, or when the row is already in the wanted state.
template <class T>
void SetParentActive(const engine::Ref<T>& c, bool on) {
    if (T* x = c.Get())
        if (engine::Transform* p = x->transform().parent(); p && p->gameObject().activeSelf() != on) p->gameObject().SetActive(on);
}

// One cached value per rendered frame.
template <class T>
struct FrameValue {
    T value{};
    // No rendered frame has this number, so the first Get reads the value.
    int frame = -1;
    template <class F>
    T Get(F&& read) {
        // A change made later in the same frame shows up in the next one.
        const int now = engine::Time::frameCount();
        if (frame != now) {
            value = read();
            frame = now;
        }
        return value;
    }
};

// Shared by all panels. Each quantity needs a cache of its own, because an entry is keyed by the
// frame alone.
FrameValue<int> s_highest, s_diamond;
FrameValue<bool> s_upgradeAd, s_unlockAd;

// Without an advert service the answer is false, and asking does not create one.
bool AdReady(const char* pos) { return AD::HasInstance() && AD::Instance().CanVideoAd(pos); }

std::string Unit(double v) { return NumberConvert::ConvertNumberToUnit(v); }

}  // namespace

int ProduceLineUI::CheckContion::HighestUnlockLevel() {
    return s_highest.Get([] { return PlayerData::Instance().GetHighestUnlockLevel(); });
}
int ProduceLineUI::CheckContion::Diamond() {
    return s_diamond.Get([] { return PlayerData::Instance().GetDiamond(); });
}
bool ProduceLineUI::CheckContion::UpgradeAD() {
    return s_upgradeAd.Get([] { return AdReady("video_LineUpgrade"); });
}
bool ProduceLineUI::CheckContion::UnlockAD() {
    return s_unlockAd.Get([] { return AdReady("video_LineUnlock"); });
}

// A copied panel refers to the template's widgets until each reference is mapped. A reference
// field added to the panel needs a line here too, or the copy would write into the template's
// view.
void ProduceLineUI::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    for (auto* r : {&reviveMask, &infoNode, &nextUpNode, &unlockNode, &unlockADPlus, &upgradeNode, &upgradeLinelock,
                    &unlockGoldBtnEffect})
        *r = map.Map(*r);
    for (auto* r : {&lineInfo, &inputInfo, &minerNumInfo, &digTimeInfo, &capacityInfo, &nextUpInputInfo,
                    &nextUpMinerNumInfo, &nextUpCapacityInfo, &unlockLvInfo, &unlockBattleLvInfo, &unlockGoldInfo,
                    &unlockDiamondInfo, &unlockADTip, &upgradeGoldInfo, &upgradeDiamondInfo, &upgradeLineUnlockInfo,
                    &lineLevel})
        *r = map.Map(*r);
    for (auto& t : unlockADPlusTips) t = map.Map(t);
    for (auto* r : {&unlockGoldBtn, &unlockDiamondBtn, &upgradeGoldBtn, &upgradeDiamondBtn}) *r = map.Map(*r);
    rootCanvas = map.Map(rootCanvas);
    reviveBtn = map.Map(reviveBtn);
    unlockAdBtn = map.Map(unlockAdBtn);
    upgradeAdBtn = map.Map(upgradeAdBtn);
    upgradeAdPlus = map.Map(upgradeAdPlus);
    graphicRaycaster = map.Map(graphicRaycaster);
    line = map.Map(line);
}

// The raycaster has to be found before ForbidClick, which works through it. The panel ends up
// hidden and deaf to touches, so it needs both Hide(false) and ForbidClick(false) before a player
// can use it.
void ProduceLineUI::Init(ProduceLine* l, int id) {
    line = l;
    lineID = id;
    engine::Canvas* canvas = rootCanvas.Get();
    // The canvas lies in world space, so touches must be projected through the camera that draws
    // the mine.
    if (canvas && l && l->scene()) {
        if (engine::Camera* cam = l->scene()->oreyardCamera()) canvas->SetWorldCamera(engine::Ref<engine::Component>(cam));
    }
    if (canvas) graphicRaycaster = canvas->gameObject().GetComponent<engine::GraphicRaycaster>();
    // The glow is found by name; Build creates a child called "Effect" under this button.
    if (engine::Button* gold = unlockGoldBtn.Get())
        if (engine::Transform* fx = gold->transform().Find("Effect")) unlockGoldBtnEffect = &fx->gameObject();
    Wire();
    ForbidClick(true);
    Hide(true);
}

void ProduceLineUI::Wire() {
    // Lines are copies of a built template: bind the buttons to this copy, not the template.
    auto bind = [this](const engine::Ref<engine::Button>& b, void (ProduceLineUI::*f)()) {
        // Clearing first leaves one handler per button, even if Wire runs again or the button was
        // copied with its handlers.
        if (engine::Button* x = b.Get()) {
            x->onClick.Clear();
            ScreenWidgets::OnClick(x, this, f);
        }
    };
    bind(unlockGoldBtn, &ProduceLineUI::OnGoldUnlockBtn);
    bind(unlockDiamondBtn, &ProduceLineUI::OnDiamondUnlockBtn);
    bind(reviveBtn, &ProduceLineUI::OnReviveBtn);
    bind(upgradeGoldBtn, &ProduceLineUI::OnGoldUpgradeBtn);
    bind(upgradeDiamondBtn, &ProduceLineUI::OnDiamondUpgradeBtn);
    // The button shown when no advert is available must call the AdPlus of this copy, so it is
    // bound again like the others.
    auto bindNoAd = [](AdPlus* plus) {
        if (!plus) return;
        engine::GameObject* n = plus->noAdTrans.Get();
        if (engine::Button* b = n ? n->GetComponent<engine::Button>() : nullptr) {
            b->onClick.Clear();
            ScreenWidgets::OnClick(b, plus, &AdPlus::OnNoAd);
        }
    };
    bindNoAd(upgradeAdPlus.Get());
    bindNoAd(unlockADPlus ? unlockADPlus.Get()->GetComponent<AdPlus>() : nullptr);
    // An advert can finish after the panel is gone. The callbacks hold a reference that they test
    // for null, not a bare this.
    engine::Ref<ProduceLineUI> self(this);
    // The click is counted whether or not the video was watched to the end, but only a watched one
    // leads to the upgrade.
    if (ADButton* ad = upgradeAdBtn.Get())
        ad->onPlayed = [self](bool watched) {
            Analytics::MineLineUpADClick();
            if (!watched) {
                Analytics::MineLineUpADFail();
                return;
            }
            if (ProduceLineUI* p = self.Get()) p->OnAdUpgradeBtn();
        };
    if (ADButton* ad = unlockAdBtn.Get())
        ad->onPlayed = [self](bool watched) {
            if (!watched) {
                Analytics::MineLineADFaile();
                return;
            }
            if (ProduceLineUI* p = self.Get()) p->OnAdUnlockBtn();
        };
}

// Blocks touches at the raycaster, so the buttons keep their own pressable state and look.
void ProduceLineUI::ForbidClick(bool forbid) {
    if (engine::GraphicRaycaster* r = graphicRaycaster.Get()) r->SetEnabled(!forbid);
}

// The component sits on the line's object, not on the canvas, so hiding the canvas would not end a
// running long press. It is stopped here, or it would go on buying upgrades out of sight.
void ProduceLineUI::Hide(bool hide) {
    if (engine::Canvas* c = rootCanvas.Get(); c && c->gameObject().activeSelf() == hide) c->gameObject().SetActive(!hide);
    SetEnabled(!hide);
    if (hide) StopRepeat();
}

void ProduceLineUI::SetUnlockState(ProduceLine::State state) {
    // Cleared before the view is chosen, because the refresh calls below set the check that fits.
    uiCheck_ = Check::None;
    switch (state) {
        case ProduceLine::State::Run:
            SetEnabled(true);
            SetActive(infoNode, true);
            SetActive(unlockNode, false);
            SetActive(reviveMask, false);
            RefreshProduceInfo();
            if (ProduceLine* l = line.Get()) RefreshUpgradeInfo(l->Summonerlevel());
            break;
        case ProduceLine::State::Unlock:
            SetEnabled(true);
            SetActive(unlockNode, true);
            SetActive(infoNode, false);
            SetActive(reviveMask, false);
            UnlockStateCheck();
            break;
        // Nothing has to be polled while the line waits for its revive, so Update is switched off;
        // the button works through its click handler.
        case ProduceLine::State::WaitRevive:
            SetEnabled(false);
            SetActive(reviveMask, true);
            SetActive(infoNode, false);
            SetActive(unlockNode, false);
            break;
        case ProduceLine::State::Stop:
            SetEnabled(false);
            SetActive(reviveMask, false);
            SetActive(infoNode, false);
            SetActive(unlockNode, false);
            break;
    }
}

void ProduceLineUI::RefreshProduceInfo() {
    ProduceLine* l = line.Get();
    if (!l) return;
    const std::string perSecond = MetaText(194);
    SetText(lineInfo, TextFormat::Format("{0}", lineID));
    SetText(capacityInfo, Unit(ProduceLine::MinerOutput(l->MinerData(), l->FetterMineTurbo())));
    const DezureduzE::SummonerCfg* cfg = l->SummonerCfg();
    SetText(minerNumInfo, TextFormat::Format("{0}", cfg ? cfg->maxNum() : 0));
    SetText(inputInfo, Unit(l->GetLineOutput()) + perSecond);
    SetText(digTimeInfo, TextFormat::ToString(ProduceLine::MinerWorkSpeed(l->MinerData()), "f2") + perSecond);
    // The preview asks for the level above. Past the top there is no record, and the whole preview
    // is hidden.
    const int next = l->Summonerlevel() + 1;
    const DezureduzE::SummonerCfg* nextCfg =
        next <= l->SummonerMaxlevel() ? GameDataHelp::Instance().GetSummonerConfig(lineID, next) : nullptr;
    if (!nextCfg) {
        SetActive(nextUpNode, false);
        return;
    }
    // The next level's miner and station are combined with today's bond boost and modifiers, so
    // the difference shown comes from the level alone.
    const ::MinerData nextData = GameDataHelp::Instance().GetSummonerMinerData(lineID, next);
    SetActive(nextUpNode, true);
    SetText(nextUpCapacityInfo, Unit(ProduceLine::MinerOutput(nextData, l->FetterMineTurbo())));
    SetText(nextUpMinerNumInfo, TextFormat::Format("{0}", nextCfg->maxNum()));
    SetText(nextUpInputInfo, Unit(ProduceLine::GetLineOutput(nextData, nextCfg, l->FetterMineTurbo())) + perSecond);
}

// The argument only fills the label; buttons and costs follow the line's own level, so the line
// must be upgraded before this is called.
void ProduceLineUI::RefreshUpgradeInfo(int level) {
    ProduceLine* l = line.Get();
    if (!l) return;
    SetText(lineLevel, TextFormat::Format("Lv.{0}", level));
    const ProduceLine::UpgradeButtons b = l->GetUpgradeButtons();
    auto hideButtons = [&] {
        SetActive(upgradeGoldBtn, false);
        SetActive(upgradeDiamondBtn, false);
        SetActive(upgradeAdPlus, false);
    };
    if (b.maxLevel) {
        SetText(upgradeLineUnlockInfo, MetaText(143));
        SetParentActive(upgradeLineUnlockInfo, true);
        SetActive(upgradeLinelock, false);
        hideButtons();
        return;
    }
    // Not null from here on: GetUpgradeButtons reports the top level when the line has no config.
    const DezureduzE::SummonerCfg* cfg = l->SummonerCfg();
    if (b.gated) {
        SetText(upgradeLineUnlockInfo, TextFormat::Format(MetaText(135), cfg->upgradeLine()));
        SetParentActive(upgradeLineUnlockInfo, true);
        SetActive(upgradeLinelock, true);
        hideButtons();
        // Update watches the gate from now on and calls this method again once it opens.
        uiCheck_ = Check::UpgradeLine;
        return;
    }
    SetParentActive(upgradeLineUnlockInfo, false);
    // Buttons appear unpressable, and Update enables the one it follows. Each cost present
    // overwrites uiCheck_, so the last one wins: with gold 10 and diamonds 5 it is the diamond
    // button, the same choice as UpgradeButtons::follow.
    SetActive(upgradeGoldBtn, b.gold);
    if (b.gold) {
        SetPressable(upgradeGoldBtn, false);
        SetText(upgradeGoldInfo, Unit(cfg->upgradeGold()));
        uiCheck_ = Check::UpgradeGold;
    }
    SetActive(upgradeDiamondBtn, b.diamond);
    if (b.diamond) {
        SetPressable(upgradeDiamondBtn, false);
        SetText(upgradeDiamondInfo, TextFormat::Format("{0}", cfg->upgradeDiamod()));
        uiCheck_ = Check::UpgradeDiamond;
    }
    SetActive(upgradeAdPlus, b.ad);
    if (b.ad) {
        if (AdPlus* plus = upgradeAdPlus.Get()) {
            plus->SetInteractable(false);
            if (engine::Button* n = plus->NoAdBtn()) n->SetInteractable(false);
        }
        if (ADButton* ad = upgradeAdBtn.Get()) ad->SetInteractable(false);
        uiCheck_ = Check::UpgradeAD;
    }
}

void ProduceLineUI::SetAdUnlockTip(const std::string& text) {
    SetText(unlockADTip, text);
    for (auto& t : unlockADPlusTips) SetText(t, text);
}

void ProduceLineUI::UnlockStateCheck() {
    const DezureduzE::ProduceLineCfg* c = GameDataHelp::Instance().GetLineConfig(lineID);
    if (!c) return;
    PlayerData& pd = PlayerData::Instance();
    // A requirement of 0 counts as met, and its row stays hidden.
    bool lvOk = true, battleOk = true;
    if (c->unlockLV() > 0) {
        lvOk = pd.GetPlayerLevel() >= c->unlockLV();
        SetParentActive(unlockLvInfo, !lvOk);
        SetText(unlockLvInfo, TextFormat::Format(MetaText(142), c->unlockLV()));
    } else {
        SetParentActive(unlockLvInfo, false);
    }
    if (c->unlockBattleLV() > 0) {
        battleOk = pd.GetBattlefieldLevel() >= c->unlockBattleLV();
        SetParentActive(unlockBattleLvInfo, !battleOk);
        SetText(unlockBattleLvInfo, TextFormat::Format(MetaText(136), c->unlockBattleLV()));
    } else {
        SetParentActive(unlockBattleLvInfo, false);
    }
    const bool ok = lvOk && battleOk;
    // Until both levels are reached no way to pay is shown, only the rows naming what is lacking.
    SetActive(unlockGoldBtn, c->unlockGold() > 0 && ok);
    if (c->unlockGold() > 0) SetText(unlockGoldInfo, Unit(c->unlockGold()));
    SetActive(unlockDiamondBtn, c->unlockDiamod() > 0 && ok);
    if (c->unlockDiamod() > 0) SetText(unlockDiamondInfo, TextFormat::Format("{0}", c->unlockDiamod()));
    // Without this Update leaves the price buttons alone, which is right while they are hidden.
    if (ok) uiCheck_ = Check::Unlock;
    if (c->unlockAd() > 0 && ok) {
        // With two adverts needed and one watched the tip reads "1/2". A line that needs a single
        // advert gets a plain text instead of a count.
        const int watched = pd.GetLineUnlockAdTimes();
        SetActive(unlockADPlus, watched < c->unlockAd());
        SetAdUnlockTip(c->unlockAd() == 1 ? MetaText(1879) : TextFormat::Format("{0}/{1}", watched, c->unlockAd()));
    } else {
        SetActive(unlockADPlus, false);
    }
}

// Follows just the condition left in uiCheck_, since balances and advert availability can change
// without this panel being told.
void ProduceLineUI::Update() {
    ProduceLine* l = line.Get();
    if (!l) return;
    PlayerData& pd = PlayerData::Instance();
    switch (uiCheck_) {
        case Check::None: break;
        case Check::Unlock:
            if (const DezureduzE::ProduceLineCfg* c = GameDataHelp::Instance().GetLineConfig(lineID)) {
                if (c->unlockGold() > 0) SetPressable(unlockGoldBtn, pd.HasGold(c->unlockGold()));
                if (c->unlockDiamod() > 0) SetPressable(unlockDiamondBtn, CheckContion::Diamond() >= c->unlockDiamod());
            }
            break;
        case Check::UpgradeAD: {
            const bool ready = CheckContion::UpgradeAD();
            // Only a change of state is passed on, to avoid setting the same value every frame.
            if (ADButton* ad = upgradeAdBtn.Get(); ad && ad->interactable() != ready) ad->SetInteractable(ready);
            if (AdPlus* plus = upgradeAdPlus.Get()) {
                plus->SetInteractable(ready);
                if (engine::Button* n = plus->NoAdBtn(); n && n->interactable() != ready) n->SetInteractable(ready);
            }
            break;
        }
        case Check::UpgradeDiamond:
            if (const DezureduzE::SummonerCfg* c = l->SummonerCfg())
                SetPressable(upgradeDiamondBtn, CheckContion::Diamond() >= c->upgradeDiamod());
            break;
        case Check::UpgradeGold:
            if (const DezureduzE::SummonerCfg* c = l->SummonerCfg()) SetPressable(upgradeGoldBtn, pd.HasGold(c->upgradeGold()));
            break;
        // When the gate line is reached the upgrade area is rebuilt, and uiCheck_ moves on to a
        // paying button if the level has one.
        case Check::UpgradeLine:
            if (const DezureduzE::SummonerCfg* c = l->SummonerCfg(); c && CheckContion::HighestUnlockLevel() >= c->upgradeLine())
                RefreshUpgradeInfo(l->Summonerlevel());
            break;
    }
}

void ProduceLineUI::UnlockEffect() {
    engine::Vector3 p = transform().position();
    // Moved one unit towards lower z, ahead of the panel's canvas, which Build places at -0.5.
    p.z -= 1.0f;
    EffectHelp::PlayEffect("Effect/UiEffect/P_Effect_UnlockLine_01", p, 2.0f);
}

void ProduceLineUI::UpgradeEffects() {
    engine::GameObject* node = upgradeNode.Get();
    if (!node) return;
    EffectHelp::PlayEffect("Effect/UiEffect/P_UiEffect_LineLeveUp_01", node->transform().position(), 1.5f);
    EffectHelp::PlayEffect("Effect/WorkLineEffect/P_Effect_KuangDaoLeveUp_01", &node->transform(), 2.0f);
}

void ProduceLineUI::OnGoldUnlockBtn() {
    ProduceLine* l = line.Get();
    // Asked again at the press, because the button's look dates from the last Update and the
    // balance may have dropped since.
    if (!l || !l->CanUnlockLine(HT::Gold)) return;
    UnlockEffect();
    l->UnlockLine(HT::Gold);
}

void ProduceLineUI::OnDiamondUnlockBtn() {
    ProduceLine* l = line.Get();
    if (!l || !l->CanUnlockLine(HT::Diamond)) return;
    UnlockEffect();
    l->UnlockLine(HT::Diamond);
}

void ProduceLineUI::OnAdUnlockBtn() {
    ProduceLine* l = line.Get();
    if (!l) return;
    Analytics::MineLineEventClick();
    PlayerData& pd = PlayerData::Instance();
    // The advert just watched is counted before the test, so the last one needed unlocks the line
    // at once. With two needed, the first only moves the tip to "1/2".
    pd.AddLineUnlockAdTimes();
    if (l->CanUnlockLine(HT::AD)) {
        l->UnlockLine(HT::AD);
        UnlockEffect();
        return;
    }
    if (const DezureduzE::ProduceLineCfg* c = GameDataHelp::Instance().GetLineConfig(lineID))
        SetAdUnlockTip(TextFormat::Format("{0}/{1}", pd.GetLineUnlockAdTimes(), c->unlockAd()));
    Analytics::MineLineADFaile();
}

// A revive costs nothing, so there is no balance to check.
void ProduceLineUI::OnReviveBtn() {
    ProduceLine* l = line.Get();
    if (!l) return;
    l->Revive();
    UnlockEffect();
}

// Reached by a click and also by each step of LongPress, so the check guards repeated purchases as
// well.
void ProduceLineUI::OnGoldUpgradeBtn() {
    ProduceLine* l = line.Get();
    if (!l || !l->CanUpgradeLine(HT::Gold)) return;
    UpgradeEffects();
    l->UpgradeLine(HT::Gold);
}

void ProduceLineUI::OnDiamondUpgradeBtn() {
    ProduceLine* l = line.Get();
    if (!l || !l->CanUpgradeLine(HT::Diamond)) return;
    UpgradeEffects();
    l->UpgradeLine(HT::Diamond);
}

void ProduceLineUI::OnAdUpgradeBtn() {
    ProduceLine* l = line.Get();
    if (!l || !l->CanUpgradeLine(HT::AD)) return;
    UpgradeEffects();
    l->UpgradeLine(HT::AD);
    // Reported only once the upgrade was really granted; the early return above skips it.
    Analytics::MineLineUpADReward();
}

// The button and its glow follow the same gold test, so the glow never invites a press that would
// be refused.
void ProduceLineUI::CheckUnlockBtn() {
    const DezureduzE::ProduceLineCfg* c = GameDataHelp::Instance().GetLineConfig(lineID);
    if (!c) return;
    const bool enough = PlayerData::Instance().HasGold(c->unlockGold());
    SetPressable(unlockGoldBtn, enough);
    SetActive(unlockGoldBtnEffect, enough);
}

void ProduceLineUI::StopRepeat() {
    if (repeat_.isRunning()) StopCoroutine(repeat_);
    repeat_ = {};
}

// An earlier repeat is ended first, so at most one runs. A coroutine needs an active object to run
// on, hence the test.
void ProduceLineUI::OnPointerDown() {
    StopRepeat();
    if (gameObject().activeInHierarchy()) repeat_ = StartCoroutine(LongPress());
}

void ProduceLineUI::OnPointerUp() { StopRepeat(); }

engine::Routine ProduceLineUI::LongPress() {
    // The first wait tells a hold from a tap; a short tap is over before it ends and buys through
    // the click handler alone.
    co_await engine::WaitForSeconds{kHoldDelay};
    for (;;) {
        // Looked up again on each round: an upgrade may have hidden the button at the top level or
        // blocked it for lack of gold, and that ends the repeat.
        engine::Button* b = upgradeGoldBtn.Get();
        if (!b || !b->interactable() || !b->gameObject().activeInHierarchy()) co_return;
        OnGoldUpgradeBtn();
        co_await engine::WaitForSeconds{kRepeatStep};
    }
}

// --- the panel's objects

namespace {

using engine::Color;
using engine::UiFactory;
using engine::Vector2;

// Slightly less than the 9 units of the narrowest view, which leaves a margin of 0.1 on each side.
constexpr float kViewWidth = 8.8f;

// Tells the panel when the gold upgrade button is pressed and released.
class PressRelay : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    PressRelay() = default;
    PressRelay(const PressRelay&) = default;
    engine::Ref<ProduceLineUI> ui;
    void OnPointerDown(engine::PointerEventData&) override {
        if (ProduceLineUI* p = ui.Get()) p->OnPointerDown();
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (ProduceLineUI* p = ui.Get()) p->OnPointerUp();
    }

protected:
    // Without this, holding the button on a copied line would start the repeat on the template's
    // panel.
    void OnCloned(const engine::CloneMap& map) override { ui = map.Map(ui); }
};

using ScreenWidgets::Label;

// A node the size of the line's panel, or of its own.
engine::GameObject* Node(const char* name, engine::Transform* parent, Vector2 pos = {}, Vector2 size = {1080.0f, 300.0f}) {
    return ScreenWidgets::Node(name, parent, pos, size);
}

// A button with a title and a value line (the cost); returns the button, the value text in out.
engine::Button* CostButton(const char* name, engine::Transform* parent, int titleKey, Vector2 pos, Color color,
                           engine::Text*& value) {
    // The button's own caption stays empty, because title and cost are two separate labels on top
    // of it.
    engine::Button* b = UiFactory::CreateButton(name, parent, "", {250.0f, 120.0f});
    auto* img = b->GetComponent<engine::Image>();
    img->SetColor(color);
    b->SetTargetGraphic(engine::Ref<engine::Graphic>(img));
    b->GetComponent<engine::RectTransform>()->SetAnchoredPosition(pos);
    Label("Title", &b->transform(), MetaText(titleKey), {0.0f, 26.0f}, {240.0f, 50.0f}, 32, Color::black);
    value = Label("Value", &b->transform(), "", {0.0f, -28.0f}, {240.0f, 50.0f}, 32, Color::black);
    return b;
}

// The advert companion with a title and a tip line on its no-advert button.
AdPlus* AdvertGroup(const char* name, engine::Transform* parent, Vector2 pos, const char* adKey, int titleKey,
                    ADButton*& adOut, engine::Text*& tip) {
    const ScreenWidgets::Advert a =
        ScreenWidgets::AdvertGroup(name, parent, pos, {250.0f, 120.0f}, adKey, Color(0.35f, 0.6f, 0.9f, 1.0f));
    Label("Title", &a.noAd->transform(), MetaText(titleKey), {0.0f, 26.0f}, {240.0f, 50.0f}, 32, Color::black);
    tip = Label("Value", &a.noAd->transform(), "", {0.0f, -28.0f}, {240.0f, 50.0f}, 32, Color::black);
    adOut = a.ad;
    return a.plus;
}

}  // namespace

// Creates the widgets and stores the references but binds no handlers and sets no line; Init does
// that later, also for copies of the result.
ProduceLineUI* ProduceLineUI::Build(engine::GameObject& lineObject, engine::Vector2 lineSize, int lineID) {
    engine::GameObject* canvasObject = UiFactory::CreateObject("LineUI", &lineObject.transform());
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetSortingOrder(40);
    auto* crt = canvas->GetComponent<engine::RectTransform>();
    // Laid out on 1080 x 300 units; kept inside the narrowest mine view (9 world units across).
    const float scale = std::min(lineSize.x, kViewWidth) / 1080.0f;
    crt->SetSizeDelta({1080.0f, lineSize.y / scale});
    crt->SetLocalPosition({0.0f, 0.0f, -0.5f});
    crt->SetLocalScale({scale, scale, 1.0f});
    engine::Transform* root = &canvas->transform();
    // Placed on the line's object, so the panel outlives Hide switching its canvas off.
    auto* ui = lineObject.AddComponent<ProduceLineUI>();
    ui->rootCanvas = canvas;

    // Running view.
    engine::GameObject* info = Node("infoNode", root);
    ui->infoNode = info;
    engine::Transform* it = &info->transform();
    ui->lineInfo = Label("lineInfo", it, "", {-470.0f, 90.0f}, {110.0f, 90.0f}, 60, Color(1.0f, 0.85f, 0.3f, 1.0f));
    Label("inputTitle", it, MetaText(2304), {-330.0f, 100.0f}, {160.0f, 44.0f}, 28);
    ui->inputInfo = Label("inputInfo", it, "", {-330.0f, 56.0f}, {200.0f, 44.0f}, 32);
    Label("minerTitle", it, MetaText(2306), {-330.0f, -40.0f}, {160.0f, 40.0f}, 26);
    ui->minerNumInfo = Label("minerNumInfo", it, "", {-330.0f, -80.0f}, {160.0f, 40.0f}, 30);
    Label("capacityTitle", it, MetaText(2308), {-180.0f, -40.0f}, {160.0f, 40.0f}, 26);
    ui->capacityInfo = Label("capacityInfo", it, "", {-180.0f, -80.0f}, {160.0f, 40.0f}, 30);
    Label("digTimeTitle", it, MetaText(2307), {-180.0f, 100.0f}, {160.0f, 40.0f}, 26);
    ui->digTimeInfo = Label("digTimeInfo", it, "", {-180.0f, 56.0f}, {160.0f, 40.0f}, 30);
    // Grouped under a node of their own so that the preview can vanish as a whole at the top
    // level.
    engine::GameObject* next = Node("nextUpNode", it, {100.0f, 95.0f}, {260.0f, 100.0f});
    ui->nextUpNode = next;
    Label("nextTitle", &next->transform(), MetaText(2305), {0.0f, 30.0f}, {260.0f, 36.0f}, 24, Color(0.7f, 1.0f, 0.7f, 1.0f));
    ui->nextUpInputInfo = Label("nextUpInputInfo", &next->transform(), "", {0.0f, -6.0f}, {260.0f, 36.0f}, 26,
                                Color(0.7f, 1.0f, 0.7f, 1.0f));
    ui->nextUpMinerNumInfo = Label("nextUpMinerNumInfo", &next->transform(), "", {-70.0f, -40.0f}, {110.0f, 32.0f}, 24,
                                   Color(0.7f, 1.0f, 0.7f, 1.0f));
    ui->nextUpCapacityInfo = Label("nextUpCapacityInfo", &next->transform(), "", {70.0f, -40.0f}, {130.0f, 32.0f}, 24,
                                   Color(0.7f, 1.0f, 0.7f, 1.0f));

    engine::GameObject* up = Node("upgradeNode", it, {0.0f, 0.0f});
    ui->upgradeNode = up;
    engine::Transform* ut = &up->transform();
    ui->lineLevel = Label("lineLevel", ut, "", {-470.0f, 10.0f}, {130.0f, 44.0f}, 32);
    // Reused as the output of each CostButton call, so it has to be stored before the next call
    // overwrites it.
    engine::Text* v = nullptr;
    ui->upgradeGoldBtn = CostButton("upgradeGoldBtn", ut, 2300, {400.0f, 60.0f}, Color(1.0f, 0.8f, 0.3f, 1.0f), v);
    ui->upgradeGoldInfo = v;
    // Sits on the button's own object, where the press and release arrive. The diamond button gets
    // none: holding repeats gold upgrades only.
    auto* relay = ui->upgradeGoldBtn.Get()->gameObject().AddComponent<PressRelay>();
    relay->ui = ui;
    ui->upgradeDiamondBtn = CostButton("upgradeDiamondBtn", ut, 2300, {400.0f, -75.0f}, Color(0.6f, 0.85f, 1.0f, 1.0f), v);
    ui->upgradeDiamondInfo = v;
    ADButton* ad = nullptr;
    engine::Text* adTip = nullptr;
    ui->upgradeAdPlus = AdvertGroup("upgradeAdPlus", ut, {130.0f, -75.0f}, "video_LineUpgrade", 2300, ad, adTip);
    ui->upgradeAdBtn = ad;
    // Written once here, as the tip for upgrades is fixed; the one for unlocking is rewritten with
    // the advert count.
    adTip->SetText(MetaText(2303));
    // Parent of the gate text, so SetParentActive shows or hides this plate with it. It takes no
    // raycasts, or it would swallow touches meant for what lies behind.
    engine::Image* gate = UiFactory::CreateImage("upgradeLineUnlock", ut, {}, Color(0.1f, 0.1f, 0.1f, 0.6f));
    gate->SetRaycastTarget(false);
    gate->rectTransform().SetSizeDelta({330.0f, 110.0f});
    gate->rectTransform().SetAnchoredPosition({370.0f, 0.0f});
    ui->upgradeLineUnlockInfo = Label("upgradeLineUnlockInfo", &gate->transform(), "", {0.0f, 0.0f}, {320.0f, 100.0f}, 30);
    engine::GameObject* lock = Node("upgradeLinelock", ut, {180.0f, 0.0f}, {60.0f, 60.0f});
    engine::Image* lockImg = UiFactory::CreateImage("icon", &lock->transform(), "UI/Icon/lock", Color::white);
    lockImg->SetRaycastTarget(false);
    lockImg->rectTransform().SetSizeDelta({60.0f, 60.0f});
    ui->upgradeLinelock = lock;

    // Unlock view.
    engine::GameObject* unlock = Node("unlockNode", root);
    ui->unlockNode = unlock;
    engine::Transform* lt = &unlock->transform();
    Label("title", lt, TextFormat::Format(MetaText(2330), lineID), {-330.0f, 100.0f}, {300.0f, 60.0f}, 40,
          Color(1.0f, 0.85f, 0.3f, 1.0f));
    // Each requirement needs a row of its own: SetParentActive switches the text's parent, and
    // directly under unlockNode that would hide the whole unlock view.
    engine::GameObject* lvRow = Node("lvRow", lt, {-330.0f, 20.0f}, {420.0f, 50.0f});
    ui->unlockLvInfo = Label("unlockLvInfo", &lvRow->transform(), "", {0.0f, 0.0f}, {420.0f, 50.0f}, 30,
                             Color(1.0f, 0.6f, 0.6f, 1.0f));
    engine::GameObject* battleRow = Node("battleRow", lt, {-330.0f, -40.0f}, {420.0f, 50.0f});
    ui->unlockBattleLvInfo = Label("unlockBattleLvInfo", &battleRow->transform(), "", {0.0f, 0.0f}, {420.0f, 50.0f}, 30,
                                   Color(1.0f, 0.6f, 0.6f, 1.0f));
    ui->unlockGoldBtn = CostButton("unlockGoldBtn", lt, 2301, {130.0f, 60.0f}, Color(1.0f, 0.8f, 0.3f, 1.0f), v);
    ui->unlockGoldInfo = v;
    // The name must stay "Effect", since Init looks it up to fill unlockGoldBtnEffect.
    engine::GameObject* fx = Node("Effect", &ui->unlockGoldBtn.Get()->transform(), {0.0f, 0.0f}, {10.0f, 10.0f});
    (void)fx;
    ui->unlockDiamondBtn = CostButton("unlockDiamondBtn", lt, 2301, {130.0f, -75.0f}, Color(0.6f, 0.85f, 1.0f, 1.0f), v);
    ui->unlockDiamondInfo = v;
    ADButton* unlockAd = nullptr;
    AdPlus* unlockPlus = AdvertGroup("unlockADPlus", lt, {400.0f, 60.0f}, "video_LineUnlock", 2301, unlockAd, adTip);
    // Kept as an object for switching on and off; Wire fetches the AdPlus from it again.
    ui->unlockADPlus = &unlockPlus->gameObject();
    ui->unlockADTip = adTip;
    ui->unlockADPlusTips = {engine::Ref<engine::Text>(adTip)};
    ui->unlockAdBtn = unlockAd;

    // Revive view.
    engine::GameObject* revive = Node("reviveMask", root);
    ui->reviveMask = revive;
    engine::Image* shade = UiFactory::CreateImage("shade", &revive->transform(), {}, Color(0.0f, 0.0f, 0.0f, 0.45f));
    // The shade only darkens the line and lets touches through.
    shade->SetRaycastTarget(false);
    shade->rectTransform().Stretch();
    engine::Button* rb = UiFactory::CreateButton("reviveBtn", &revive->transform(), MetaText(2302), {300.0f, 120.0f});
    rb->GetComponent<engine::Image>()->SetColor(Color(0.5f, 0.9f, 0.5f, 1.0f));
    ui->reviveBtn = rb;

    // All views start hidden until SetUnlockState turns on the one that fits the line's state.
    info->SetActive(false);
    unlock->SetActive(false);
    revive->SetActive(false);
    return ui;
}
