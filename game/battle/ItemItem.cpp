/*
 * Drives one dropped item from its appearance to its grant. Init resets all per-drop state and
 * picks one of two paths by type: non-chests move in Update and end in Finish, while chests wait
 * for OnClick. Both paths set done_ first, so a drop pays out once until the next Init.
 */
#include "battle/ItemItem.h"

#include "battle/DropManager.h"
#include "data/GameDataHelp.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/log/Log.h"
#include "player/ItemHelp.h"

void ItemItem::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    // The copied references still name the source's objects until they are mapped.
    flyTarget = map.Map(flyTarget);
    button = map.Map(button);
    clickId_ = 0;
}

void ItemItem::Init(DropManager* manager, const DezureduzE::ItemConfig* cfg, int id, int num, bool canAD,
                    bool isBoss) {
    manager_ = manager;
    // A drop without a config counts as gold, so it flies.
    type_ = cfg ? static_cast<ItemType>(cfg->type()) : ItemType::Gold;
    id_ = id;
    num_ = num;
    canAD_ = canAD;
    isBoss_ = isBoss;
    done_ = false;
    t_ = 0.0f;
    from_ = transform().position();
    flying_ = type_ != ItemType::Chest;
    if (engine::Button* b = button.Get()) {
        // Init may run again on the same item; dropping the old handler keeps one tap from firing
        // twice.
        if (clickId_) b->onClick.Remove(clickId_);
        clickId_ = flying_ ? 0 : b->onClick.Add([this] { OnClick(); });
    }
}

void ItemItem::Update() {
    if (!flying_ || done_) return;
    t_ += engine::Time::deltaTime();
    float f = t_ >= kFlyTime ? 1.0f : t_ / kFlyTime;
    engine::Vector3 to = flyTarget ? flyTarget->position() : engine::Vector3{from_.x - 10.0f, from_.y + 20.0f, from_.z};
    // Squaring f starts the flight slowly: after 1.25 s f is 0.5 and a quarter of the way is
    // covered.
    transform().SetPosition(from_ + (to - from_) * (f * f));
    if (f >= 1.0f) Finish();
}

void ItemItem::OnClick() {
    if (done_ || type_ != ItemType::Chest) return;
    done_ = true;
    // Copied first, because the item may be reused once it is recycled.
    int id = id_, num = num_;
    bool ad = canAD_;
    if (DropManager* m = manager_.Get()) m->RecycleItem(this);
    if (openChest) {
        const auto* cfg = GameDataHelp::Instance().GetItemConfig(id);
        openChest(id, cfg ? cfg->value() : 0, num, ad);
    } else {
        ItemHelp::Instance().UseItem(id, num, OutPutChannel::None, true);
    }
}

void ItemItem::Finish() {
    done_ = true;
    flying_ = false;
    int id = id_, num = num_;
    if (DropManager* m = manager_.Get()) m->RecycleItem(this);
    ItemHelp::Instance().UseItem(id, num, OutPutChannel::None, true);
    Log::Info("拾取掉落: 物品 " + std::to_string(id) + " x" + std::to_string(num));
}
