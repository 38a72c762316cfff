#pragma once
// Reborn: diamonds in proportion to the progress made (once, or twice after an advert) behind a
// player-level gate set by the reborn count; and the lasting reborn bonuses, each bought level
// by level with diamonds. A reborn adds one to the reborn count, so the next gate and the
// penalty follow; nothing else is reset.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"
#include "framework/ui/BaseUI.h"

namespace DezureduzE {
class RebornConfig;
}
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class ADButton;

namespace RebornRules {
// The reward for the progress given (castle level, player level, highest line, summed line
// levels, reborn count).
int Reward(int castle, int player, int highestLine, int lineLevels, int rebornTimes);
// The player level a reborn count requires (0: none) and its message.
int GateLevel(int rebornTimes);
std::string GateMessage(int rebornTimes);
// Buys the next level of bonus id: pays, then saves the level (and the unlock). False with
// text 152 shown when there is no next level or the balance does not cover it.
bool BuyLevel(std::int32_t id);
}  // namespace RebornRules

class RebornItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> buffName, level, gold;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> tip;
    std::int32_t id = 0;
    int lv = 0;
    const DezureduzE::RebornConfig* cfg = nullptr;

    std::int32_t ID() const { return id; }
    void Init(std::int32_t bonusId);
    void Refresh();
    void DiamondCheck(int diamond);
    void OnClick();

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

class RebornPanel : public BaseUI {
public:
    static constexpr float kSequenceSeconds = 3.4f;

    engine::Ref<engine::Text> rebornShow, rebornShow2, diamondShow, adText;
    engine::Ref<ADButton> adBtn;
    engine::Ref<engine::Button> rebornBtn;
    engine::Ref<engine::Transform> effectRoot;
    engine::Ref<engine::GameObject> tips;
    engine::Ref<engine::GameObject> templateCell;
    std::vector<engine::Ref<RebornItem>> items;
    bool refreshGold = false;
    int reborn = 0;
    int playerLevel = 0, historyHighestUnlockLevel = 0;

    static int GetRebornDiamond();
    bool CheckReborn();
    void OnReborn();
    void OnADComplate(bool ret);
    void OnOpenTips();
    void OnCloseTips();
    void Refresh(std::int32_t id);
    bool Running() const { return running_; }

protected:
    void OnShow(const std::any& arg) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Run(int diamonds);
    void ClearItem();
    void OnDiamondChange(MsgType, const MsgArgs&) { refreshGold = true; }
    void OnRebornChange(MsgType, const MsgArgs& args);
    EventListenerDelegate diamondListener_, rebornListener_;
    bool running_ = false;
};

class RebornTipsPanel : public BaseUI {
public:
    engine::Ref<engine::Text> title, tip, level, gold;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> unlockObj, upgradeObj;
    std::int32_t id = 0;
    int price = -1;
    int lv = 0;

    void Refresh(int level);
    void OnClick();

protected:
    void OnShow(const std::any& arg) override;
};
