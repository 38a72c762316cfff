/*
 * Runs the home screen: resource figures, health and experience bars, line output, the timed chest
 * and the buttons that open other panels. Bus messages arrive in OnMessage, which handles some at
 * once and for the figures just raises a refresh flag. LateUpdate clears each flag and does the
 * work, so several changes in one frame cost a single redraw. OnShow raises all four flags to fill
 * the screen from PlayerData, and the panel listens only while enabled.
 */
#include "screens/HomePanel.h"

#include <algorithm>
#include <cstdint>

#include "battle/GameWorld.h"
#include "battle/MainScene.h"
#include "data/ConfigMgr.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/base/Time.h"
#include "engine/base/Vector3.h"
#include "engine/io/Templates.h"
#include "framework/log/Log.h"
#include "framework/scene/GameSceneManager.h"
#include "framework/text/NumberConvert.h"
#include "framework/text/TextFormat.h"
#include "framework/time/GameTime.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "meta/Analytics.h"
#include "meta/MetaText.h"
#include "mine/LineManager.h"
#include "player/PlayerData.h"
#include "player/TaskType.h"
#include "screens/ScreenWidgets.h"
#include "skills/EffectHelp.h"
#include "skills/Fly.h"
#include "skills/SoundManager.h"

namespace {

using ScreenWidgets::SetActive;
using ScreenWidgets::SetText;

// ExpChange and Reborn are left out because Listen registers them apart: ExpChange can be dropped
// alone at the top level, and Reborn takes an extra argument.
constexpr MsgType kMessages[] = {MsgType::GoldChange,      MsgType::DiamondChange,        MsgType::HpChange,
                                 MsgType::DeadComplete,    MsgType::StoryStop,            MsgType::MonsterDead,
                                 MsgType::PlayerUpgradeAwardGet, MsgType::FlyGold,        MsgType::UnlockLine,
                                 MsgType::SummonerUpgrade, MsgType::ReviveLine,           MsgType::MagicPropertyChange,
                                 MsgType::FetterDiamondChange, MsgType::LineBuffChange, MsgType::PassLevel};

// The hook may be unset; testing it before the call makes that count as no guide running.
bool GuideRunning() { return UIManager::guideRunning && UIManager::guideRunning(); }

}  // namespace

// After cloning, the references are passed through the map so that they point at the clone's own
// objects. A reference field added to the panel needs its line here too, or it keeps its old
// target.
void HomePanel::OnCloned(const engine::CloneMap& map) {
    BaseUI::OnCloned(map);
    for (auto* r : {&group, &upgradeEffect, &reviveMask, &finger, &outputNode, &sceneTip}) *r = map.Map(*r);
    for (auto* r : {&hpInfo, &exp_text, &lvInfo, &gold, &diamond, &outLineCount, &goldOutputNum, &diamondOutputNum,
                    &diamondCollectNum, &swapMainSceneText, &chestGetTime})
        *r = map.Map(*r);
    for (auto* r : {&upgradeBtn, &diamondCollectBtn, &swapMainSceneBtn, &chestBtn}) *r = map.Map(*r);
    for (auto* r : {&goldEndNode, &diamodEndNode, &beginNode}) *r = map.Map(*r);
    for (auto& g : swapHideGroup) g = map.Map(g);
    hp = map.Map(hp);
    exp = map.Map(exp);
    goldfly = map.Map(goldfly);
    diamodfly = map.Map(diamodfly);
    lineInfoBG = map.Map(lineInfoBG);
    hp_color_img = map.Map(hp_color_img);
}

void HomePanel::Awake() {
    // The colour is saved before any flashing, as OnHpChange and LateUpdate later return to it.
    if (engine::Image* img = hp_color_img.Get()) hp_color_origin = img->color();
    // The home screen is the bottom of the stack: the back key offers to quit instead of closing it.
    engine::Ref<HomePanel> self(this);
    customEscapeAction.Add([self] {
        if (HomePanel* p = self.Get()) p->ShowQuitPanel();
    });
}

