/*
 * Drives the battle HUD by polling and by messages. Update compares the active scene's
 * FightControl with the values seen last and rewrites texts, slider and boss button only on a
 * difference. Messages redraw hero slots, play the victory clip or set change to -1, which makes
 * the next running Update judge the boss button again. The revive observer lives from Awake to
 * OnDestroy, while the others are held only between OnEnable and OnDisable.
 */
#include "screens/PassPanel.h"

#include <algorithm>
#include <string>

#include "battle/FightControl.h"
#include "battle/MainScene.h"
#include "data/GameDataHelp.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Slider.h"
#include "framework/log/Log.h"
#include "framework/text/TextFormat.h"
#include "framework/ui/UIManager.h"
#include "meta/Analytics.h"
#include "meta/MetaText.h"
#include "mine/OreyardCameraControl.h"
#include "player/HeroDataManager.h"
#include "player/PlayerData.h"
#include "screens/HeroSkillItem.h"
#include "screens/ScreenWidgets.h"

using ScreenWidgets::SetActive;
using ScreenWidgets::SetPressable;
using ScreenWidgets::SetText;

void PassPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    Refresh();
}

void PassPanel::Awake() {
    BaseUI::Awake();
    // A slot's index here is the same number that the hero messages carry as their second
    // argument.
    for (std::size_t i = 0; i < skillItems.size(); ++i)
        if (HeroSkillItem* item = skillItems[i].Get()) item->Init(static_cast<int>(i));
    // Heard also while hidden, after the main scene's own revive.
    MsgCenter::Instance().RegisterObserver(MsgType::Revive, EventListenerDelegate::Bind<&PassPanel::OnRevive>(this), 2);
}

void PassPanel::OnDestroy() {
    if (MsgCenter::HasInstance())
        MsgCenter::Instance().RemoveObserver(MsgType::Revive, EventListenerDelegate::Bind<&PassPanel::OnRevive>(this));
    BaseUI::OnDestroy();
}

void PassPanel::OnEnable() {
    BaseUI::OnEnable();
    Listen(true);
    // The button starts unpressable and stays so until Update has found a fight and judged it.
    SetPressable(bossBtn, false);
    SetActive(fightObj, false);
    change = -1;
}

void PassPanel::OnDisable() {
    if (MsgCenter::HasInstance()) Listen(false);
    BaseUI::OnDisable();
}

void PassPanel::Listen(bool on) {
    MsgCenter& bus = MsgCenter::Instance();
    const auto f = EventListenerDelegate::Bind<&PassPanel::OnMessage>(this);
    // One table serves both directions, so whatever is registered is also removed; a message added
    // here needs its case in OnMessage, or it falls to the default redraw.
    static constexpr std::pair<MsgType, int> kHeard[] = {
        {MsgType::StoryStop, 0}, {MsgType::PassLevel, 0},  {MsgType::UnLoadHero, 2},         {MsgType::ChooseHero, 2},
        {MsgType::UpHeroStar, 0}, {MsgType::HeroDead, 0}, {MsgType::BattlefieldUpgrade, 0},
    };
    for (const auto& [type, priority] : kHeard) {
        if (on)
            bus.RegisterObserver(type, f, priority);
        else
            bus.RemoveObserver(type, f);
    }
}

void PassPanel::OnRevive(MsgType, const MsgArgs&) {
    change = -1;
    RefreshSkill();
}

void PassPanel::OnMessage(MsgType type, const MsgArgs& args) {
    switch (type) {
        case MsgType::StoryStop: Refresh(); break;
        case MsgType::PassLevel: {
            if (engine::Animation* a = victory.Get()) a->Play();
            MainScene* scene = MainScene::Active();
            const FightControl* fight = scene ? scene->fightControl() : nullptr;
            // Without an active scene or fight the event is still sent, with zeros.
            Analytics::LevelEnterEvent(fight ? fight->CurrentCheckpoint() : 0, fight ? fight->CurrentGourp() : 0);
            break;
        }
        case MsgType::UnLoadHero:
        case MsgType::ChooseHero: {
            // The slot must be an int inside the list. Anything else is logged and leaves all
            // slots as they were; a valid one redraws that slot alone.
            const int* slot = args.size() > 1 ? std::any_cast<int>(&args[1]) : nullptr;
            if (!slot || *slot < 0 || *slot >= static_cast<int>(skillItems.size())) {
                Log::Waring("英雄位置参数错误");
                break;
            }
            if (HeroSkillItem* item = skillItems[static_cast<std::size_t>(*slot)].Get())
                item->Refresh(PlayerData::Instance().GetBattlefieldLevel(), HeroDataManager::Instance().GetHeroUseList(*slot));
            break;
        }
        // Hero stars, deaths and castle upgrades can touch more than one slot, so all are redrawn.
        default:
            change = -1;
            RefreshSkill();
            break;
    }
}

