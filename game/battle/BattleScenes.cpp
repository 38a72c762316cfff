/*
 * Assembles the two main battle scenes, the castle and fighter models and the battle's debug
 * command in code. Register runs once and hands the engine a builder for each scene and model.
 * When a scene loads, its builder reads the layout from the scene's values, creates the object
 * tree while it is inactive, connects the parts and wakes them together. The hooks and commands
 * look up the active main scene at each call, so they follow a scene change and cope with there
 * being no battle.
 */
#include "battle/BattleScenes.h"

#include <string>

#include <nlohmann/json.hpp>

#include "battle/BattleBars.h"
#include "battle/Battlefield.h"
#include "battle/BattlefieldSkillManager.h"
#include "battle/CastleHero.h"
#include "battle/CopyScene.h"
#include "battle/FightControl.h"
#include "battle/MainScene.h"
#include "battle/Monster.h"
#include "data/SceneValue.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/debug/ScriptCommands.h"
#include "framework/log/Log.h"
#include "mine/LineManager.h"
#include "mine/MineTemplates.h"
#include "mine/OreyardCameraControl.h"
#include "skills/CameraControl.h"
#include "skills/CameraShake.h"
#include "skills/BuffControl.h"
#include "skills/MagicProperty.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"
#include "skills/SkillManager.h"

#include <charconv>
#include <sstream>

namespace BattleScenes {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Designer values of one main scene; the defaults lay the lane along x at the height and depth
// the skills' own defaults assume, and the mine far to the side under its own camera.
struct Layout {
    Vector3 cameraPos{0.0f, -97.5f, 91.0f};
    Vector3 ground{0.0f, -105.3f, 101.3f};
    // Read as x, z, width and depth: the field covers x from -4 to 5 and z from 99 to 103.6. The
    // lane at z = 101.3 runs along its middle, and fightRange repeats the x limits, so a change to
    // one of these usually calls for the others.
    engine::Rect fightRect{-4.0f, 99.0f, 9.0f, 4.6f};
    Vector3 castleRoot{-3.2f, -105.3f, 101.3f};
    Vector3 freezePos{-3.2f, -105.3f, 101.3f};
    int maxLevel = 59;
    Vector3 background{0.5f, -106.3f, 104.0f};
    Vector2 backgroundSize{11.0f, 10.0f};
    // The waves start at the right end of the lane, at the same height and depth as the castle on
    // the left.
    Vector3 startPoint{4.2f, -105.3f, 101.3f};
    Vector2 fightRange{-4.0f, 5.0f};
    // The mine lies 100 to the side and far below the field, and its camera looks from the same x
    // and y at 10 less in z, which keeps the two views apart.
    Vector3 minePosition{100.0f, -200.0f, 0.0f};
    Vector3 mineCamera{100.0f, -200.0f, -10.0f};
    Vector3 boundary{0.5f, -98.5f, 91.0f};
    Vector3 crust{100.0f, -199.0f, 1.0f};
    Vector2 crustSize{11.6f, 4.0f};
};

// A missing key is normal and passes silently; a value of the wrong shape is reported. In both
// cases `out` is left untouched, so the caller's default stands. Whole numbers are accepted as
// well as fractions.
bool ReadVector3(const nlohmann::json& section, const char* key, Vector3& out) {
    auto it = section.find(key);
    if (it == section.end()) return false;
    const nlohmann::json& v = *it;
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
        SceneValue::Report(key, "[x, y, z]");
        return false;
    }
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

// Same rules as for the vectors. The second and fourth numbers are depth values on the ground (z),
// although the rectangle stores them as its y and height.
bool ReadRect(const nlohmann::json& section, const char* key, engine::Rect& out) {
    auto it = section.find(key);
    if (it == section.end()) return false;
    const nlohmann::json& v = *it;
    if (!v.is_array() || v.size() != 4 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number() ||
        !v[3].is_number()) {
        SceneValue::Report(key, "[x, z, width, depth]");
        return false;
    }
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    return true;
}

Layout ReadLayout(const nlohmann::json& values) {
    // Starts from the defaults and overwrites only what the scene's values supply. That is why the
    // readers' results are ignored, and why a section may be absent or hold only some of its keys.
    Layout l;
    if (const nlohmann::json* s = SceneValue::Section(values, "MainScene")) {
        ReadVector3(*s, "cameraPos", l.cameraPos);
        ReadVector3(*s, "ground", l.ground);
        ReadRect(*s, "fightRect", l.fightRect);
    }
    if (const nlohmann::json* s = SceneValue::Section(values, "Battlefield")) {
        ReadVector3(*s, "castleRoot", l.castleRoot);
        ReadVector3(*s, "freezePos", l.freezePos);
        SceneValue::Read(*s, "maxLevel", l.maxLevel);
        ReadVector3(*s, "background", l.background);
        SceneValue::Read(*s, "backgroundSize", l.backgroundSize);
    }
    if (const nlohmann::json* s = SceneValue::Section(values, "FightControl")) {
        ReadVector3(*s, "startPoint", l.startPoint);
        SceneValue::Read(*s, "fightRange", l.fightRange);
    }
    if (const nlohmann::json* s = SceneValue::Section(values, "OreyardCamera")) {
        ReadVector3(*s, "position", l.mineCamera);
        ReadVector3(*s, "boundary", l.boundary);
        ReadVector3(*s, "crust", l.crust);
        SceneValue::Read(*s, "crustSize", l.crustSize);
    }
    if (const nlohmann::json* s = SceneValue::Section(values, "Mine")) ReadVector3(*s, "position", l.minePosition);
    return l;
}

// The position is relative to the parent. Callers that have a world position pass {} here and call
// SetPosition afterwards.
GameObject* Child(GameObject& parent, const char* name, Vector3 local) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    go->transform().SetLocalPosition(local);
    return go;
}