void HomePanel::Listen(bool on) {
    // Repeated calls with the same state do nothing, so an observer is not registered twice.
    if (on == listening_) return;
    listening_ = on;
    auto& bus = MsgCenter::Instance();
    // Removal works with a delegate bound anew to the same method and object, here and in
    // RefreshExp, so neither place has to store one.
    const auto d = EventListenerDelegate::Bind<&HomePanel::OnMessage>(this);
    for (MsgType t : kMessages) {
        if (on)
            bus.RegisterObserver(t, d);
        else
            bus.RemoveObserver(t, d);
    }
    if (on) {
        bus.RegisterObserver(MsgType::Reborn, d, 1);
        bus.RegisterObserver(MsgType::ExpChange, d);
    } else {
        bus.RemoveObserver(MsgType::Reborn, d);
        bus.RemoveObserver(MsgType::ExpChange, d);
    }
    listeningExp_ = on;
}

void HomePanel::OnEnable() { Listen(true); }

void HomePanel::OnDisable() {
    // Without a bus there is nothing to leave, and Listen would otherwise ask for its instance
    // during teardown.
    if (MsgCenter::HasInstance()) Listen(false);
}

void HomePanel::OnMessage(MsgType type, const MsgArgs& args) {
    switch (type) {
        case MsgType::ExpChange: isRefreshExp = true; break;
        case MsgType::GoldChange: isRefreshGold = true; break;
        case MsgType::DiamondChange: isRefreshDiamond = true; break;
        case MsgType::HpChange:
            if (args.size() >= 2) {
                // The pointer form of any_cast gives null for another type instead of throwing, so
                // a message with unexpected arguments is ignored. Both values have to be plain
                // int.
                const int* v = std::any_cast<int>(&args[0]);
                const int* m = std::any_cast<int>(&args[1]);
                if (v && m) OnHpChange(*v, *m);
            }
            break;
        case MsgType::DeadComplete:
            // The output and the mask that OnHpChange showed at zero health are cleared before the
            // resurrection panel comes up.
            SetActive(outputNode, false);
            SetActive(reviveMask, false);
            Open("ResurrectionPanel", 4, true, true);
            break;
        case MsgType::StoryStop:
            SetActive(group, true);
            soundTime = 0.0f;
            break;
        case MsgType::Reborn:
            isRefreshGold = true;
            isRefreshExp = true;
            break;
        case MsgType::MonsterDead: OnMonsterDead(args); break;
        case MsgType::PlayerUpgradeAwardGet: CheckUpgrade(PlayerData::Instance().GetPlayerLevel()); break;
        case MsgType::FlyGold: {
            const int* kind = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
            // Kind 1 flies gold and kind 2 diamonds; other values end here without flight or
            // sound. The sound does not depend on the flight, so it also plays when an end node is
            // missing.
            if (!kind || (*kind != 1 && *kind != 2)) break;
            Fly* f = (*kind == 1 ? goldfly : diamodfly).Get();
            engine::Transform* from = beginNode.Get();
            engine::Transform* to = (*kind == 1 ? goldEndNode : diamodEndNode).Get();
            if (f && from && to) f->Play(from->position(), to->position());
            if (SoundManager::HasInstance()) SoundManager::Instance().PlayEffectOneShot("Audio/FlyZuanShi_01");
            break;
        }
        case MsgType::UnlockLine:
        case MsgType::SummonerUpgrade:
        case MsgType::ReviveLine:
        case MsgType::MagicPropertyChange:
        case MsgType::FetterDiamondChange:
        // A boost that starts or ends changes the output too.
        case MsgType::LineBuffChange: isRefreshLine = true; break;
        case MsgType::PassLevel: OnPassLevel(); break;
        default: break;
    }
}

// Sets the bar without firing its change callback and starts or stops the low-health flash. With
// 15 of 100 the ratio is 0.15, below 0.2, so flashing starts; at 20 of 100 it stops. A maximum of
// 0 counts as ratio 0.
void HomePanel::OnHpChange(int value, int max) {
    const float v = max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f;
    if (engine::Slider* s = hp.Get()) s->SetValueWithoutNotify(v);
    SetText(hpInfo, TextFormat::Format("{0}/{1}", value, max));
    SetActive(reviveMask, value == 0);
    if (v < 0.2f) {
        is_flash = true;
    } else {
        is_flash = false;
        _flashtime = 0.0f;
        // The flash may stop in its changed colour, so the original is put back here; LateUpdate
        // no longer touches the image once the flag is off.
        if (engine::Image* img = hp_color_img.Get()) img->SetColor(hp_color_origin);
    }
}

