#pragma once
// The prize wheel. Its slots hold prizes drawn once per game-time day from the configured pool
// and kept in the object file "RewardItems", so a restart on the same day shows the same wheel.
// A free spin every 15 minutes of device time, more by advert; a spin picks a slot by weight,
// turns the wheel to it and grants the prize `delay` seconds after it stops. The panel cannot be
// closed while the wheel turns, so a prize is never lost.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class ADButton;
class AdPlus;

class TurntablePanel : public BaseUI {
public:
    static constexpr const char* TurnRewardItemsKey = "RewardItems";

    struct RewardItem {
        std::int32_t ID = 0;
        std::int32_t RandomRate = 0;
        std::int32_t Count = 0;
        int Type() const;
        // Grants the prize and shows it in the reward pop-up.
        void GetReward() const;
        template <class A>
        void DataFields(A& a) {
            a("ID", ID);
            a("RandomRate", RandomRate);
            a("Count", Count);
        }
        bool operator==(const RewardItem&) const = default;
    };

    struct Item {
        RewardItem reward;
        engine::Ref<engine::Text> numText;
        engine::Ref<engine::Image> iconImage;
        void Init(const RewardItem& r);
    };

    engine::Ref<engine::GameObject> unlockObj, lockObj;
    int cyclesNum = 3;
    float duration = 4.0f;
    float delay = 2.0f;
    engine::Ref<engine::Transform> wheelNode;
    engine::Ref<engine::GameObject> effect;
    engine::Ref<engine::Text> turntabCdText;
    engine::Ref<engine::Button> wheelBtn;
    engine::Ref<ADButton> adBtn;
    engine::Ref<ADButton> redrawAdBtn;
    engine::Ref<engine::Button> redrawFreeAdBtn;
    engine::Ref<AdPlus> rewardAdPlus;
    engine::Ref<engine::Button> closeBtn;
    std::vector<Item> items;
    std::vector<RewardItem> rewardItems;
    bool isPause = true;
    int rotNum = 0;
    int playerLevel = 0, historyHighestUnlockLevel = 0;

    void OnClickedRotate();
    void OnADComplate(bool ret);
    void OnRedraw(bool ret);
    void RollNewRewardItems();
    // count distinct rows of pool drawn by weight (more than 6 rows), else the first count rows.
    static std::vector<RewardItem> RandomRewardItems(const std::vector<RewardItem>& pool, int count);
    // The slot picked by weight; -1 when every slot weighs 0.
    int RandomTurnableItem() const;
    // The wheel's end angle for a slot.
    float EndAngle(int slot) const;
    bool Turning() const { return !isPause; }

protected:
    void OnShow(const std::any& arg) override;
    void Update() override;

private:
    // False (nothing spent) when no slot can be picked.
    bool Rotate();
    void Complete();
    void LoadItems();
    float startAngle_ = 0.0f, endAngle_ = 0.0f, turnTime_ = 0.0f, delayLeft_ = 0.0f;
    bool turning_ = false, waiting_ = false;
};
