/*
 * Implements the steps that tutorial trees are built from, then registers them by name so that
 * trees can refer to them. Conditions read the player, hero, item and scene singletons and answer
 * at once with Success or Failure. Finders write what they find into shared variables, which later
 * tasks in the tree read to place masks, follow a monster or wait for a tap. A task returns
 * Running when it has to be asked again, as the monster finders, ListenButton and UIFllowMonter
 * do.
 */
#include "screens/GuideTasks.h"

#include "battle/Battlefield.h"
#include "battle/FightControl.h"
#include "battle/MainScene.h"
#include "battle/StoryMonstory.h"
#include "data/ConfigRecords.h"
#include "data/GameDataHelp.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/log/Log.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UiPoint.h"
#include "meta/Analytics.h"
#include "mine/OreyardCameraControl.h"
#include "player/HeroDataManager.h"
#include "player/ItemHelp.h"
#include "player/PlayerData.h"
#include "screens/ScreenKit.h"

namespace GameGuide {

namespace {

TaskStatus Answer(bool ok) { return ok ? TaskStatus::Success : TaskStatus::Failure; }

// The held count of the debris item of the hero's current star, and the star record.
const DezureduzE::StarConfig* StarOf(std::int32_t heroID, bool* unlocked) {
    // Returns null when the hero is not found or its current star has no record. unlocked is
    // written only once the hero is found, so a caller must initialise it.
    auto hero = HeroDataManager::Instance().GetHero(heroID);
    if (!hero) return nullptr;
    if (unlocked) *unlocked = HeroDataManager::Instance().IsHeroUnlock(heroID);
    auto star = GameDataHelp::Instance().GetHeroStarConfig(heroID, hero->star);
    return star ? &*star : nullptr;
}

engine::Canvas* RootCanvasOf(engine::Component* c) {
    // The nearest canvas may be nested, so its root is taken: PlaceOver needs the canvas that
    // holds the render camera.
    engine::Canvas* canvas = c ? c->GetComponentInParent<engine::Canvas>(true) : nullptr;
    return canvas ? canvas->rootCanvas() : nullptr;
}

// Puts node over a world point seen by worldCamera, keeping the node's own depth.
void PlaceOver(engine::RectTransform& node, engine::Vector3 world, engine::Camera* worldCamera, engine::Camera* uiCamera) {
    engine::Canvas* root = RootCanvasOf(&node);
    // A camera given by the caller wins; without one the root canvas's own camera is used. This
    // stays null if the canvas has no camera of that type.
    if (!uiCamera && root) uiCamera = dynamic_cast<engine::Camera*>(root->worldCamera().Get());
    engine::Vector3 p = UiPoint::FromWorld(world, worldCamera, root, uiCamera);
    // The converted point brings its own z, which would change the node's depth, so the node's
    // current z is put back.
    p.z = node.position().z;
    node.SetPosition(p);
}

}  // namespace

TaskStatus CastleDeadCondition::OnUpdate() {
    MainScene* scene = MainScene::Active();
    Battlefield* field = scene ? scene->battlefield() : nullptr;
    // With no active scene or no battlefield the castle counts as not dead, and the condition
    // fails.
    return Answer(field && field->IsDead());
}

TaskStatus CastleLevelCondition::OnUpdate() {
    const std::int32_t lv = PlayerData::Instance().GetBattlefieldLevel();
    // The upper bound is excluded: with 3 and 5, levels 3 and 4 pass and 5 fails. Equal bounds,
    // such as the defaults of 0 and 0, match no level.
    return Answer(castleMinLevel <= lv && lv < castleMaxLevel);
}

TaskStatus DiamondCondition::OnUpdate() { return Answer(PlayerData::Instance().GetDiamond() >= diamond); }

// Needs the exact amount, unlike the diamond and gold conditions, which accept anything from their
// threshold upwards.
TaskStatus DollarCondition::OnUpdate() { return Answer(PlayerData::Instance().GetDollarGet() == dollar); }

TaskStatus GetSecondSceneStart::OnUpdate() { return Answer(PlayerData::Instance().IsSecondSceneStart()); }

TaskStatus GoldCondition::OnUpdate() { return Answer(gold <= PlayerData::Instance().GetGold2()); }

TaskStatus HasHeroCondition::OnUpdate() { return Answer(HeroDataManager::Instance().GetHeroUnlockCount() >= num); }

TaskStatus HeroDebrisCondition::OnUpdate() {
    // Only the debris count matters here, so the unlock state is not asked for. An unknown hero
    // fails.
    const DezureduzE::StarConfig* star = StarOf(heroID, nullptr);
    return Answer(star && ItemHelp::Instance().GetItemNum(star->debris()) >= num);
}

TaskStatus HeroSynthesizeCondition::OnUpdate() {
    // Stays false if StarOf returns before writing it; the null record then fails the test below
    // anyway.
    bool unlocked = false;
    const DezureduzE::StarConfig* star = StarOf(heroID, &unlocked);
    if (!star || unlocked) return TaskStatus::Failure;
    // Succeeds once the debris held reaches what the current star's record asks for: with 10
    // needed, 9 fails and 10 passes.
    return Answer(ItemHelp::Instance().GetItemNum(star->debris()) >= star->debrisNum());
}

TaskStatus HighestUnlockLevelCondition::OnUpdate() {
    // True only while this is the highest unlocked level; unlocking the next one makes the
    // condition fail again.
    return Answer(PlayerData::Instance().GetHighestUnlockLevel() == line);
}

TaskStatus LevelCondition::OnUpdate() {
    const std::int32_t lv = PlayerData::Instance().GetPlayerLevel();
    // Half-open like the castle's range: 5 to 8 accepts levels 5, 6 and 7.
    return Answer(playerMinLevel <= lv && lv < playerMaxLevel);
}

TaskStatus MonsterCondition::OnUpdate() {
    ::Monster* m = monster.Get().Get();
    // A monster that was never found or has since been destroyed fails, rather than counting as
    // having no HP left.
    return Answer(m && m->HP() <= hp);
}

TaskStatus PanelOpenCondition::OnUpdate() {
    // Panels are matched by class name. The showing list is scanned again for each name, so the
    // order of names does not matter.
    const auto& showing = UIManager::Instance().Showing();
    auto shown = [&showing](const std::string& name) {
        for (const auto& e : showing)
            if (BaseUI* ui = e.ui.Get(); ui && ui->ClassName() == name) return true;
        return false;
    };
    // One excluded panel on screen is enough to fail, whatever showList says. An empty list sets
    // no requirement, so two empty lists succeed.
    for (const std::string& name : exclude)
        if (shown(name)) return TaskStatus::Failure;
    for (const std::string& name : showList)
        if (!shown(name)) return TaskStatus::Failure;
    return TaskStatus::Success;
}

// Succeeds while produceId lies above the highest unlocked level: with 4 unlocked, 5 passes and 4
// fails.
TaskStatus ProduceCanUnlock::OnUpdate() { return Answer(PlayerData::Instance().GetHighestUnlockLevel() < produceId); }

// Compares with exactly 1 or 0, so any other story value fails for both settings of the flag.
TaskStatus StoryCondition::OnUpdate() { return Answer(PlayerData::Instance().GetStory() == (isComplate ? 1 : 0)); }

TaskStatus ToTop::OnUpdate() {
    MainScene* scene = MainScene::Active();
    return Answer(scene && scene->ToLineNoWait(1));
}

TaskStatus FindCamera::OnUpdate() {
    engine::GameObject* go = engine::GameObject::Find(path);
    if (!go || !go->activeInHierarchy()) return TaskStatus::Failure;
    auto* cam = go->GetComponent<engine::Camera>();
    // Written even when the object has no camera. That case clears the variable and fails, while a
    // missing or inactive object fails and leaves the old value in place.
    camera.Set(engine::Ref<engine::Camera>(cam));
    return Answer(cam != nullptr);
}

TaskStatus FindMonter::OnUpdate() {
    MainScene* scene = MainScene::Active();
    FightControl* fc = scene ? scene->fightControl() : nullptr;
    // Too few monsters yet means wait, not fail, so the tree holds here until enough have
    // appeared. Index 0 needs one monster, index 2 needs three.
    if (!fc || fc->MonsterCount() <= index) return TaskStatus::Running;
    std::int32_t seen = 0;
    for (const auto& ref : fc->Creatures()) {
        auto* m = dynamic_cast<::Monster*>(ref.Get());
        // Creatures that are not monsters do not use up an index: in hero, monster, hero, monster,
        // index 1 picks the fourth entry.
        if (!m) continue;
        if (seen++ == index) {
            monster.Set(engine::Ref<::Monster>(m));
            return TaskStatus::Success;
        }
    }
    // Reached when the list holds fewer monsters than the count promised; the search is repeated
    // on the next update.
    return TaskStatus::Running;
}

TaskStatus FindPanel::OnUpdate() {
    BaseUI* ui = UIManager::Instance().FindUI(panelName);
    // A panel that exists but is not visible fails too, and the shared variable then keeps its
    // earlier value.
    if (!ui || !UIManager::Instance().IsVisibleUI(panelName)) return TaskStatus::Failure;
    panel.Set(engine::Ref<engine::GameObject>(&ui->gameObject()));
    return TaskStatus::Success;
}

TaskStatus FindStoryMonter::OnUpdate() {
    StoryMonstory* m = StoryMonstory::Monster();
    // Waits until the story monster exists, so a tree may reach this step before the monster is
    // created.
    if (!m) return TaskStatus::Running;
    monster.Set(engine::Ref<::Monster>(m));
    return TaskStatus::Success;
}

TaskStatus GameObjectOrTranfrom::OnUpdate() {
    // The flag picks the direction: true reads gameObject and writes transform, false does the
    // reverse. A null source fails without touching the target.
    if (toTransfrom) {
        engine::GameObject* go = gameObject.Get().Get();
        if (!go) return TaskStatus::Failure;
        transform.Set(engine::Ref<engine::Transform>(&go->transform()));
    } else {
        engine::Transform* t = transform.Get().Get();
        if (!t) return TaskStatus::Failure;
        gameObject.Set(engine::Ref<engine::GameObject>(&t->gameObject()));
    }
    return TaskStatus::Success;
}

void ListenButton::OnStart() {
    // The task object keeps its state between runs, so status and button are reset here; otherwise
    // an earlier Success would end the new wait at once.
    taskStatus = TaskStatus::Running;
    listened_ = nullptr;
    engine::Transform* node = btnNode.Get().Get();
    engine::Button* button = node ? node->GetComponent<engine::Button>() : nullptr;
    // Checked before subscribing, so on failure listened_ stays null and OnEnd has no callback to
    // remove.
    if (!button || !node->gameObject().activeInHierarchy()) {
        Log::Waring("引导等待的按钮不存在或未显示：" + (node ? node->name() : std::string("(空)")));
        taskStatus = TaskStatus::Failure;
        return;
    }
    listened_ = button;
    // The button's own click list: its handler may hide the button before any relay sees the tap.
    clickId_ = button->onClick.Add([this] { taskStatus = TaskStatus::Success; });
}

TaskStatus ListenButton::OnUpdate() {
    // The button is inspected only while no tap has arrived. If a tap also hides the button, the
    // status is already Success and the check below cannot turn it into a failure.
    if (taskStatus == TaskStatus::Running) {
        engine::Button* b = listened_.Get();
        if (!b || !b->gameObject().activeInHierarchy()) {
            Log::Waring("引导等待的按钮已消失");
            taskStatus = TaskStatus::Failure;
        }
    }
    return taskStatus;
}

void ListenButton::OnEnd() {
    // The wait is over: no callback keeps pointing at this task.
    if (engine::Button* b = listened_.Get()) b->onClick.Remove(clickId_);
    // Cleared so that a repeated OnEnd has nothing left to remove.
    listened_ = nullptr;
    clickId_ = 0;
}

TaskStatus MonstersControl::OnUpdate() {
    MainScene* scene = MainScene::Active();
    if (FightControl* fc = scene ? scene->fightControl() : nullptr) {
        if (pause)
            fc->Pause();
        else
            fc->Play();
    }
    // Succeeds even when there is no scene or fight to control, so the guide moves on regardless.
    return TaskStatus::Success;
}

TaskStatus ProduceMoveToTop::OnUpdate() {
    MainScene* scene = MainScene::Active();
    // Without a scene or its ore yard camera nothing moves, yet the step still succeeds.
    if (OreyardCameraControl* cam = scene ? scene->oreyardCameraControl() : nullptr) cam->Top();
    return TaskStatus::Success;
}

TaskStatus RecordGuide::OnUpdate() {
    PlayerData& pd = PlayerData::Instance();
    // OR keeps the bits of guides already done: mask 1 with type 4 becomes 5.
    // GuidePanel::OnTreeFinished tests this bit, so a tree that ends after this step is not
    // reported as unrecorded.
    pd.SetGuides(pd.GetGuides() | static_cast<std::int32_t>(type));
    Log::Info("引导完成：" + std::string(GuideTypeName(type)));
    Analytics::GuideCompleteEvent(GuideTypeName(type));
    // The dungeon guide sends this second event on top of the ordinary completion event.
    if (type == GuideType::Dungeon) Analytics::GuideCompleteEndEvent();
    return TaskStatus::Success;
}

TaskStatus SetMaskPos::OnUpdate() {
    engine::RectTransform* node = uiNode.Get();
    engine::Transform* f = follow.Get().Get();
    if (!node || !f) return TaskStatus::Failure;
    node->SetSizeDelta(sizeDelta);
    // The offset is in the followed node's local space, so that node's scale and rotation apply to
    // it. The world result is used without any camera conversion, so both nodes must share one
    // world space.
    node->SetPosition(f->TransformPoint({offset.x, offset.y, 0.0f}));
    return TaskStatus::Success;
}

TaskStatus SetSharedGuideType::OnUpdate() {
    // Stored as an integer, the form in which GuidePanel compares guide types with the current
    // guide.
    targetVariable.Set(static_cast<std::int32_t>(targetValue));
    return TaskStatus::Success;
}

TaskStatus SetText::OnUpdate() {
    engine::Text* t = text.Get();
    if (!t) return TaskStatus::Failure;
    // content goes through ScreenKit::Text first; it is not put on screen directly.
    t->SetText(ScreenKit::Text(content));
    return TaskStatus::Success;
}

TaskStatus SetUIPosBySenceNode::OnUpdate() {
    engine::RectTransform* node = uiNode.Get();
    engine::Transform* f = follow.Get().Get();
    if (!node || !f) return TaskStatus::Failure;
    node->SetSizeDelta(sizeDelta);
    // Unlike SetMaskPos, the target may be seen by another camera, so the point is projected
    // through fllowCamera and then into the interface.
    PlaceOver(*node, f->TransformPoint({offset.x, offset.y, 0.0f}), fllowCamera.Get().Get(), uiCamera.Get().Get());
    return TaskStatus::Success;
}

TaskStatus UIFllowMonter::OnUpdate() {
    ::Monster* m = monster.Get().Get();
    engine::RectTransform* node = uiNode.Get();
    // The only way this task ends by itself. IsDestroy is tested as well as null because a monster
    // can be marked as gone while its object still resolves.
    if (!m || m->IsDestroy || !node) return TaskStatus::Failure;
    PlaceOver(*node, m->transform().position(), nullptr, uiCamera.Get().Get());
    // Stays Running so that the node is placed again on each update as the monster moves.
    return TaskStatus::Running;
}

// Each callback only logs, which shows the order in which a tree calls them.
void Test::OnAwake() { Log::Info("Test OnAwake"); }
void Test::OnStart() { Log::Info("Test OnStart"); }
TaskStatus Test::OnUpdate() {
    Log::Info("Test OnUpdate");
    return TaskStatus::Success;
}
void Test::OnReset() { Log::Info("Test OnReset"); }
void Test::OnEnd() { Log::Info("Test OnEnd"); }

void RegisterTypes() {
    // Later calls return at once, so each name is registered a single time.
    static bool done = false;
    if (done) return;
    done = true;
    bt::TreeLoader::RegisterTypes();
    RegisterGuideTypeNames();
    using engine::TypeRegistry;
    using bt::Task;
    // The strings are the names by which the registry knows types and fields. Data using them must
    // match them exactly, spelling included, so a rename in C++ should leave them alone.
    TypeRegistry::Register<CastleDeadCondition, Task>("GameGuide.CastleDeadCondition");
    TypeRegistry::Register<CastleLevelCondition, Task>("GameGuide.CastleLevelCondition")
        .Field("castleMinLevel", &CastleLevelCondition::castleMinLevel)
        .Field("castleMaxLevel", &CastleLevelCondition::castleMaxLevel);
    TypeRegistry::Register<DiamondCondition, Task>("GameGuide.DiamondCondition").Field("diamond", &DiamondCondition::diamond);
    TypeRegistry::Register<DollarCondition, Task>("GameGuide.DollarCondition").Field("dollar", &DollarCondition::dollar);
    TypeRegistry::Register<GetSecondSceneStart, Task>("GameGuide.GetSecondSceneStart");
    TypeRegistry::Register<GoldCondition, Task>("GameGuide.GoldCondition").Field("gold", &GoldCondition::gold);
    TypeRegistry::Register<HasHeroCondition, Task>("GameGuide.HasHeroCondition").Field("num", &HasHeroCondition::num);
    TypeRegistry::Register<HeroDebrisCondition, Task>("GameGuide.HeroDebrisCondition")
        .Field("heroID", &HeroDebrisCondition::heroID)
        .Field("num", &HeroDebrisCondition::num);
    TypeRegistry::Register<HeroSynthesizeCondition, Task>("GameGuide.HeroSynthesizeCondition")
        .Field("heroID", &HeroSynthesizeCondition::heroID);
    TypeRegistry::Register<HighestUnlockLevelCondition, Task>("GameGuide.HighestUnlockLevelCondition")
        .Field("line", &HighestUnlockLevelCondition::line);
    TypeRegistry::Register<LevelCondition, Task>("GameGuide.LevelCondition")
        .Field("playerMinLevel", &LevelCondition::playerMinLevel)
        .Field("playerMaxLevel", &LevelCondition::playerMaxLevel);
    TypeRegistry::Register<MonsterCondition, Task>("GameGuide.MonsterCondition")
        .Field("hp", &MonsterCondition::hp)
        .Field("monster", &MonsterCondition::monster);
    TypeRegistry::Register<PanelOpenCondition, Task>("GameGuide.PanelOpenCondition")
        .Field("exclude", &PanelOpenCondition::exclude)
        .Field("showList", &PanelOpenCondition::showList);
    TypeRegistry::Register<ProduceCanUnlock, Task>("GameGuide.ProduceCanUnlock").Field("produceId", &ProduceCanUnlock::produceId);
    TypeRegistry::Register<StoryCondition, Task>("GameGuide.StoryCondition").Field("isComplate", &StoryCondition::isComplate);
    TypeRegistry::Register<ToTop, Task>("GameGuide.ToTop");
    TypeRegistry::Register<FindCamera, Task>("GameGuide.FindCamera").Field("camera", &FindCamera::camera).Field("path", &FindCamera::path);
    // monster and index are declared in MonsterFinder, so a plain member pointer would have the
    // base as its class; AsMemberOf presents it as a member of the type being registered.
    TypeRegistry::Register<FindMonter, Task>("GameGuide.FindMonter").Field("monster", engine::AsMemberOf<FindMonter>(&MonsterFinder::monster))
        .Field("index", engine::AsMemberOf<FindMonter>(&MonsterFinder::index));
    TypeRegistry::Register<FindPanel, Task>("GameGuide.FindPanel").Field("panel", &FindPanel::panel).Field("panelName", &FindPanel::panelName);
    TypeRegistry::Register<FindStoryMonter, Task>("GameGuide.FindStoryMonter")
        .Field("monster", engine::AsMemberOf<FindStoryMonter>(&MonsterFinder::monster))
        .Field("index", engine::AsMemberOf<FindStoryMonter>(&MonsterFinder::index));
    TypeRegistry::Register<GameObjectOrTranfrom, Task>("GameGuide.GameObjectOrTranfrom")
        .Field("gameObject", &GameObjectOrTranfrom::gameObject)
        .Field("transform", &GameObjectOrTranfrom::transform)
        .Field("toTransfrom", &GameObjectOrTranfrom::toTransfrom);
    TypeRegistry::Register<ListenButton, Task>("GameGuide.ListenButton").Field("btnNode", &ListenButton::btnNode);
    TypeRegistry::Register<MonstersControl, Task>("GameGuide.MonstersControl").Field("pause", &MonstersControl::pause);
    TypeRegistry::Register<ProduceMoveToTop, Task>("GameGuide.ProduceMoveToTop");
    TypeRegistry::Register<RecordGuide, Task>("GameGuide.RecordGuide").Field("type", &RecordGuide::type);
    TypeRegistry::Register<SetMaskPos, Task>("GameGuide.SetMaskPos")
        .Field("follow", &SetMaskPos::follow)
        .Field("sizeDelta", &SetMaskPos::sizeDelta)
        .Field("offset", &SetMaskPos::offset)
        .Field("uiNode", &SetMaskPos::uiNode);
    TypeRegistry::Register<SetSharedGuideType, Task>("GameGuide.SetSharedGuideType")
        .Field("targetValue", &SetSharedGuideType::targetValue)
        .Field("targetVariable", &SetSharedGuideType::targetVariable);
    TypeRegistry::Register<SetText, Task>("GameGuide.SetText").Field("text", &SetText::text).Field("content", &SetText::content);
    TypeRegistry::Register<SetUIPosBySenceNode, Task>("GameGuide.SetUIPosBySenceNode")
        .Field("follow", &SetUIPosBySenceNode::follow)
        .Field("fllowCamera", &SetUIPosBySenceNode::fllowCamera)
        .Field("uiCamera", &SetUIPosBySenceNode::uiCamera)
        .Field("sizeDelta", &SetUIPosBySenceNode::sizeDelta)
        .Field("offset", &SetUIPosBySenceNode::offset)
        .Field("uiNode", &SetUIPosBySenceNode::uiNode);
    TypeRegistry::Register<UIFllowMonter, Task>("GameGuide.UIFllowMonter")
        .Field("monster", &UIFllowMonter::monster)
        .Field("uiNode", &UIFllowMonter::uiNode)
        .Field("uiCamera", &UIFllowMonter::uiCamera);
    TypeRegistry::Register<Test, Task>("GameGuide.Test").Field("btnNode", &Test::btnNode).Field("btn", &Test::btn);
}

}  // namespace GameGuide