void HomePanel::OnMonsterDead(const MsgArgs& args) {
    if (args.size() < 2) return;
    const engine::Vector3* screen = std::any_cast<engine::Vector3>(&args[0]);
    const int* amount = std::any_cast<int>(&args[1]);
    if (!screen || !amount) return;
    const int value = *amount;
    // The screen-space canvas lays out in screen pixels: the dead monster's point is the start.
    engine::Vector3 start{screen->x, screen->y, -200.0f};
    // Without an experience bar the target stays at the start, so the ball stays in place and the
    // experience is still credited.
    engine::Vector3 target = start;
    if (engine::Slider* bar = exp.Get()) target = bar->transform().position();
    target.z = -200.0f;
    if (engine::Transform* ball = EffectHelp::PlayEffect("Effect/UiEffect/P_Effect_ExpBall_01", start, 1.5f))
        engine::DOMove(*ball, target, 1.5f);
    // The experience is credited on arrival, also when the panel was hidden meanwhile.
    engine::Tweens::DelayedCall(1.5f, [target, value] {
        EffectHelp::PlayEffect("Effect/UiEffect/P_Effect_ExpBall_Blast", target, 1.0f);
        PlayerData::Instance().AddPlayerExp(value, false);
        MsgCenter::Instance().SendMsg(MsgType::ExpChange);
    }, false);
}

void HomePanel::OnPassLevel() {
    if (GuideRunning()) return;
    ++passTimes;
    PlayerData& pd = PlayerData::Instance();
    // A chest is offered only while the stored time is 0. A running chest holds its start time and
    // -1 marks one that is finished with, so both block another.
    if (passTimes < passNeed || pd.GetPassChestTime() != 0) return;
    const int now = static_cast<int>(GameTime::CurrentTimeToSeconds());
    // The player data keeps the start and the panel the end: started at 1000 with a wait of 600,
    // 1000 is stored and 1600 is counted down to. OnShow rebuilds the end from the stored start.
    passChestGetTime = now + waitForTime;
    pd.SetPassChestTime(now);
    SetActive(chestBtn, true);
    Open("LimitedBoxPanel", 4, true, true, std::any(passChestGetTime));
}

void HomePanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    SetActive(finger, false);
    // Raising the flags leaves the drawing to the next LateUpdate, where the values are read from
    // PlayerData.
    isRefreshGold = isRefreshExp = isRefreshDiamond = isRefreshLine = true;
    SetActive(reviveMask, false);
    PlayerData& pd = PlayerData::Instance();
    // The main group stays hidden while a story is installed and its progress is still 0;
    // StoryStop shows it later. The sign-in panel below depends on the group being visible.
    SetActive(group, pd.GetStory() != 0 || !storyInstalled);
    if (group && group.Get()->activeSelf() && pd.IsSign()) OnSign();
    CheckUpgrade(pd.GetPlayerLevel());
    SetActive(outputNode, false);
    const int saved = pd.GetPassChestTime();
    // A stored 0 or -1 gives an end of 0, which makes RefreshPassChest return at once and keeps
    // the button hidden.
    passChestGetTime = saved > 0 ? saved + waitForTime : 0;
    SetActive(chestBtn, saved > 0);
    RefreshSwapButton();
}

// One reached level with an unclaimed reward is enough to light the button, so the search stops at
// the first. It is run again on showing, on a level-up and when a reward is claimed.
void HomePanel::CheckUpgrade(int lv) {
    bool has = false;
    PlayerData& pd = PlayerData::Instance();
    for (const auto& cfg : DezureduzE::ConfigMgr::Instance().GetAllConfig<DezureduzE::LevelRewardConfig>())
        if (lv >= cfg.lv() && !pd.GetPlayerUpgradeGetFlag(cfg.id())) {
            has = true;
            break;
        }
    if (engine::Button* b = upgradeBtn.Get())
        if (auto* img = b->GetComponent<engine::Image>()) img->SetColor(has ? upgradeHasState : upgradeNormalState);
    SetActive(upgradeEffect, has);
}