// The orders used here form one stack: background -100, crust -50, castle 5, fighters 20, name
// plates 21. A new sprite has to find its place among them.
engine::SpriteRenderer* Sprite(GameObject& go, const std::string& path, Vector2 size, int order) {
    auto* s = go.AddComponent<engine::SpriteRenderer>();
    s->SetSprite(path);
    s->SetSize(size);
    s->SetSortingOrder(order);
    return s;
}

// A part built in another folder, added when its class is registered.
template <class T>
T* AddPart(GameObject& go, const char* className) {
    // A class that is not registered gives null without a message, so the scene can be built
    // without that part.
    if (!engine::TypeRegistry::Find(className)) return nullptr;
    // Components are created by name, so the type is checked at run time. On a mismatch the
    // component stays on the object, but the scene gets null and an error is logged.
    T* part = dynamic_cast<T*>(go.AddComponent(className));
    if (!part) Log::Error(std::string("场景部件类型不符: ") + className);
    return part;
}

// The battle camera of the first scene: the main camera gets the camera control when the
// first scene did not bring one.
void EnsureBattleCamera() {
    // An existing control ends the search at once. Otherwise the main camera is used, then an
    // object named "Main Camera", and only then is a new one created, so no second battle camera
    // appears beside a usable one.
    if (CameraControl::HasInstance()) return;
    engine::Camera* main = engine::Camera::main();
    GameObject* go = main ? &main->gameObject() : GameObject::Find("Main Camera");
    if (!go) {
        go = GameObject::Create("Main Camera");
        go->AddComponent<engine::Camera>();
    }
    // A tag that someone has set on purpose is kept; only an untagged camera is marked as the main
    // one.
    if (go->tag().empty() || go->tag() == "Untagged") go->SetTag("MainCamera");
    if (!go->GetComponent<CameraControl>()) go->AddComponent<CameraControl>();
}