void PassPanel::RefreshSkill() {
    PlayerData& pd = PlayerData::Instance();
    const int castleLv = pd.GetBattlefieldLevel();
    const std::vector<std::int32_t> heroes = pd.LoadHeroUseList();
    // Slots beyond the saved hero list are refreshed with hero 0, so a short list cannot be read
    // past its end.
    for (std::size_t i = 0; i < skillItems.size(); ++i)
        if (HeroSkillItem* item = skillItems[i].Get()) item->Refresh(castleLv, i < heroes.size() ? heroes[i] : 0);
}

void PassPanel::Refresh() {
    // Before the story is done isRunning keeps its value, false at first, and Update skips the
    // fight part. The StoryStop message calls this again.
    if (PlayerData::Instance().GetStory() == 0) return;
    isRunning = true;
    change = -1;
    currentGroup = 0;
    // With both group values at 0, the first group Update sees counts as new and brings fightObj
    // out.
    seenGroup_ = 0;
    SetActive(bossBtn, true);
    RefreshSkill();
}

void PassPanel::ChallengeBoss() {
    if (UIManager::HasInstance()) UIManager::Instance().Show("BossInfoPanel", 4, true, true, true);
}

void PassPanel::OnUp() {
    MainScene* scene = MainScene::Active();
    if (OreyardCameraControl* cam = scene ? scene->oreyardCameraControl() : nullptr) cam->OnUpBtn();
}

void PassPanel::OnDown() {
    MainScene* scene = MainScene::Active();
    if (OreyardCameraControl* cam = scene ? scene->oreyardCameraControl() : nullptr) cam->OnDownBtn();
}

void PassPanel::Update() {
    MainScene* scene = MainScene::Active();
    if (!scene) return;
    if (isRunning) {
        if (const FightControl* fight = scene->fightControl()) {
            const int checkpoint = fight->CurrentCheckpoint();
            // Must run before level is updated below, or a new checkpoint would no longer be
            // noticed here. The button needs no live boss, a boss record and its level reached: a
            // record at 5 stays off at checkpoint 3.
            if (level != checkpoint || change != fight->BossCount()) {
                change = fight->BossCount();
                // No record past the last challenge: the button stays off.
                const auto* boss = GameDataHelp::Instance().GetBossLevelCfg(PlayerData::Instance().GetChallengeBossLevel());
                SetPressable(bossBtn, change == 0 && boss && checkpoint >= boss->level());
            }
            if (checkpoint != level) {
                level = checkpoint;
                SetText(levelText, TextFormat::Format(MetaText(1878), level));
            }
            // Compared with the uncapped count, because currentGroup stops at the list's size.
            // With 7 groups spawned and 5 listed the texts read 5 and /5 and the slider is full;
            // seenGroup_ holds 7, so nothing is redrawn until the count changes. Against the
            // capped 5, every frame would redraw.
            if (seenGroup_ != fight->CurrentGourp()) {
                seenGroup_ = fight->CurrentGourp();
                if (currentGroup == 0) SetActive(fightObj, true);
                const auto* cp = GameDataHelp::Instance().GetCheckpointConfig(level);
                const int count = cp ? static_cast<int>(cp->monsterGroup().size()) : 0;
                currentGroup = std::min(fight->CurrentGourp(), count);
                SetText(curGroupText, std::to_string(currentGroup));
                SetText(allGroupText, TextFormat::Format("/{0}", count));
                if (engine::Slider* s = groupSlider.Get())
                    s->SetValueWithoutNotify(count > 0 ? static_cast<float>(currentGroup) / static_cast<float>(count) : 0.0f);
            }
        }
    }
    // Outside the isRunning block, so the camera buttons also follow the camera before the story
    // is done.
    if (const OreyardCameraControl* cam = scene->oreyardCameraControl()) {
        SetActive(upBtn, cam->IsUp());
        SetActive(downBtn, cam->IsDown());
    }
}
