#pragma once
// The drops of a main scene's battle: on every monster death with a dropped item it shows the
// item as a pickup on the interface, from a pool per item type. An ordinary item appears where
// the monster fell and flies to its counter; a chest appears beside the chest box and waits for
// a tap. Only the pickup grants the item, so an item type without a pickup template is never
// granted (logged).
#include <map>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/bus/MsgCenter.h"
#include "framework/pool/ComponentPool.h"
#include "player/ItemType.h"

namespace engine {
class Camera;
}
class ItemItem;

class DropManager : public engine::Behaviour {
public:
    struct Info {
        ItemType type = ItemType::Gold;
        engine::Ref<ItemItem> pickupTemplate;
    };

    DropManager() = default;
    DropManager(const DropManager& o) : engine::Behaviour(o), templates(o.templates), boxPos(o.boxPos) {}

    std::vector<Info> templates;
    engine::Ref<engine::Transform> boxPos;
    engine::Ref<engine::Camera> ui_camera;

    const std::vector<engine::Ref<ItemItem>>& Items() const { return items; }
    bool HasPool(ItemType type) const { return pools.count(type) != 0; }

    // Null when nothing is shown (unknown id, no pickup for its type).
    ItemItem* DropItem(int id, int num, bool canAD, engine::Vector3 screen_pos, bool isBoss);
    void RecycleItem(ItemItem* item);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnMonsterDead(MsgType type, const MsgArgs& args);

private:
    std::vector<engine::Ref<ItemItem>> items;
    std::map<ItemType, ComponentPool<ItemItem>> pools;
};