template <class Scene>
void Build(engine::Scene scene) {
    // The same body builds both scene classes, so both need the members assigned below; the parts
    // that differ are chosen at compile time further down.
    const Layout l = ReadLayout(scene.values());
    // Comes early because the trail, built at the very end, attaches itself to the main camera.
    EnsureBattleCamera();

    GameObject* root = GameObject::Create("MainScene");
    root->SetActive(false);  // every reference is set before the scene's parts wake
    Scene* main = root->AddComponent<Scene>();
    main->m_cameraPos = l.cameraPos;
    main->m_fightRect = l.fightRect;
    main->m_ground = &Child(*root, "Ground", {})->transform();
    main->m_ground->SetPosition(l.ground);

    GameObject* background = Child(*root, "Background", {});
    background->transform().SetPosition(l.background);
    engine::SpriteRenderer* bg = Sprite(*background, "UI/Castle/bg_01", l.backgroundSize, -100);

    GameObject* castleObj = Child(*root, "Battlefield", {});
    castleObj->transform().SetPosition(l.castleRoot);
    Battlefield* castle = castleObj->AddComponent<Battlefield>();
    castle->castleRoot = &Child(*castleObj, "castleRoot", {})->transform();
    // Hangs under the scene root and not under the castle, so moving the castle object does not
    // carry this point along.
    castle->freezePos = &Child(*root, "freezePos", {})->transform();
    castle->freezePos->SetPosition(l.freezePos);
    castle->background = bg;
    castle->maxLevel = l.maxLevel;
    main->m_battlefield = castle;

    GameObject* waves = Child(*root, "FightControl", {});
    // The start point and the range go straight into the wave control, since it needs both once
    // the root wakes.
    FightControl* fc = waves->AddComponent<FightControl>();
    fc->startPoint = &Child(*waves, "startPoint", {})->transform();
    fc->startPoint->SetPosition(l.startPoint);
    fc->fightRange = l.fightRange;
    main->m_fightControl = fc;

    GameObject* mineObj = Child(*root, "Mine", {});
    mineObj->transform().SetPosition(l.minePosition);
    // The mine is created before its camera, because the camera control below is given this line
    // manager.
    main->m_lineManager = mineObj->AddComponent<LineManager>();

    GameObject* mineCamObj = Child(*root, "OreYardCamera", {});
    mineCamObj->transform().SetPosition(l.mineCamera);
    auto* mineCam = mineCamObj->AddComponent<engine::Camera>();
    mineCam->SetDepth(1.0f);
    // The shake is attached but switched off, ready to be enabled when it is needed.
    mineCamObj->AddComponent<CameraShake>()->SetEnabled(false);
    main->m_oreyardCamera = mineCam;
    auto* mineControl = mineCamObj->AddComponent<OreyardCameraControl>();
    mineControl->lineManager = main->m_lineManager.Get();
    main->m_oreyardCameraControl = mineControl;
    main->m_oreyardBoundary = &Child(*root, "OreyardBoundary", {})->transform();
    main->m_oreyardBoundary->SetPosition(l.boundary);

    GameObject* crust = Child(*root, "Crust", {});
    crust->transform().SetPosition(l.crust);
    main->crust = Sprite(*crust, "UI/Line/crust", l.crustSize, -50);

    main->m_HUDManager = AddPart<BattleDisplay>(*Child(*root, "HUDManager", {}), "HUDManager");
    main->m_skillHandle = AddPart<SwipeAttack>(*Child(*root, "SkillHandle", {}), "SkillHandle");
    // The branch has to be resolved at compile time, as each scene class has to compile only its
    // own side. The second scene gets the tower part, the first the manager of the battlefield
    // skills.
    if constexpr (std::is_same_v<Scene, MainScene2>)
        main->m_towerManager = AddPart<TowerDriver>(*Child(*root, "TowerManager", {}), "TowerManager");
    else
        GameObject::Create("BattlefieldSkillManager", &root->transform())->AddComponent<BattlefieldSkillManager>();
    // All parts wake here together; anything assigned after this line would come too late for
    // their first calls.
    root->SetActive(true);
    // Only the first scene builds the bars, because one set serves both scenes.
    if constexpr (std::is_same_v<Scene, MainScene>) BattleBars::Build();
}

// ---- models

void CastleModel(GameObject& root, int level) {
    // The picture grows by 4 % a level: level 1 is 2.4 by 3.2, and level 10 has a factor of 1.36
    // and is about 3.26 by 4.35. Its centre rises by the same factor, so the foot does not drift
    // away from the ground.
    const float grow = 1.0f + 0.04f * static_cast<float>(level - 1);
    Sprite(*Child(root, "castle", {0.0f, 1.5f * grow, 0.0f}), "Castle/Castle_" + std::to_string(level),
           {2.4f * grow, 3.2f * grow}, 5);
    auto* box = Child(root, "body", {})->AddComponent<engine::BoxCollider>();
    box->SetCenter({0.0f, 2.0f, 0.0f});
    // The collider does not grow with the level. It is 4.6 deep, as deep as the default fight
    // rectangle, so with the default layout it closes the field from z = 99 to 103.6 and is met
    // from any depth in the lane.
    box->SetSize({1.6f, 4.0f, 4.6f});
    Child(root, "hit", {0.8f, 1.5f, 0.0f});
    GameObject* shake = Child(root, "shakeEffect", {});
    shake->SetActive(false);
    GameObject* arms = Child(root, "arms", {});
    // Six places for arms: three at ground level in front of the castle and three at height 3,
    // each row spread in depth.
    const Vector3 slots[] = {{1.4f, 0.0f, -1.2f}, {1.4f, 0.0f, 0.0f}, {1.4f, 0.0f, 1.2f},
                             {0.3f, 3.0f, -1.0f}, {0.3f, 3.0f, 0.0f}, {0.3f, 3.0f, 1.0f}};
    int i = 0;
    // The counter is raised before use, so the children are named pos1 to pos6 in the order of the
    // array.
    for (const Vector3& p : slots) Child(*arms, ("pos" + std::to_string(++i)).c_str(), p);
}

