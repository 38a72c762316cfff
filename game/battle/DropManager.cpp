/*
 * Turns monster-death messages into pickups drawn from pools. Awake builds the pools from the
 * template list, so a drop asked for earlier finds none. While the component is enabled,
 * OnMonsterDead unpacks each message and hands it to DropItem, which places a pickup, lists it in
 * items and starts it. RecycleItem is the way back, off the list and into the pool of its type.
 */
#include "battle/DropManager.h"

#include <algorithm>
#include <string>

#include "battle/ItemItem.h"
#include "data/GameDataHelp.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/log/Log.h"

void DropManager::Awake() {
    for (const Info& info : templates) {
        ItemItem* tpl = info.pickupTemplate.Get();
        if (!tpl) {
            Log::Error("掉落模板为空 " + std::to_string(static_cast<int>(info.type)));
            continue;
        }
        if (pools.count(info.type)) {
            // The scene lists one type twice: the first entry stays.
            Log::Error("掉落类型重复 " + std::to_string(static_cast<int>(info.type)));
            continue;
        }
        auto& pool = pools[info.type];
        // A recycled pickup is only hidden; DropItem activates it again on its next use.
        pool.Recycled = [](ItemItem* item) { item->gameObject().SetActive(false); };
        pool.CreatePool(tpl, 0);
    }
    items.reserve(32);
    if (!ui_camera)
        if (engine::GameObject* cam = engine::GameObject::Find("UIRoot/UICamera"))
            ui_camera = cam->GetComponent<engine::Camera>();
}

void DropManager::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    // The copied references still point at the source's objects, so they are mapped to their
    // counterparts in the clone.
    for (Info& info : templates) info.pickupTemplate = map.Map(info.pickupTemplate);
    boxPos = map.Map(boxPos);
    ui_camera = map.Map(ui_camera);
}

void DropManager::OnEnable() {
    MsgCenter::Instance().RegisterObserver(MsgType::MonsterDead,
                                           EventListenerDelegate::Bind<&DropManager::OnMonsterDead>(this), 0);
}

void DropManager::OnDisable() {
    // Binds the same method and object as OnEnable, so that it names the observer registered
    // there.
    MsgCenter::Instance().RemoveObserver(MsgType::MonsterDead,
                                         EventListenerDelegate::Bind<&DropManager::OnMonsterDead>(this));
}

void DropManager::OnDestroy() {
    for (auto& [type, pool] : pools) pool.Destroy(true);
    pools.clear();
}

void DropManager::OnMonsterDead(MsgType, const MsgArgs& args) {
    // The highest index read below is 6, hence seven arguments.
    if (args.size() < 7) {
        Log::Error("MonsterDead 参数不足");
        return;
    }
    // MsgArg throws on a wrong type. Catching it here costs one drop and keeps the exception from
    // reaching the sender.
    try {
        int id = MsgArg<int>(args, 3);
        int num = MsgArg<int>(args, 4);
        bool canAD = MsgArg<bool>(args, 5);
        // An id of 0 or less means the monster dropped nothing. It leaves quietly here, whereas
        // DropItem would log it as an error.
        if (id <= 0) return;
        DropItem(id, num, canAD, MsgArg<engine::Vector3>(args, 0), MsgArg<bool>(args, 6));
    } catch (const std::bad_any_cast&) {
        Log::Error("MonsterDead 参数类型错误");
    }
}

ItemItem* DropManager::DropItem(int id, int num, bool canAD, engine::Vector3 screen_pos, bool isBoss) {
    const auto* cfg = id > 0 ? GameDataHelp::Instance().GetItemConfig(id) : nullptr;
    if (!cfg) {
        Log::Error("掉落物品不存在 " + std::to_string(id));
        return nullptr;
    }
    auto type = static_cast<ItemType>(cfg->type());
    auto it = pools.find(type);
    if (it == pools.end()) {
        Log::Waring("没有掉落模板 " + std::to_string(cfg->type()) + " (物品 " + std::to_string(id) + ")");
        return nullptr;
    }
    ItemItem* item = it->second.Spawn();
    if (!item) return nullptr;
    if (type == ItemType::Chest) {
        engine::Vector3 p = boxPos ? boxPos->position() : transform().position();
        p.x += engine::Random::Global().Range(-0.3f, 0.3f);
        item->transform().SetPosition(p);
    } else {
        engine::Camera* cam = ui_camera.Get();
        engine::Vector3 p = cam ? cam->ScreenToWorldPoint(screen_pos) : screen_pos;
        item->transform().SetPosition(p);
    }
    items.emplace_back(item);
    item->Init(this, cfg, id, num, canAD, isBoss);
    // Activated last, once position and item data are set.
    item->gameObject().SetActive(true);
    return item;
}

void DropManager::RecycleItem(ItemItem* item) {
    if (!item) return;
    auto it = std::find(items.begin(), items.end(), engine::Ref<ItemItem>(item));
    if (it != items.end()) {
        *it = items.back();
        // The last entry has filled the gap, so removal shifts nothing but the order of items
        // changes.
        items.pop_back();
    }
    auto pool = pools.find(item->Type());
    if (pool != pools.end())
        pool->second.Recycle(item);
    else
        item->gameObject().SetActive(false);
}
