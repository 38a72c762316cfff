#pragma once
// The view of an item dropped in battle. An ordinary item flies to its target and is granted on
// arrival; a chest waits on the lane until tapped and then opens the reward pop-up. The keeper
// of the views (the battle's drop manager) hands them out and takes them back through recycle.
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace DezureduzE {
class ItemConfig;
}
namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

class ItemItem : public engine::Behaviour {
public:
    static constexpr float kFlyTime = 2.5f;
    static constexpr const char* kDiamondBlast = "Effect/UiEffect/P_Effect_ExpBall_Blast02";

    bool isBoss = false;
    engine::Ref<engine::Transform> move_target;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Transform> showNode;
    // Gives the view back to its keeper (the drop manager's RecycleItem).
    std::function<void(ItemItem&)> recycle;
    std::int32_t num = 0;
    bool canAD = false;
    const DezureduzE::ItemConfig* cfg = nullptr;

    int Type() const;
    void Init(const DezureduzE::ItemConfig& ic, std::int32_t count, bool advert, bool boss);
    // The chest's tap.
    void GetChestItem();

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Arrive();
    void Recycle();
};
