#include "battle/HeroParts.h"

#include <string>

#include "battle/DropManager.h"
#include "battle/HUDManager.h"
#include "battle/MainScene.h"
#include "battle/Hero.h"
#include "battle/ItemItem.h"
#include "battle/TowerManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "skills/AutoSkillHandle.h"
#include "skills/BuffShow.h"
#include "skills/MouseTrail.h"
#include "skills/SkillHandle.h"

namespace HeroParts {
namespace {

std::string PickupPath(ItemType t) { return "UI/Drop/Pickup_" + std::to_string(static_cast<int>(t)); }

void BuildPickup(engine::GameObject& root, ItemType t) {
    auto* rt = root.GetComponent<engine::RectTransform>();
    if (!rt) rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({96.0f, 96.0f});
    auto* img = root.AddComponent<engine::Image>();
    img->SetSprite("UI/Icon/Drop/drop_" + std::to_string(static_cast<int>(t)));
    auto* item = root.AddComponent<ItemItem>();
    if (t == ItemType::Chest) item->button = root.AddComponent<engine::Button>();
}

engine::Ref<DropManager>& DropsRef() {
    static engine::Ref<DropManager> drops;
    return drops;
}

}  // namespace

void Register() {
    static bool done = false;
    if (done) return;
    done = true;
    Hero::Install();
    using engine::TypeRegistry;
    TypeRegistry::Register<HUDManager>("HUDManager");
    TypeRegistry::Register<SkillHandle>("SkillHandle");
    TypeRegistry::Register<TowerManager>("TowerManager");
    TypeRegistry::Register<Tower>("Tower");
    TypeRegistry::Register<DropManager>("DropManager");
    TypeRegistry::Register<ItemItem>("ItemItem");
    TypeRegistry::Register<MouseTrail>("MouseTrail");
    TypeRegistry::Register<AutoSkillHandle>("AutoSkillHandle");
    TypeRegistry::Register<BuffShow>("BuffShow");
    TypeRegistry::Register<SkillBuffIcon>("SkillBuffIcon");
    RegisterTowerModel();
    for (ItemType t : kDropTypes)
        engine::Templates::Register(PickupPath(t), [t](engine::GameObject& root) { BuildPickup(root, t); });
}

DropManager* Drops() {
    engine::Ref<DropManager>& ref = DropsRef();
    if (ref) return ref.Get();
    if (auto* found = engine::Object::FindObjectOfType<DropManager>()) return (ref = found).Get();
    Register();
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Drops", 50);
    engine::GameObject& go = canvas->gameObject();
    go.SetActive(false);  // the manager wakes once its templates are in
    auto* manager = go.AddComponent<DropManager>();
    for (ItemType t : kDropTypes) {
        engine::GameObject* tpl = engine::Templates::Instantiate(PickupPath(t), &go.transform());
        if (!tpl) continue;
        tpl->SetActive(false);
        manager->templates.push_back({t, tpl->GetComponent<ItemItem>()});
    }
    go.SetActive(true);
    ref = manager;
    return manager;
}

}  // namespace HeroParts