void RuinModel(GameObject& root, int level) {
    Sprite(*Child(root, "ruin", {0.0f, 0.8f, 0.0f}), "Castle/CastleRuin_" + std::to_string(level), {2.6f, 1.6f}, 5);
}

// "battle <Command> [numbers]" in an input script:
//   Revive <0|1>            the resurrection panel's answer (1: after a watched advert)
//   UseItem <id> [count]    uses a bag item (buff items land on the active castle)
//   Boss                    the boss challenge
//   Background              the application goes to the background and comes back
//   State                   logs the checkpoint, the wave, the castle and its saved-form buffs
void RunCommand(std::string_view args) {
    std::string name;
    std::vector<int> n;
    // Splits the text into a name and whole numbers; if that fails, nothing is run.
    if (!DezureduzE::ScriptCommands::NameAndNumbers(args, name, n)) {
        Log::Error("战斗调试命令参数错误: " + std::string(args));
        return;
    }
    MainScene* active = MainScene::Active();
    if (name == "Revive") {
        // The answer counts as yes only for a number other than 0; "Revive" without a number means
        // no.
        MsgCenter::Instance().SendMsg(MsgType::Revive, {std::any(!n.empty() && n[0] != 0)});
    } else if (name == "UseItem" && !n.empty()) {
        // The count defaults to 1. Without an item id the test fails and the command ends in the
        // warning for unknown commands.
        ItemHelp::Instance().UseItem(n[0], n.size() > 1 ? n[1] : 1, OutPutChannel::None, true);
    } else if (name == "Boss") {
        if (FightControl* fc = active ? active->fightControl() : nullptr) fc->CreateBoss();
    } else if (name == "Background") {
        // Pausing and resuming follow each other within one call, so both reactions run without a
        // frame in between.
        engine::Application::SetPaused(true);
        engine::Application::SetPaused(false);
    } else if (name == "State") {
        FightControl* fc = active ? active->fightControl() : nullptr;
        Battlefield* b = active ? active->battlefield() : nullptr;
        // Any part that is absent is logged as 0 or as an empty text, so the command also works
        // with no battle running.
        Log::Info("战斗状态: 关卡 " + std::to_string(PlayerData::Instance().GetCheckpoint()) + " 波次 " +
                  std::to_string(fc ? fc->CurrentGourp() : 0) + " 怪物 " + std::to_string(fc ? fc->MonsterCount() : 0) +
                  " 城堡 " + std::to_string(b ? b->HP() : 0) + "/" + std::to_string(b ? b->MaxHP() : 0) + " buff " +
                  std::to_string(b && b->buffControl() ? b->buffControl()->Count() : 0) + " [" +
                  (b && b->buffControl() ? b->buffControl()->SavedText() : std::string()) + "]");
    } else {
        Log::Waring("未知的战斗调试命令: " + std::string(args));
    }
}

// Pads to two digits: 3 becomes "03" and 10 stays "10". Template names use this form, while the
// picture paths inside the models use the plain number.
std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

