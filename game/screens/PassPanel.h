#pragma once
// The battle HUD of the active main scene: checkpoint number, progress through its monster
// groups, the boss-challenge button and the mine camera's up and down buttons. Idle until the
// intro story is done. Texts change only when what they show changes.
#include <any>

#include "engine/core/Ref.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

class PassPanel : public BaseUI {
public:
    engine::Ref<engine::Button> bossBtn;
    engine::Ref<engine::GameObject> fightObj;
    engine::Ref<engine::Text> levelText, curGroupText, allGroupText;
    engine::Ref<engine::Slider> groupSlider;
    engine::Ref<engine::GameObject> upBtn, downBtn;
    int currentGroup = 0;
    int level = 0;
    bool isRunning = false;
    // Boss count seen last; -1 has the boss button judged again.
    int change = -1;

    void Refresh();
    void ChallengeBoss();
    void OnUp();
    void OnDown();

protected:
    void OnShow(const std::any& arg) override;
    void OnEnable() override;
    void Update() override;

private:
    // Groups spawned as last seen (currentGroup is capped at the checkpoint's list).
    int seenGroup_ = 0;
};
