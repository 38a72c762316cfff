#pragma once
// The battle HUD of the active main scene: checkpoint number, progress through its monster
// groups, the boss-challenge button, one hero slot per castle position, the mine camera's up and
// down buttons and a victory animation at every checkpoint pass. Idle until the intro story is
// done. Texts change only when what they show changes.
#include <any>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class Animation;
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine
class HeroSkillItem;

class PassPanel : public BaseUI {
public:
    engine::Ref<engine::Button> bossBtn;
    engine::Ref<engine::Animation> victory;
    engine::Ref<engine::GameObject> fightObj;
    engine::Ref<engine::Text> levelText, curGroupText, allGroupText;
    engine::Ref<engine::Slider> groupSlider;
    std::vector<engine::Ref<HeroSkillItem>> skillItems;
    engine::Ref<engine::GameObject> upBtn, downBtn;
    int currentGroup = 0;
    int level = 0;
    bool isRunning = false;
    // Boss count seen last; -1 has the boss button judged again.
    int change = -1;

    void Refresh();
    void RefreshSkill();
    void ChallengeBoss();
    void OnUp();
    void OnDown();

protected:
    void Awake() override;
    void OnShow(const std::any& arg) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnRevive(MsgType type, const MsgArgs& args);
    void OnMessage(MsgType type, const MsgArgs& args);
    void Listen(bool on);

    // Groups spawned as last seen (currentGroup is capped at the checkpoint's list).
    int seenGroup_ = 0;
};