// Draws the experience bar and also performs the level-up itself, one level per call. It therefore
// changes player data and sends messages, and is more than a redraw.
void HomePanel::RefreshExp() {
    PlayerData& pd = PlayerData::Instance();
    GameDataHelp& help = GameDataHelp::Instance();
    const int level = pd.GetPlayerLevel();
    const int e = pd.GetPlayerExp();
    const int need = help.GetNeedExp(level);
    SetText(exp_text, TextFormat::Format("{0} / {1}", e, need));
    engine::Slider* bar = exp.Get();
    // A need of -1 means no further level: the bar is hidden and the ExpChange observer dropped,
    // as more experience changes nothing here. The flag keeps the removal from running twice;
    // enabling the panel again registers it anew.
    if (need == -1) {
        SetText(lvInfo, MetaText(143));
        if (bar) {
            bar->SetValueWithoutNotify(0.0f);
            bar->gameObject().SetActive(false);
        }
        if (listeningExp_) {
            MsgCenter::Instance().RemoveObserver(MsgType::ExpChange, EventListenerDelegate::Bind<&HomePanel::OnMessage>(this));
            listeningExp_ = false;
        }
        return;
    }
    // At level 4 with 130 of 100 points, the level becomes 5 and the surplus of 30 is handed on.
    // The new level is stored before the messages go out, so their receivers read 5.
    if (e >= need) {
        const int next = level + 1;
        pd.SetPlayerLevel(next);
        pd.AddPlayerExp(e - need, true);
        help.RecordUpgradeLevelTime(next);
        auto& bus = MsgCenter::Instance();
        bus.SendMsg(MsgType::PlayerUpgrade);
        bus.SendMsg(MsgType::TaskEvent, {TaskType::UpPlayer2Lv40});
        bus.SendMsg(MsgType::TaskEvent, {TaskType::UpPlayer});
        Analytics::UserExpEvent(next);
        // Counts the hero positions open at the new level among records 1 to 6, skipping absent
        // ones, and writes the count only when it differs.
        int posNum = 0;
        for (int id = 1; id <= 6; ++id)
            if (const auto* pos = DezureduzE::ConfigMgr::Instance().GetConfig<DezureduzE::BattleFiledPosCfg>(id);
                pos && pos->unlockLV() <= next)
                ++posNum;
        if (posNum != pd.GetBattlefieldPosNum()) pd.SetBattlefieldPosNum(posNum);
        // LateUpdate cleared this flag before the call, so raising it here brings another pass
        // next frame. That pass shows the new level and need, and a surplus worth several levels
        // is worked off one per frame.
        isRefreshExp = true;
        CheckUpgrade(next);
        if (bar) bar->SetValueWithoutNotify(static_cast<float>(e - need) / static_cast<float>(need));
    } else if (bar) {
        bar->SetValueWithoutNotify(need > 0 ? static_cast<float>(e) / static_cast<float>(need) : 0.0f);
    }
    // Brings back a bar that the top-level branch hid, once a level with a further need is read.
    if (bar && !bar->gameObject().activeSelf()) bar->gameObject().SetActive(true);
    SetText(lvInfo, TextFormat::Format(MetaText(149), level));
}

// The limits sit one above the round values: 3725 gives 01:02:05, 3600 still gives 60:00, and 60
// gives a bare 60 with the unit text. At 0 or below the text for a finished wait is returned.
std::string HomePanel::ChestTimeText(int r) {
    if (r >= 3601) return TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", r / 3600, (r / 60) % 60, r % 60);
    if (r >= 61) return TextFormat::Format("{0:D2}:{1:D2}", r / 60, r % 60) + MetaText(1899);
    if (r >= 1) return TextFormat::Format("{0:D2}", r) + MetaText(1899);
    return MetaText(193);
}

void HomePanel::RefreshPassChest() {
    if (passChestGetTime <= 0) return;
    const int now = static_cast<int>(GameTime::CurrentTimeToSeconds());
    // LateUpdate calls this every frame, but the text has whole seconds, so it is formatted once
    // per second.
    if (now == lastPassChestGetTime) return;
    lastPassChestGetTime = now;
    const int r = passChestGetTime - now;
    SetText(chestGetTime, ChestTimeText(r));
    // An elapsed wait alone does not remove the button; it stays until the stored time becomes -1.
    // Setting the end to 0 then stops the countdown.
    if (r <= 0 && PlayerData::Instance().GetPassChestTime() == -1) {
        passChestGetTime = 0;
        SetActive(chestBtn, false);
    }
}

