#include "screens/PassPanel.h"

#include <algorithm>
#include <string>

#include "battle/FightControl.h"
#include "battle/MainScene.h"
#include "data/GameDataHelp.h"
#include "engine/ui/Slider.h"
#include "framework/text/TextFormat.h"
#include "framework/ui/UIManager.h"
#include "meta/MetaText.h"
#include "mine/OreyardCameraControl.h"
#include "player/PlayerData.h"
#include "screens/ScreenWidgets.h"

using ScreenWidgets::SetActive;
using ScreenWidgets::SetPressable;
using ScreenWidgets::SetText;

void PassPanel::OnShow(const std::any& arg) {
    BaseUI::OnShow(arg);
    Refresh();
}

void PassPanel::OnEnable() {
    BaseUI::OnEnable();
    SetPressable(bossBtn, false);
    SetActive(fightObj, false);
    change = -1;
}

void PassPanel::Refresh() {
    if (PlayerData::Instance().GetStory() == 0) return;
    isRunning = true;
    change = -1;
    currentGroup = 0;
    seenGroup_ = 0;
    SetActive(bossBtn, true);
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
    if (const OreyardCameraControl* cam = scene->oreyardCameraControl()) {
        SetActive(upBtn, cam->IsUp());
        SetActive(downBtn, cam->IsDown());
    }
}
