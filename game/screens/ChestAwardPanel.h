#pragma once
// Shows what a chest holds. For a level reward the chest is claimed through the level-reward
// panel (PlayerUpgradeAwardAD [entry id, flag]); a mining-game chest only has a take button.
// The panel grants nothing itself.
//
// Argument (std::vector<std::any>): [0] ChestAwardType, [1] chest item id, and for Upgrade
// [2] level-reward id, [3] level reached, [4] 0 advert chest or 1 battle-pass chest.
#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "screens/ScreenKit.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
class ADButton;

enum class ChestAwardType { None = 0, Upgrade = 1, MiningGame = 2 };

class ChestAwardPanel : public BaseUI {
public:
    engine::Ref<engine::GameObject> iconTemplate;
    engine::Ref<ADButton> adBtn;
    engine::Ref<engine::GameObject> adPlus;
    engine::Ref<engine::Button> getBtn;
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Text> buyBtnText;
    engine::Ref<engine::GameObject> adTipsTrans, buyTipsTrans;
    engine::Ref<engine::GameObject> closeBtn;

    std::int32_t chestID = 0;
    std::int32_t itemID = 0;
    bool playEffect = false;
    bool canGet = false;
    std::int32_t flag = 0;
    ChestAwardType chestAwardType = ChestAwardType::None;

    void OnGetBtn();
    void OnADComplate(bool ret);
    void OnBuyBtn();
    int IconCount() const { return static_cast<int>(pool.Shown().size()); }

protected:
    void OnCreate(const std::any& arg) override;
    void OnShow(const std::any& arg) override;
    void OnHide() override;

private:
    void ShowItem(std::int32_t id, std::int32_t count);
    void Claim();

    RewardIconPool pool;
};