void HomePanel::LateUpdate() {
    if (is_flash) {
        _flashtime += engine::Time::deltaTime();
        // The colour swaps each time the collected frame time passes flashtime, and the count
        // starts again from 0.
        if (_flashtime > flashtime) {
            if (engine::Image* img = hp_color_img.Get())
                img->SetColor(img->color() == hp_color_origin ? hp_color_change : hp_color_origin);
            _flashtime = 0.0f;
        }
    }
    if (isRefreshExp) {
        // The flag has to be cleared before the call, because RefreshExp raises it again after a
        // level-up and clearing it afterwards would lose that request.
        isRefreshExp = false;
        RefreshExp();
    }
    if (isRefreshGold) {
        isRefreshGold = false;
        SetText(gold, NumberConvert::ConvertNumberToUnit(PlayerData::Instance().GetGold2(), 3));
    }
    if (isRefreshDiamond) {
        isRefreshDiamond = false;
        SetText(diamond, TextFormat::Format("{0}", PlayerData::Instance().GetDiamond()));
    }
    if (isRefreshLine) {
        isRefreshLine = false;
        StartCoroutine(DelayOutputRefresh());
    }
    if (soundTime < engine::Time::time() && group && group.Get()->activeInHierarchy()) {
        // No background clip ships yet: keep the pause between plays without playing one.
        soundTime = engine::Time::time() + audioInterval;
    }
    RefreshPassChest();
}

// The output is read 0.1 seconds after the request, not in the frame of the message that caused
// it.
engine::Routine HomePanel::DelayOutputRefresh() {
    co_await engine::WaitForSeconds{0.1f};
    OutputRefresh();
}

void HomePanel::OutputRefresh() {
    PlayerData& pd = PlayerData::Instance();
    GameScene* visible = GameSceneManager::HasInstance() ? GameSceneManager::Instance().visible() : nullptr;
    // Output is shown only over a main scene and with both the highest unlocked level and the
    // revive line above 0, which the minimum tests in one step.
    if (!dynamic_cast<MainScene*>(visible) || std::min(pd.GetHighestUnlockLevel(), pd.GetReviveLine()) <= 0) {
        SetActive(outputNode, false);
        return;
    }
    double g = 0.0;
    int o = 0, c = 0;
    // Adds one scene's gold and both diamond figures to the totals; a null scene or one without a
    // line manager adds nothing. The second scene counts only once it has been started.
    auto add = [&](MainScene* s) {
        LineManager* m = s ? s->lineManager() : nullptr;
        if (!m) return;
        g += m->GetLinesGoldOutput();
        int so = 0, sc = 0;
        m->GetLinesDiamodOutput(so, sc);
        o += so;
        c += sc;
    };
    if (GameWorld::HasInstance()) {
        add(GameWorld::Instance().GetMainScene1());
        if (pd.IsSecondSceneStart()) add(GameWorld::Instance().GetMainScene2());
    }
    SetActive(outputNode, true);
    SetText(outLineCount, "");
    SetText(goldOutputNum, NumberConvert::ConvertNumberToUnit(g) + "/" + MetaText(1899));
    // The bonds pay their diamonds once per round of their timer, not per minute.
    SetText(diamondOutputNum, TextFormat::Format("{0}", o) + MetaText(2328));
    SetText(diamondCollectNum, TextFormat::Format("{0}", c));
    // The button's parent is switched, so whatever shares that node goes with it. It is visible
    // only while there are diamonds to collect.
    if (engine::Button* b = diamondCollectBtn.Get())
        if (engine::Transform* p = b->transform().parent(); p && p->gameObject().activeSelf() != (c > 0))
            p->gameObject().SetActive(c > 0);
}

// Has three outcomes: in the second scene the swap group is shown without the tip, in the first
// scene with the second started the tip replaces the group, and before that the group is shown
// alone.
void HomePanel::RefreshSwapButton() {
    GameScene* visible = GameSceneManager::HasInstance() ? GameSceneManager::Instance().visible() : nullptr;
    const bool second = dynamic_cast<MainScene2*>(visible) != nullptr;
    const bool started = PlayerData::Instance().IsSecondSceneStart();
    if (engine::Image* bg = lineInfoBG.Get())
        bg->SetColor(second ? engine::Color(0.25f, 0.2f, 0.35f, 0.85f) : engine::Color(0.15f, 0.2f, 0.3f, 0.85f));
    if (second) {
        SetActive(sceneTip, false);
        for (auto& g : swapHideGroup) SetActive(g, true);
        return;
    }
    SetActive(sceneTip, started);
    for (auto& g : swapHideGroup) SetActive(g, !started);
}