// The first call for a resource decides its model; later calls return at once, even with another
// `boss` value.
void EnsureFighterModel(const std::string& res, bool boss) {
    if (engine::Templates::Exists(res)) return;
    // Takes the part after the last slash. Without a slash, rfind gives npos, and adding 1 wraps
    // it to 0, so the whole string is used.
    const std::string name = res.substr(res.rfind('/') + 1);
    const float s = boss ? 1.6f : 1.0f;
    // The builder runs later, when the template is needed, so it holds copies of the name and the
    // scale.
    engine::Templates::Register(res, [name, s](GameObject& root) {
        root.SetName(name);
        GameObject* body = GameObject::Create("body", &root.transform());
        auto* box = body->AddComponent<engine::BoxCollider>();
        // The centre lies at half the box's height, so the box stands on the model's origin: 0 to
        // 1 for a monster, 0 to 1.6 for a boss.
        box->SetCenter({0.0f, 0.5f * s, 0.0f});
        box->SetSize({0.6f * s, 1.0f * s, 0.5f * s});
        auto* skeleton = body->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonDataPath(name);
        skeleton->SetStartingAnimation("idle");
        skeleton->SetLoop(true);
        skeleton->SetScaleX(s);
        skeleton->SetScaleY(s);
        skeleton->SetSortingOrder(20);
        // The anchor points scale with the body too; for a boss the hit point is at 0.8 and the
        // one for the display at 1.92.
        GameObject::Create("hit", &root.transform())->transform().SetLocalPosition({0.0f, 0.5f * s, 0.0f});
        GameObject* r = GameObject::Create("root", &root.transform());
        GameObject::Create("shoot", &r->transform())->transform().SetLocalPosition({0.3f * s, 0.6f * s, 0.0f});
        GameObject::Create("hud", &r->transform())->transform().SetLocalPosition({0.0f, 1.2f * s, 0.0f});
    });
}

void AddNamePlate(GameObject& model, const std::string& res, bool boss) {
    // Makes repeated calls harmless: a model that already carries a plate does not get a second
    // one.
    if (model.transform().Find("plate")) return;
    const std::string name = res.substr(res.rfind('/') + 1);
    const float s = boss ? 1.6f : 1.0f;
    GameObject* plate = GameObject::Create("plate", &model.transform());
    plate->transform().SetLocalPosition({0.0f, -0.3f, 0.0f});
    // Only the width follows the scale, 1.5 or 2.4 for a boss. Order 21 puts the plate just in
    // front of the body's 20.
    Sprite(*plate, (boss ? "Boss/" : "Monster/") + name, {1.5f * s, 0.5f}, 21);
}

void RegisterModels() {
    for (int level = 1; level <= 10; ++level) {
        // The level is captured by value because the builder outlives the loop. Levels 1 to 10
        // each get a castle and a ruin; other levels have no template from here.
        engine::Templates::Register("Prefabs/Castle/Castle_" + Two(level), [level](GameObject& root) { CastleModel(root, level); });
        engine::Templates::Register("Prefabs/Castle/CastleRuin_" + Two(level), [level](GameObject& root) { RuinModel(root, level); });
    }
}

void Register() {
    static bool done = false;
    // Makes a second call do nothing, so the states, scenes and commands are not registered twice.
    if (done) return;
    done = true;
    RegisterMonsterStates();
    RegisterModels();
    MineTemplates::Register();
    engine::SceneManager::Register(std::string(kScene1), &Build<MainScene>);
    engine::SceneManager::Register(std::string(kScene2), &Build<MainScene2>);
    CopyScenes::Register();
    DezureduzE::ScriptCommands::Register("battle", &RunCommand);
    // The castle of the battle that runs owns the advert buff skill and takes the game-wide heal;
    // the castle heroes take theirs.
    Skill::SkillManager::SetCastleSource([]() -> BaseObject* {
        // Asked at each use and not remembered, so the castle belongs to the scene that is active
        // at that moment; with none active the source gives null.
        MainScene* active = MainScene::Active();
        return active ? active->battlefield() : nullptr;
    });
    // The first function heals the castle and the second its heroes, so their order in the braces
    // decides who receives which heal.
    MagicProperty::SetHealers({
        [](float fraction) {
            MainScene* active = MainScene::Active();
            if (Battlefield* b = active ? active->battlefield() : nullptr) b->Heal(fraction);
        },
        [](float fraction) {
            MainScene* active = MainScene::Active();
            FightControl* fc = active ? active->fightControl() : nullptr;
            if (!fc) return;
            // Heroes in any state other than alive are passed over, so the heal does not touch a
            // dying one.
            for (CastleHero* h : fc->GetHeros())
                if (h->state == Creature::State::Alive) h->Heal(fraction);
        },
    });
}

// Goes through the castle's normal OnInjured path, so a negative value heals here too. With no
// active scene or no castle the call does nothing.
void InjureActiveCastle(int atk, int flag) {
    MainScene* active = MainScene::Active();
    if (Battlefield* b = active ? active->battlefield() : nullptr) b->OnInjured(atk, flag);
}

}  // namespace BattleScenes
