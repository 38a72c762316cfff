#pragma once
// A drop's pickup on the interface. An ordinary item flies to its counter in about 2.5 s, then
// hands itself back to its manager and grants the item; a chest waits for a tap, then opens
// the chest pop-up (granting it itself while no pop-up is installed) and hands itself back.
#include <functional>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "player/ItemType.h"

namespace DezureduzE {
class ItemConfig;
}
namespace engine {
class Button;
}
class DropManager;

class ItemItem : public engine::Behaviour {
public:
    static constexpr float kFlyTime = 2.5f;
    // The chest pop-up: [item id, chest kind, num, canAD]. Empty: the chest is granted on tap.
    static inline std::function<void(int id, int kind, int num, bool canAD)> openChest;

    ItemItem() = default;
    ItemItem(const ItemItem& o) : engine::Behaviour(o), flyTarget(o.flyTarget), button(o.button) {}

    // Where ordinary items fly (their counter); the screen's top left when unset.
    engine::Ref<engine::Transform> flyTarget;
    // Tapped to open a chest.
    engine::Ref<engine::Button> button;

    ItemType Type() const { return type_; }
    int ItemId() const { return id_; }
    int Num() const { return num_; }
    bool CanAD() const { return canAD_; }
    bool IsBoss() const { return isBoss_; }

    void Init(DropManager* manager, const DezureduzE::ItemConfig* cfg, int id, int num, bool canAD, bool isBoss);
    // The chest's tap.
    void OnClick();

protected:
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Finish();

    engine::Ref<DropManager> manager_;
    ItemType type_ = ItemType::Gold;
    int id_ = 0, num_ = 0;
    bool canAD_ = false, isBoss_ = false;
    bool flying_ = false, done_ = false;
    float t_ = 0.0f;
    engine::Vector3 from_;
    int clickId_ = 0;
};