// The common way to open panels from here. A name without a template is logged and gives null
// instead of reaching the manager, so a button for such a panel does nothing more.
BaseUI* HomePanel::Open(std::string_view name, int layer, bool mask, bool exclusive, const std::any& param) {
    if (!UIManager::HasInstance()) return nullptr;
    UIManager& ui = UIManager::Instance();
    if (!engine::Templates::Exists(ui._uiPath + std::string(name))) {
        Log::Info("面板尚未开放：" + std::string(name));
        return nullptr;
    }
    return ui.Show(name, layer, mask, true, exclusive, param);
}

void HomePanel::OnLevelUpgrade() {
    Open("UpgradePanel");
    Analytics::IdleDefenseEvent(Analytics::EventType::game_uprole_click, 0, {}, {}, {}, {}, {});
}
void HomePanel::OnSetting() { Open("SettingPanel"); }
void HomePanel::OnSign() {
    // The sign-in panel opens from level 9 on, by the current level; the turntable, reborn and
    // dungeon buttons test the highest level reached instead.
    if (PlayerData::Instance().GetPlayerLevel() > 8) Open("SignPanel", 8, true, false);
}
void HomePanel::OnMiningGamePanel() { Open("MiningGamePanel"); }
void HomePanel::OnMiniMiner() { Open("MiniMinerGamePanel"); }
void HomePanel::OnTurntable() {
    if (PlayerData::Instance().GetPlayerHighestLevel() < 15) return Toast::Show(MetaText(146));
    Open("TurntablePanel");
}
void HomePanel::OnReborn() {
    if (PlayerData::Instance().GetPlayerHighestLevel() < 20) return Toast::Show(MetaText(147));
    Open("RebornPanel");
    Analytics::IdleDefenseEvent(Analytics::EventType::game_arubia_click, 0, {}, {}, {}, {}, {});
}
void HomePanel::OnDungeon() {
    if (PlayerData::Instance().GetPlayerHighestLevel() < 20) return Toast::Show(MetaText(148));
    Open("DungeonMenuPanel");
}
void HomePanel::OnUpSkill() { Open("CastlePanel"); }
void HomePanel::OpenHero() { Open("HeroPanel"); }
void HomePanel::OnDoublePanel() { Open("DoublePanel"); }
void HomePanel::OpenStore() { Open("ShopPanel"); }
void HomePanel::OnOpenShop2Diamond() { Open("ShopPanel", 4, true, true, std::any(4)); }
void HomePanel::OnOpenBagPanel() { Open("BagPanel"); }
void HomePanel::OpenTask() { Open("TaskPanel"); }
void HomePanel::OpenCashOut() {
    Analytics::IdleDefenseEvent(Analytics::EventType::game_caso_click, 0, {}, {}, {}, {}, {});
    Open("CashOutPanel");
}
// Passes the end of the wait, as OnPassLevel does, so the panel gets the same moment the button
// counts down to.
void HomePanel::OpenLimitedBoxPanel() { Open("LimitedBoxPanel", 4, true, true, std::any(passChestGetTime)); }
void HomePanel::OnSwapMainScene() {
    if (PlayerData::Instance().IsSecondSceneStart()) {
        if (GameWorld::HasInstance()) GameWorld::Instance().SwapMainScene();
    } else {
        Open("ConfirmPanel", 10, false, true);
    }
    // Comes after the swap because the colours and tip are chosen from the scene visible now; the
    // output is requested again for the same reason.
    RefreshSwapButton();
    isRefreshLine = true;
}
void HomePanel::OnCollectFetter() {
    // The collection is announced first, and the raised flag then has the remaining amounts read
    // again.
    MsgCenter::Instance().SendMsg(MsgType::FetterAutoCollect);
    isRefreshLine = true;
}
void HomePanel::ShowQuitPanel() { Open("QuitPanel", 20, true, true); }
