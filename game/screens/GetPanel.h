#pragma once
// The reward pop-up: what the player has just received, one icon per item, popping in one after
// another; chests show their contents. Only a chest dropped in battle (Fight) is granted here:
// once on take, twice by a watched advert (boss chests). Every other caller has granted before.
//
// Argument (std::vector<std::any>):
//   Shop:       [0] ChestContents::Totals (item id, count in order) or std::map<int,int>, [1] ChestType
//   Fight:      [0] item id, [1] ChestType, [2] count, [3] advert allowed (optional)
//   Turntable, SignIn, Fusion: [0] item id, [1] ChestType, [2] count
#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "screens/ScreenKit.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class ADButton;

enum class ChestType { Shop = 0, Fight = 1, Turntable = 2, SignIn = 3, Fusion = 4 };

class GetPanel : public BaseUI {
public:
    engine::Ref<engine::GameObject> iconTemplate;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::GameObject> close_btn;
    engine::Ref<ADButton> adBtn;
    engine::Ref<engine::GameObject> adPlus;

    std::int32_t id = 0;
    ChestType chest_type = ChestType::Shop;
    std::int32_t idNum = 0;
    bool showAD = false;
    bool playEffect = false;

    void OnGet();
    void OnAD(bool ret);

    const std::vector<engine::Ref<engine::GameObject>>& Icons() const { return pool.Shown(); }
    // Item id and shown count of each icon, in order.
    std::vector<std::pair<std::int32_t, std::int32_t>> Shown() const { return shown_; }

    static constexpr float kPopTime = 0.2f;

protected:
    void OnCreate(const std::any& arg) override;
    void OnShow(const std::any& arg) override;
    void OnHide() override;

private:
    void ShowItem(std::int32_t itemId, std::int32_t count);
    void Layout();
    // Fight only: the chest once, with the boss-reward flag.
    void GrantFight();
    engine::Routine PopIn();

    RewardIconPool pool;
    std::vector<std::pair<std::int32_t, std::int32_t>> shown_;
    // A Fight chest of this showing was granted (take and advert both end the showing).
    bool granted_ = false;
};
