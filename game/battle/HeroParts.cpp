/*
 * Hooks the heroes' side of the battle into the engine: component classes by name, one pickup
 * template for each entry of kDropTypes, and a "hero" command for input scripts. Register does its
 * work once, and Drops calls it before it builds a display, so the templates are there when they
 * are instantiated. The display is kept in one shared reference, which a later call of Drops
 * returns. The script command works on the active main scene, the hero roster and the battle bars.
 */
#include "battle/HeroParts.h"

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleBars.h"
#include "battle/Battlefield.h"
#include "battle/DropManager.h"
#include "battle/FightControl.h"
#include "battle/HUDManager.h"
#include "battle/MainScene.h"
#include "battle/Hero.h"
#include "battle/ItemItem.h"
#include "battle/ShowBattlefieldSkillCD.h"
#include "battle/TowerManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Templates.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/debug/ScriptCommands.h"
#include "framework/log/Log.h"
#include "player/HeroDataManager.h"
#include "skills/AutoSkillHandle.h"
#include "skills/BaseBuff.h"
#include "skills/BuffShow.h"
#include "skills/MouseTrail.h"
#include "skills/SkillHandle.h"

namespace HeroParts {
namespace {

// The key is the enum's integer value: a type of value 3 gives "UI/Drop/Pickup_3". Register and
// Drops both build it here, so the registered and the requested path cannot drift apart.
std::string PickupPath(ItemType t) { return "UI/Drop/Pickup_" + std::to_string(static_cast<int>(t)); }

// Fills the root of a pickup in code. An existing RectTransform is reused, and only a chest gets a
// button, so code that reads item->button has to allow for the other types.
void BuildPickup(engine::GameObject& root, ItemType t) {
    auto* rt = root.GetComponent<engine::RectTransform>();
    if (!rt) rt = root.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({96.0f, 96.0f});
    auto* img = root.AddComponent<engine::Image>();
    img->SetSprite("UI/Icon/Drop/drop_" + std::to_string(static_cast<int>(t)));
    auto* item = root.AddComponent<ItemItem>();
    if (t == ItemType::Chest) item->button = root.AddComponent<engine::Button>();
}

// "hero <Command> [numbers]" in an input script:
//   Place <slot 0-5> <id>   unlocks the hero when needed and puts it on the castle slot
//   Hurt <id> <amount>      a hit on that hero of the active scene
//   State                   logs the heroes of the active battle: id, kind, hit points
//   Trace <0|1>             logs every swipe hit and tower shot
//   Icons                   logs the buff bar's shown icons (buff id, fill) and the trail's points
//   AutoSwipe <seconds>     starts a period of the automatic swipe
void RunCommand(std::string_view args) {
    std::string name;
    std::vector<int> n;
    // A line that does not parse is logged and dropped before any state is touched.
    if (!DezureduzE::ScriptCommands::NameAndNumbers(args, name, n)) {
        Log::Error("英雄调试命令参数错误: " + std::string(args));
        return;
    }
    MainScene* active = MainScene::Active();
    // Outside a main scene fc is null: Hurt then does nothing and State logs its heading alone.
    FightControl* fc = active ? active->fightControl() : nullptr;
    HeroDataManager& roster = HeroDataManager::Instance();
    if (name == "Place" && n.size() >= 2) {
        if (!roster.IsHeroUnlock(n[1])) roster.UnlockHero(n[1]);
        // A hero that already holds a slot stays there, with no roster change and no message, even
        // if the command names another slot.
        if (roster.IsHeroUse(n[1])) {
            Log::Info("英雄已上阵: " + std::to_string(n[1]));
            return;
        }
        roster.SetHeroUseList(n[0], n[1]);
        // The roster is written before the message goes out, so a listener that reads it finds the
        // hero in place. The arguments are id, then slot, the reverse of the command: "Place 2 5"
        // sends {5, 2}.
        MsgCenter::Instance().SendMsg(MsgType::ChooseHero, {std::any(n[1]), std::any(n[0])});
    } else if (name == "Hurt" && n.size() >= 2) {
        if (CastleHero* h = fc ? fc->FindHero(n[0]) : nullptr) h->OnInjured(n[1], 0);
    } else if (name == "Trace" && !n.empty()) {
        SkillHandle::trace = Tower::trace = n[0] != 0;
    } else if (name == "State") {
        std::string line = "英雄状态:";
        if (fc)
            for (CastleHero* h : fc->GetHeros())
                line += " [" + std::to_string(h->HeroId()) + (h->isFixed() == HeroType::Archer ? " 弓" : " 战") + " " +
                        std::to_string(h->HP()) + "/" + std::to_string(h->MaxHP()) + "]";
        Log::Info(line);
    } else if (name == "Icons") {
        std::string line = "buff图标:";
        if (BuffShow* bar = BattleBars::Buffs())
            for (const auto& ref : bar->m_buffsIcon) {
                const auto* icon = dynamic_cast<const SkillBuffIcon*>(ref.Get());
                // Hidden icons and icons without a buff are left out, so the line shows what the
                // player sees.
                if (!icon || icon->Hide() || !icon->buff()) continue;
                const engine::Image* mask = icon->m_mask.Get();
                // Five characters give three decimals: 0.333333 is logged as 0.333. An icon
                // without a mask counts as full.
                line += " [" + std::to_string(icon->buff()->ID()) + " " +
                        std::to_string(mask ? mask->fillAmount() : 1.0f).substr(0, 5) + "]";
            }
        MouseTrail* trail = BattleBars::Trail();
        line += " 拖尾点 " + std::to_string(trail ? trail->LinePointCount() : 0);
        Log::Info(line);
    } else if (name == "AutoSwipe" && !n.empty()) {
        if (AutoSkillHandle* a = AutoSkillHandle::instance()) a->Begin(static_cast<float>(n[0]));
    } else {
        // The number count is part of the conditions above, so a known name with too few numbers,
        // such as "Hurt 3", ends here too.
        Log::Waring("未知的英雄调试命令: " + std::string(args));
    }
}

engine::Ref<DropManager>& DropsRef() {
    static engine::Ref<DropManager> drops;
    return drops;
}

}  // namespace

void Register() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a call that came back here during it would return at once.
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
    TypeRegistry::Register<ShowBattlefieldSkillCD>("ShowBattlefieldSkillCD");
    RegisterTowerModel();
    DezureduzE::ScriptCommands::Register("hero", &RunCommand);
    // t is captured by value because the builder runs later, when the loop variable is gone.
    for (ItemType t : kDropTypes)
        engine::Templates::Register(PickupPath(t), [t](engine::GameObject& root) { BuildPickup(root, t); });
}

// Tries the kept reference, then a manager already in the scene, and builds a new one last.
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
        // A type whose template cannot be made is skipped; the others still get theirs.
        if (!tpl) continue;
        // The copy serves as a pattern under the canvas, so it stays inactive when the canvas
        // object is switched on below.
        tpl->SetActive(false);
        manager->templates.push_back({t, tpl->GetComponent<ItemItem>()});
    }
    go.SetActive(true);
    ref = manager;
    return manager;
}

}  // namespace HeroParts
