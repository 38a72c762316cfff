#pragma once
// One battle-pass chest: its contents, the total of every battle-pass chest not yet claimed,
// and, for a reached level whose chest is unclaimed, the claim that the level-reward panel
// grants (PlayerUpgradeAwardAD [entry id, flag]).
//
// Argument (std::vector<std::any>): [0] ChestAwardType (not read), [1] chest item id,
// [2] level-reward id, [3] level reached, [4] flag passed back (1).
#include <any>
#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/ui/BaseUI.h"
#include "screens/ScreenKit.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class BPRewardPanel : public BaseUI {
public:
    engine::Ref<engine::GameObject> iconTemplate;
    engine::Ref<engine::Transform> nowNode, nextNode;
    engine::Ref<engine::Button> getBtn;
    engine::Ref<engine::GameObject> getTipsTrans, closeBtn;
    std::int32_t chestID = 0, cfgID = 0;
    bool canGet = false;
    std::int32_t flag = 1;
    bool playEffect = false;

    void OnGetBtn();
    void ShowNow(std::int32_t id, std::int32_t num);
    void ShowNext();
    // Icons under the chest part and the total part, with their counts, in order.
    std::vector<std::pair<std::int32_t, std::int32_t>> nowShown, nextShown;

protected:
    void OnCreate(const std::any& arg) override;
    void OnShow(const std::any& arg) override;
    void OnHide() override;

private:
    void CreateItem(std::int32_t id, std::int32_t num, engine::Transform* parent);
    void Arrange(engine::Transform* parent);
    RewardIconPool pool;
};
