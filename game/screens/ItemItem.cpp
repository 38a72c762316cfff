/*
 * Runs one reward item from its appearance to its return to the owner. Init decides the path: a
 * chest waits for GetChestItem to open the reward panel, anything else flies to the target and is
 * credited in Arrive. Both paths end in Recycle, which hands the object back through a callback
 * and clears cfg; a null cfg marks an idle item.
 */
#include "screens/ItemItem.h"

#include <any>
#include <vector>

#include "data/ConfigRecords.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIManager.h"
#include "player/ItemHelp.h"
#include "player/ItemType.h"
#include "player/PlayerData.h"
#include "screens/GetPanel.h"
#include "skills/EffectHelp.h"

int ItemItem::Type() const { return cfg ? cfg->type() : 0; }

// Only the address of the record is kept, so it must outlive the item's use.
void ItemItem::Init(const DezureduzE::ItemConfig& ic, std::int32_t count, bool advert, bool boss) {
    cfg = &ic;
    num = count;
    canAD = advert;
    isBoss = boss;
    if (Type() == static_cast<int>(ItemType::Chest)) {
        // GetChestItem switches the button off, so a reused chest needs it on again.
        if (engine::Button* b = btn.Get()) b->SetInteractable(true);
        if (engine::Transform* s = showNode.Get()) {
            const bool left = engine::Random::Global().Range(0, 2) == 0;
            s->SetLocalScale({left ? -1.0f : 1.0f, 1.0f, 1.0f});
        }
        return;
    }
    if (engine::Image* i = icon.Get()) i->SetSprite(ic.icon());
    engine::Transform* target = move_target.Get();
    // Without a target the reward is credited at once and not lost.
    if (!target) {
        Arrive();
        return;
    }
    const engine::Vector3 to = target->position();
    // The tween may finish after the item is destroyed; the reference then yields null and nothing
    // is called.
    engine::Ref<ItemItem> self(this);
    engine::DOMove(transform(), {to.x, to.y, transform().position().z}, kFlyTime)->OnComplete([self] {
        if (ItemItem* p = self.Get()) p->Arrive();
    });
}

// Everything needed is copied before Recycle, which clears cfg and may let the owner move or reuse
// the object.
void ItemItem::Arrive() {
    const DezureduzE::ItemConfig* c = cfg;
    const std::int32_t count = num;
    const bool boss = isBoss;
    engine::Transform* target = move_target.Get();
    engine::Transform* parent = transform().parent();
    Recycle();
    if (!c) return;
    ItemHelp::Instance().UseItem(c->id(), count, OutPutChannel::BossBox, true);
    if (c->type() == static_cast<int>(ItemType::Diamond) && target) {
        const engine::Vector3 p = target->position();
        EffectHelp::PlayEffect(kDiamondBlast, {p.x, p.y, -200.0f}, target->rotation(), 1.5f, parent, 1.0f);
    }
    if (boss && PlayerData::Instance().GetIsFirstGetBossReward() == 0) PlayerData::Instance().SetIsFirstGetBossReward();
}

void ItemItem::GetChestItem() {
    // Ignores a tap on an item already recycled, whose cfg is null.
    if (!cfg) return;
    // The panel receives these by position: id, chest type, count, advert flag.
    std::vector<std::any> args{std::any(cfg->id()), std::any(static_cast<int>(ChestType::Fight)), std::any(num),
                               std::any(canAD)};
    UIManager::Instance().Show<GetPanel>(8, true, true, true, std::any(std::move(args)));
    if (engine::Button* b = btn.Get()) b->SetInteractable(false);
    Recycle();
}

void ItemItem::Recycle() {
    // Called before cfg is cleared, so the owner can still read what the item was.
    if (recycle) recycle(*this);
    cfg = nullptr;
}

// Points the copied references at the clone's own parts; otherwise a clone would change the
// template's icon and button.
void ItemItem::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    move_target = map.Map(move_target);
    btn = map.Map(btn);
    icon = map.Map(icon);
    showNode = map.Map(showNode);
}
